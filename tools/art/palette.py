"""The Lindenmoor palette: warm pastels with a few strong accents. Every generator takes its
colours from here, so a change of mood is one change."""

INK = "#5b4036"        # the warm cocoa outline of everything
INK_SOFT = "#8a6a5c"
TEXT = "#23242c"
SHADOW = "#3a2a24"

CREAM = "#fff6e9"
PAPER = "#fdf0dc"
PAPER_DEEP = "#f6e2c4"
WHITE = "#ffffff"

PEACH = "#f7c9a9"
CORAL = "#f0806a"      # accent: primary buttons, red dots
CORAL_DEEP = "#d9604f"
PINK = "#f4a6b4"
BLUSH = "#f59aa6"
ROSE = "#e9778e"

MINT = "#bfe3cf"
SAGE = "#9cc9a6"
LEAF = "#6fae7c"
TEAL = "#4fa3a5"       # accent: secondary buttons

SKY = "#bfe0f2"
SKY_DEEP = "#8cc5e6"
BLUE = "#5d9bd5"

BUTTER = "#ffe29a"
GOLD = "#f2b441"       # accent: gold, stars
GOLD_DEEP = "#d38f22"
HONEY = "#f6c766"

LAVENDER = "#d3c4ec"
LILAC = "#b9a2e0"
PLUM = "#8e6bb8"
GEM = "#5fc4d9"
GEM_DEEP = "#2f8fb0"

WOOD_LIGHT = "#e8bf8f"
WOOD = "#c98f5e"
WOOD_DARK = "#9b6a45"
WOOD_DEEP = "#7a5035"

GREY = "#c9c2bd"
GREY_DEEP = "#948a85"
NIGHT = "#463a52"      # locked silhouettes
