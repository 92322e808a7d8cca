"""The cloud panel: the pop-out of the management tab's "Cloud" button.

It shows the sign-in name, this device's account and the cloud copy side by side (gold, gems,
first cat's name and level, player name), the save and load buttons with their confirmations and
the completion notice, and the cloud folder setting. The CloudDataMgr component sits on the
pop-out's own object; its scene references are paths from there, and the buttons call it."""

from kit import INK, SOFT, box, button, fill, image, listener, obj, sound, text
from parts import DIM, label, text_button

W, H = 688, 604  # the pop-out covers the tab's panel below its top edge
BOTTOM = 16      # the pop-out's bottom edge above the tab panel's
COL_W, ROW_H = 322, 50
MGR = "CloudDataMgr."
# (row, label, field suffix, text size): a 16-byte name takes two lines at 14 (14 sizes a line),
# which the first-start window still draws at a readable 8 px
ROWS = [("gold", "UI/COMMON/GOLD", "Gold", 20), ("gem", "UI/COMMON/GEM", "Gem", 20),
        ("cat", "UI/CLOUD/FIRST_CAT", "Cat1Name", 14), ("level", "UI/PROFILE/LEVEL", "Cat1LV", 20),
        ("player", "UI/CLOUD/PLAYER_NAME", "UserName", 14)]
ROOT = "pnl_andro/"  # the contents, under the panel variant the component shows


def call(event, target, op):
    return listener(event, target, MGR + op)


def line_value(name, rect, size, align):
    """A text that code fills (wrapping: a name takes up to two lines)."""
    return obj(name, rect, [text("", size, INK, align)])


def column(name, title_key, x):
    """One column: its title, then one row per value; the value texts are "row_<what>/txt_value"."""
    rows = [obj("row_" + what, box(0, -(48 + i * (ROW_H + 4)), COL_W - 16, ROW_H, "tc", "tc"), [image("panel_inset")], [
        label("txt_label", key, box(10, 0, 88, ROW_H - 4, "ml", "ml"), 14, SOFT, "MiddleLeft", fit=(10, 14)),
        line_value("txt_value", box(-4, 0, 206, ROW_H - 4, "mr", "mr"), size, "MiddleRight"),
    ]) for i, (what, key, _, size) in enumerate(ROWS)]
    title = label("txt_title", title_key, box(0, -4, COL_W - 16, 40, "tc", "tc"), 22, INK, fit=(12, 22))
    return obj(name, box(x, -108, COL_W, 52 + len(ROWS) * (ROW_H + 4), "tc", "tc"), [image("panel_paper")],
               [title] + rows)


def popup(name, key, buttons):
    """A confirmation or notice over the panel: a veil, a frame with its message and buttons."""
    frame = obj("img_frame", box(0, 0, 560, 300), [image("panel_popup", hit=True)], [
        label("txt_msg", key, box(0, 50, 500, 150), 24, INK, line=False, fit=(12, 24)),
    ] + buttons)
    return obj(name, fill(), [image("dim", DIM, hit=True), button(tint=False)], [frame], active=False)


def answer(name, key, x, sprite, *listeners):
    return text_button(name, key, box(x, 28, 220, 76, "bc", "bc"), sprite, list(listeners), size=26)


def popups():
    close = listener("onClick", "../..", "SetActive", False)
    return [
        popup("pnl_save_confirm", "UI/CLOUD/SAVE_CONFIRM", [
            answer("btn_yes", "UI/COMMON/YES", -120, "btn_primary", close, call("onClick", "../../../..", "SaveToCloud")),
            answer("btn_no", "UI/COMMON/NO", 120, "btn_secondary", close)]),
        popup("pnl_save_complete", "UI/CLOUD/SAVE_DONE", [answer("btn_ok", "UI/COMMON/OK", 0, "btn_primary", close)]),
        popup("pnl_load_confirm", "UI/CLOUD/LOAD_CONFIRM", [
            answer("btn_yes", "UI/COMMON/YES", -120, "btn_primary", close, call("onClick", "../../../..", "LoadFromCloud")),
            answer("btn_no", "UI/COMMON/NO", 120, "btn_secondary", close)]),
    ]


def login():
    return obj("pnl_login", box(0, -56, 656, 44, "tc", "tc"), [image("panel_inset")], [
        label("txt_label", "UI/CLOUD/SIGNED_IN", box(14, 0, 200, 40, "ml", "ml"), 18, SOFT, "MiddleLeft", fit=(10, 18)),
        line_value("txt_login", box(220, 0, 270, 40, "ml", "ml"), 15, "MiddleLeft"),
        text_button("btn_signin", "UI/CLOUD/SIGN_IN", box(-6, 0, 150, 38, "mr", "mr"), "btn_secondary",
                    [call("onClick", "../../..", "SignIn")], size=18),
    ])


def folder():
    field = obj("InputField", box(-12, 0, 456, 48, "mr", "mr"), [
        image("panel_inset", hit=True),
        {"kind": "InputField", "characterLimit": 1024, "textComponent": "Text",
         "listeners": [call("onEndEdit", "../../..", "ChangeFolder")]},
    ], [obj("Text", fill(12, 2, 12, 2), [text("", 16, INK, "MiddleLeft", (8, 16), line=True)])])
    return obj("pnl_folder", box(0, 18, 656, 60, "bc", "bc"), [image("panel_inset")], [
        label("txt_label", "UI/CLOUD/FOLDER", box(12, 0, 170, 50, "ml", "ml"), 18, SOFT, "MiddleLeft", fit=(10, 18)),
        field,
    ])


def closer():
    """Closes the panel back onto the menu's first tab, so the menu is never left without one."""
    return obj("btn_close", box(-8, -8, 60, 60, "tr", "tr"),
               [image("btn_close", hit=True), button(listener("onClick", "../../../../btn_achiv", "Toggle.SetIsOn", True)),
                {"kind": "BackButton"}, *sound("sfx_close", "Click")])


def content():
    body = [
        label("txt_heading", "UI/CLOUD/TITLE", box(0, -8, 520, 44, "tc", "tc"), 26, INK, fit=(14, 26)),
        login(),
        column("pnl_device", "UI/CLOUD/DEVICE", -(COL_W // 2 + 4)),
        column("pnl_cloud", "UI/CLOUD/CLOUD", COL_W // 2 + 4),
        text_button("btn_save", "UI/MANAGE/CLOUD_SAVE", box(-166, 92, 300, 76, "bc", "bc"), "btn_primary",
                    [listener("onClick", "../pnl_save_confirm", "SetActive", True)], size=20, icon_sprite="icon_cloud"),
        text_button("btn_load", "UI/MANAGE/CLOUD_LOAD", box(166, 92, 300, 76, "bc", "bc"), "btn_gold",
                    [listener("onClick", "../pnl_load_confirm", "SetActive", True)], size=20, icon_sprite="icon_cloud_down"),
        # Why the sign-in failed, where the save and load buttons would be (both are hidden then).
        obj("txt_signin_fail", box(0, 92, 640, 76, "bc", "bc"), [text("", 18, INK, "MiddleCenter", (11, 18))]),
        folder(),
        closer(),
    ] + popups()
    return [obj("pnl_andro", fill(), [], body), obj("pnl_ios", fill(), [], active=False)]


def manager():
    """The CloudDataMgr component with its scene references."""
    c = {"kind": "CloudDataMgr", "saveRunBtn": ROOT + "btn_save", "saveConfirmPnl": ROOT + "pnl_save_confirm",
         "saveCompletePnl": ROOT + "pnl_save_complete", "loadRunBtn": ROOT + "btn_load",
         "pnlLogin": ROOT + "pnl_login", "loginID": ROOT + "pnl_login/txt_login",
         "signInFailText": ROOT + "txt_signin_fail",
         "iosPanel": "pnl_ios", "androPanel": "pnl_andro", "folderField": ROOT + "pnl_folder/InputField"}
    for side, col in (("cur", "pnl_device"), ("cloud", "pnl_cloud")):
        for what, _, field, _ in ROWS:
            c[side + field] = ROOT + col + "/row_" + what + "/txt_value"
    return c
