"""The lobby's visitor area: the band along the bottom of the screen below the house front.

`npc_zone()` gives the whole "Root/pnl_npczone" object; `PATHS` the objects under the lobby root
that the visitor panels find by path."""

from kit import obj, strip

ZONE_H = 170  # the band's height in reference pixels; the house front ends above it

PATHS = ["Root/pnl_npczone"]


def npc_zone():
    return obj("pnl_npczone", strip("bottom", ZONE_H))
