"""The contents of the office tab: its five job slots in their three states."""

from kit import INK, box, filled, image, obj, sound, text
from parts import icon, label, text_button, value

SLOT_W, SLOT_H, SLOT_GAP = 688, 100, 9
JOB_COUNT = 5
HEART = "#d0455cff"


def _right():
    """The pay and the slot's state: the start button, the working mark or the collect button; one
    of the three shows at a time."""
    state = box(0, 4, 170, 50, "bc", "bc")
    return obj("pnl_right", box(-10, 0, 170, 88, "mr", "mr"), [], [
        icon("icon_gold", "icon_gold", box(18, -4, 30, 30, "tl", "tl")),
        value("txt_jobreward", box(52, -2, 104, 34, "tl", "tl"), 24, INK, "MiddleLeft", (14, 24), "0"),
        text_button("pnl_normal", "UI/JOB/START", state, size=22),
        text_button("pnl_ing", "UI/JOB/WORKING", state, "btn_disabled", size=20, picture=True),
        text_button("pnl_finish", "UI/JOB/FINISH", state, "btn_gold", size=20),
    ])


def _slot(i):
    return obj("slot_job" if i == 0 else "slot_job (%d)" % i,
               box(0, -i * (SLOT_H + SLOT_GAP), SLOT_W, SLOT_H, "tc", "tc"), [image("panel_inset")], [
        obj("slot_icon", box(10, 0, 84, 84, "ml", "ml"), [image("slot_bg")],
            [icon("img_jobicon", "job_1", box(0, 0, 68, 68))]),
        obj("pnl_jobname", box(106, -6, 318, 40, "tl", "tl"), [],
            [obj("Text", box(0, 0, 318, 40), [text("", 21, INK, "MiddleLeft", (12, 21), line=True)])]),
        obj("pnl_reqheart", box(430, -6, 80, 40, "tl", "tl"), [], [
            icon("icon_heart", "icon_heart", box(0, 0, 30, 30, "ml", "ml")),
            value("Text", box(34, 0, 46, 40, "ml", "ml"), 22, HEART, "MiddleLeft", initial="-0"),
        ]),
        obj("pnl_progressbar", box(106, 10, 396, 38, "bl", "bl"), [image("gauge_frame")], [
            obj("Fill", box(0, 0, 388, 30), [filled("gauge_fill_gold")]),
            obj("txt_remaintime", box(0, 0, 388, 36), [text("00:00:00", 22, INK)]),
        ]),
        _right(),
    ])


def content():
    """The children added to the tab's panel object, after its title and close control. The slot
    list carries the tab's own sound, which plays when a job starts."""
    return [obj("pnl_jobs", box(0, -88, SLOT_W, JOB_COUNT * SLOT_H + (JOB_COUNT - 1) * SLOT_GAP, "tc", "tc"),
                [*sound("sfx_reward", "Click")], [_slot(i) for i in range(JOB_COUNT)])]
