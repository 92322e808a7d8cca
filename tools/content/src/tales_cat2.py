"""Cat_2's talks and walks after its first ten."""

from tale import talk, walk  # noqa: F401

CAT = "Cat_2"

TALES = [
]
