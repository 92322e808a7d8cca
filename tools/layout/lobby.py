"""The lobby screen's layout, assets/Scenes/Lobby.json: the house front, the visitor area, the
currency bar, the unlock pop-up, the closed-door notice, the dialogs, the first-start tutorial, the
quit panel and the developer's account reset.

Screen plan (reference 720×1280): the currency bar along the top, the house front below it down
to the visitor band along the bottom; the visitors' panels open above the band, over the house."""

from kit import (INK, SOFT, WHITE, box, button, confirm_marker, fill, image, listener, obj, sound, strip, text,
                 vertical)
import lobby_house
from lobby_dialogs import lobby_dialogs
import lobby_npc
from parts import closer, cut_notice, icon, label, ok_hint, ribbon, text_button, value
from room_dialogs import quit_panel
from room_overlay import currency

TOP_H = 110
UNUSABLE = "#b2333cff"  # ViewUtil::UNUSABLE_COLOR: what cannot be paid
DIM = "#2a1a1099"
TUTORIAL = "Root/forTutorial/LobbyTutorial1"
BUTLER_ASK = "tuto1_pnl_buttler (2)"  # the butler's second page: the name entry


def top_bar():
    return obj("pnl_currency", strip("top", TOP_H), [], [
        currency("pnl_gold", "icon_gold", 30), currency("pnl_gem", "icon_gem", 260),
        currency("pnl_heart", "icon_heart", 490)])


def rooms():
    return obj("pnl_rooms", fill(0, lobby_npc.ZONE_H, 0, TOP_H), [], [lobby_house.house_front()])


def popup(name, height, content, title_key=None, tap_closes=False, title_width=440, title_size=28):
    """A pop-up of the lobby, inactive until opened: a dim veil (a tap on it closes the pop-up when
    `tap_closes`) and the paper frame "Popup_Bg" holding `content`, with a close control that also
    answers the back input."""
    comps = [image("dim", DIM, hit=True)]
    if tap_closes:
        comps += [button(listener("onClick", ".", "SetActive", False), tint=False), confirm_marker()]
    comps += sound("sfx_open", "Open")
    kids = [ribbon(title_key, height / 2 - 4, title_width, size=title_size)] if title_key else []
    kids += list(content) + [closer("../..", box(-14, -14, 72, 72, "tr", "tr"))]
    return obj(name, fill(), comps, [obj("Popup_Bg", box(0, 0, 600, height), [image("panel_popup", hit=True)], kids)],
               active=False)


def price(name, sprite, x):
    return obj(name, box(x, 0, 200, 64), [image("currency_plate")], [
        obj("icon", box(-8, 0, 76, 76, "ml", "ml"), [image(sprite, aspect=True)]),
        value("Text", fill(64, 4, 26, 4), 28, INK, "MiddleRight", initial="0"),
    ])


def unlock_cat():
    """The unlock pop-up of a locked cat's door: the cat, the gem and gold price of its first level
    and the button that lets it move in."""
    return popup("pnl_cat_unlock", 680, [
        obj("img_Cat", box(0, 90, 260, 260), [image("", aspect=True)]),
        obj("pnl_currency", box(0, -90, 460, 64), [], [price("pnl_gem", "icon_gem", -115),
                                                      price("pnl_gold", "icon_gold", 115)]),
        text_button("Button_Unlock", "UI/LOBBY/UNLOCK_BUTTON", box(0, -200, 280, 88), "btn_gold", confirm=True),
        value("txt_guide", box(0, -276, 540, 56), 21, UNUSABLE),
    ], title_key="UI/LOBBY/UNLOCK_TITLE", title_width=520, title_size=22)


def closed_notice():
    """The closed door's notice; a tap anywhere closes it."""
    return popup("pnl_close_err", 360, [
        icon("img_icon", "mark_closed", box(0, 90, 120, 90)),
        label("Text", "UI/LOBBY/CLOSED_NOTICE", box(0, -10, 520, 80), 28, INK, fit=(14, 28)),
        ok_hint(-115),
    ], tap_closes=True)


WELCOME_ROWS = 5  # WelcomeBackReport::kMaxLines
WELCOME_ROW_H = 88


def welcome_row(i):
    """A row of the welcome-back card: the news's icon and its line, two lines at most."""
    return obj("line_%d" % i, box(0, 0, 540, WELCOME_ROW_H), [image("panel_inset")], [
        icon("img_icon", "icon_event", box(10, 0, 56, 56, "ml", "ml")),
        value("Text", fill(78, 4, 14, 4), 21, INK, "MiddleLeft"),
    ])


def welcome_card():
    """The butler's welcome-back card: his portrait and how long the player was away, then one row
    per piece of news, most pressing first; a tap anywhere closes it."""
    rows_h = WELCOME_ROWS * WELCOME_ROW_H + (WELCOME_ROWS - 1) * 8
    return popup("pnl_welcome", 920, [
        obj("img_butler", box(-196, 290, 170, 210), [image("npc_butler", aspect=True)]),
        obj("img_speech", box(86, 290, 380, 200), [image("panel_speech")]),
        value("txt_away", box(92, 290, 340, 170), 22, INK, "MiddleLeft"),
        obj("pnl_lines", box(0, -100, 540, rows_h), [vertical(8)], [welcome_row(i) for i in range(WELCOME_ROWS)]),
        ok_hint(-400),
    ], title_key="UI/WELCOME/TITLE", tap_closes=True)


def move_in():
    """A cat has moved in: its picture, name and room, and its first words about the room; a tap
    anywhere closes it."""
    return popup("pnl_move_in", 800, [
        obj("img_glow", box(0, 150, 340, 340), [image("npc_plate")]),
        obj("img_cat", box(0, 150, 280, 280), [image("", aspect=True)]),
        value("txt_name", box(0, -42, 480, 56), 34, INK),
        value("txt_room", box(0, -90, 300, 36), 22, SOFT),
        obj("img_speech", box(0, -200, 520, 150), [image("panel_speech")],
            [value("txt_line", fill(28, 18, 28, 18), 23, INK)]),
        ok_hint(-330),
    ], title_key="UI/LOBBY/MOVE_IN_TITLE", tap_closes=True, title_width=520, title_size=24)


def butler_page(name, key, content, active=True):
    """A page of the butler's greeting: his portrait and name at the left, his line beside it."""
    return obj(name, box(0, 60, 660, 560), [image("panel_popup", hit=True)], [
        obj("img_butler", box(-190, 110, 220, 280), [image("npc_butler", aspect=True)]),
        obj("img_nametag", box(-190, -50, 200, 56), [image("nametag")],
            [label("Text", "UI/NPC/BUTLER", fill(10, 4, 10, 4), 24, INK, fit=(14, 24))]),
        obj("img_speech", box(110, 110, 380, 280), [image("panel_speech")],
            [label("txt_speak", key, fill(24, 18, 24, 18), 24, INK, "MiddleLeft", fit=(14, 24), line=False)]),
    ] + list(content), active=active)


def name_field():
    """The player's name entry: one line for a 16-byte name, its OK below it."""
    return obj("InputField", box(0, -130, 560, 84), [
        image("panel_inset", hit=True),
        {"kind": "InputField", "characterLimit": 16, "byteLimit": 16, "textComponent": "Text", "placeholder": "Placeholder",
         "focusOnOpen": True},
    ], [
        obj("Text", fill(18, 4, 18, 4), [text("", 26, INK, "MiddleLeft", line=True)]),
        cut_notice(),
        label("Placeholder", "UI/LOBBY/NAME_PLACEHOLDER", fill(18, 4, 18, 4), 26, SOFT, "MiddleLeft", fit=(12, 26)),
        text_button("btn_enter", "UI/COMMON/OK", box(0, -18, 240, 84, "bc", "tc"), confirm=True),
    ])


def tutorial():
    """The first start: a veil over the lobby until the player has a name. The butler greets
    the player, then asks for the name; the marker "LobbyTutorial1" is cleared once it is given."""
    greet = butler_page("tuto1_pnl_buttler (1)", "UI/LOBBY/TUTO_WELCOME", [
        text_button("btn_next", "UI/EVENT/NEXT", box(0, -170, 260, 84), confirm=True, listeners=[
            listener("onClick", "..", "SetActive", False),
            listener("onClick", "../../" + BUTLER_ASK, "SetActive", True)]),
    ])
    ask = butler_page(BUTLER_ASK, "UI/LOBBY/NAME_PROMPT", [name_field()], active=False)
    veil = obj("LobbyTutorial1", fill(), [image("dim", DIM, hit=True), {"kind": "Button", "interactable": False},
                                           {"kind": "TutorialButton"}, *sound("sfx_open", "Open")], [greet, ask])
    return obj("forTutorial", fill(), [], [veil])


def test_clear():
    """The developer's account reset, small in the top left corner below the gold plate (the
    on-screen log's button holds the right one); shown only in a developer run."""
    return text_button("testClear", "UI/LOBBY/RESET", box(12, -84, 200, 40, "tl", "tl"), "btn_pink", size=18)


def lobby_root():
    children = [obj("bg", fill(), [image("lobby_bg")]), rooms(), lobby_npc.npc_zone(), top_bar(), unlock_cat(),
                closed_notice(), *lobby_dialogs(), welcome_card(), move_in(), tutorial(), quit_panel(), test_clear()]
    children[-1]["active"] = False
    return obj("Root", fill(), [], children)


def lobby_scene():
    overlay = obj("LobbyOverlay", {"sizeDelta": [720, 1280]}, [{"kind": "Canvas", "sortingOrder": 0},
                                                             {"kind": "LobbyOverlay"}], [lobby_root()])
    return {"roots": [overlay]}
