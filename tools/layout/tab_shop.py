"""The contents of the shop tab: its nine goods, the detail panel, the restock timer and the paid-restock pop-up."""

from kit import INK, SOFT, WHITE, box, button, fill, image, listener, obj, sound, text, toggle, toggle_group
from parts import icon, label, text_button, value

SLOT_W, SLOT_H, GAP = 224, 108, 6
GRID_TOP = -148  # below the title ribbon and the timer row
# the pop-up lies under the overlay's "Root": up from the refresh button through the tab and its bar
RESET_POPUP = "../../../../CenPnl/pnl_shop_reset_popout"


def price(rect, size):
    """A price: the amount with the icon of the one currency shown in front of it."""
    return obj("txt_price", rect, [text("0", size, INK, "MiddleLeft", fit=(10, size))], [
        icon("img_pricegold", "icon_gold", box(-6, 0, size + 8, size + 8, "ml", "mr")),
        icon("img_pricegem", "icon_gem", box(-6, 0, size + 8, size + 8, "ml", "mr")),
        icon("img_priceheart", "icon_heart", box(-6, 0, size + 8, size + 8, "ml", "mr")),
    ])


def stack_badge(rect, size=18):
    return obj("img_stack", rect, [image("nametag")], [value("txt_stack", fill(4, 0, 4, 0), size, INK, initial="1")])


def slot(i):
    x, y = 16 + (i % 3) * (SLOT_W + GAP), GRID_TOP - (i // 3) * (SLOT_H + GAP)
    return obj("slot_goods (%d)" % (i + 1), box(x, y, SLOT_W, SLOT_H, "tl", "tl"), [
        image("slot_bg", hit=True), toggle("..", "img_on"), *sound("sfx_click", "Click"),
    ], [
        obj("img_on", fill(), [image("slot_selected")]),
        obj("ItemIcon", box(12, 0, 84, 84, "ml", "ml"), [image("icon_food_chicken", aspect=True)],
            [stack_badge(box(4, -4, 56, 28, "br", "br"))]),
        # three lines: the longest item names (the colourways) in every language
        value("ItemName", box(100, -1, 120, 66, "tl", "tl"), 14, INK, "MiddleLeft", fit=(11, 14)),
        price(box(140, 22, 76, 36, "bl", "ml"), 22),
        obj("img_keep", box(4, -4, 36, 36, "tl", "tl"), [image("icon_keep", aspect=True)], active=False),
        obj("border_soldout", fill(), [image("slot_disabled")],
            [label("Text", "UI/SHOP/SOLD_OUT", fill(8, 8, 8, 8), 26, INK, fit=(12, 26))], active=False),
    ])


def timer_row():
    return [
        icon("img_clock", "icon_clock", box(24, -112, 40, 40, "tl", "ml")),
        label("txt_refresh_label", "UI/SHOP/REFRESH_IN", box(72, -112, 210, 44, "tl", "ml"), 22, SOFT,
              "MiddleLeft", fit=(11, 22)),
        value("txt_RefreshTime", box(288, -112, 100, 44, "tl", "ml"), 26, INK, "MiddleLeft", initial="00:00"),
        text_button("refresh_btn", "UI/SHOP/RESET", box(-16, -112, 250, 56, "tr", "mr"), "btn_gold",
                    [listener("onClick", RESET_POPUP, "SetActive", True)], size=22, icon_sprite="icon_refresh"),
    ]


def selection():
    """The chosen product, below the goods: icon, name, type, price and description, with its
    buttons on the right."""
    info = obj("pnl_iteminfo", box(140, -8, 300, 96, "tl", "tl"), [], [
        obj("item_name", box(0, 0, 300, 32, "tl", "tl"), [],
            [value("txt_itemname", fill(), 24, INK, "MiddleLeft", fit=(12, 24))]),
        obj("item_type", box(0, -32, 300, 24, "tl", "tl"), [],
            [value("txt_itemtype", fill(), 18, SOFT, "MiddleLeft", fit=(10, 18))]),
        obj("item_price", box(30, -56, 270, 28, "tl", "tl"), [], [price(fill(), 22)]),
    ])
    # "Keep" and "Preview" hold five full-width characters at size 18 (Japanese).
    buttons = obj("btn_group", box(-10, 0, 244, 136, "mr", "mr"), [], [
        text_button("btn_buy", "UI/SHOP/BUY", box(0, 0, 244, 62, "tc", "tc"), "btn_primary", size=26),
        text_button("btn_keep", "UI/SHOP/KEEP", box(0, 0, 118, 62, "bl", "bl"), "btn_secondary", size=18),
        text_button("btn_previews", "UI/SHOP/PREVIEW", box(0, 0, 118, 62, "br", "br"), "btn_secondary", size=18),
    ])
    return obj("pnl_ItemInfo", box(0, 8, 696, 144, "bc", "bc"), [image("panel_inset", hit=True), button(tint=False)], [
        obj("slot_item", box(10, 0, 120, 120, "ml", "ml"), [image("slot_bg")], [
            obj("img_item", fill(10, 10, 10, 10), [image("icon_food_chicken", aspect=True)],
                [stack_badge(box(4, -4, 64, 30, "br", "br"), 20)]),
        ]),
        info,
        obj("item_desc", box(140, 0, 300, 52, "bl", "bl"), [],
            [value("txt_itemdesc", fill(), 16, SOFT, "UpperLeft", fit=(10, 16))]),
        buttons,
    ], active=False)


def content():
    """The children added to the tab's panel object, after its title and close control."""
    goods = obj("menu_goods", fill(), [toggle_group()], [slot(i) for i in range(9)])
    return timer_row() + [goods, selection()]
