"""The contents of the shop tab: its nine goods, the detail panel, the restock timer and the paid-restock pop-up."""


def content():
    """The children added to the tab's panel object, after its title and close control."""
    return []


# Paths the tab's panels find, relative to the tab's panel object.
CONTRACT = []
