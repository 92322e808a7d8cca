"""The contents of the inventory tab: its filter tabs, scrolling item slots and the item detail panel."""


def content():
    """The children added to the tab's panel object, after its title and close control."""
    return []


# Paths the tab's panels find, relative to the tab's panel object.
CONTRACT = []
