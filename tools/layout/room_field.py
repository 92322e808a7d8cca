"""The room field: one room on the world canvas. The room manager clones it once per cat and adds
the furniture, cat, slide and event layers under "Root" at run time."""

from kit import box, fill, image, obj


def room_field():
    root = obj("Root", fill(), [], [
        obj("EventBubble", box(0, 0, 110, 110, "tc", "bc"), [image("bubble_talk", hit=True), {"kind": "Button"}],
            active=False),
        obj("Default", box(0, -360, 10, 10)),
    ])
    # the posts and beam of the house around the room, above everything in it; they take no taps
    frame = obj("img_frame", fill(), [image("room_frame")])
    return obj("RoomField", {"sizeDelta": [700, 1280]}, [{"kind": "Canvas", "renderMode": "world"},
                                                          {"kind": "RoomField"}], [root, frame])
