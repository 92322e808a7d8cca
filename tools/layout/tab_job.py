"""The contents of the office tab: its five job slots in their three states."""


def content():
    """The children added to the tab's panel object, after its title and close control."""
    return []


# Paths the tab's panels find, relative to the tab's panel object.
CONTRACT = []
