"""The room field: one room on the world canvas. The room manager clones it once per cat and adds
the furniture, cat, slide and event layers under "Root" at run time."""

from kit import box, fill, image, obj, sound


def room_field():
    root = obj("Root", fill(), [], [
        obj("EventBubble", box(0, 0, 110, 110, "tc", "bc"), [image("bubble_talk", hit=True), {"kind": "Button"}],
            active=False),
        obj("Default", box(0, -360, 10, 10)),
        # petting: a small heart that rises from the cat with a meow, or a purr for a sleeping cat
        obj("PetHeart", box(0, 0, 64, 64, "tc", "bc"), [image("icon_heart")], active=False),
        obj("PetMeow", box(0, 0, 1, 1), sound("sfx_meow", "Open"), active=False),
        obj("PetPurr", box(0, 0, 1, 1), sound("sfx_purr", "Open"), active=False),
    ])
    # the posts and beam of the house around the room, above everything in it; they take no taps
    frame = obj("img_frame", fill(), [image("room_frame")])
    return obj("RoomField", {"sizeDelta": [700, 1280]}, [{"kind": "Canvas", "renderMode": "world"},
                                                          {"kind": "RoomField"}], [root, frame])
