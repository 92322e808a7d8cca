"""The contents of the management tab's pop-outs: achievements, language, player name, sound."""


def content():
    """The children added to the tab's panel object, after its title and close control."""
    return []


# Paths the tab's panels find, relative to the tab's panel object.
CONTRACT = []
