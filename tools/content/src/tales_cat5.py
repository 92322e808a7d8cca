"""Cat_5's talks and walks after its first ten."""

from tale import talk, walk  # noqa: F401

CAT = "Cat_5"

TALES = [
]
