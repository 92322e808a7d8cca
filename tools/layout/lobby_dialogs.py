"""The lobby's own system-message and reward dialogs: the room's dialogs under the names the lobby
binds. Lobby.json is written by hand apart from these two objects, which build.py replaces in
place, leaving every other byte of the file as it is."""

from room_dialogs import reward, system_msg

ROOT = "Root"  # the lobby overlay's child that holds the dialogs


def lobby_dialogs():
    out = []
    for name, make in (("pnl_system_msg", system_msg), ("pnl_reward_lobby", reward)):
        o = make()
        o["name"] = name
        out.append(o)
    return out


def with_dialogs(lobby):
    """`lobby` (the parsed Lobby.json) with the two dialogs replaced where they stand; a problem for
    each one that is not there."""
    root = next(c for c in lobby["roots"][0]["children"] if c["name"] == ROOT)
    problems = []
    for o in lobby_dialogs():
        at = [i for i, c in enumerate(root["children"]) if c["name"] == o["name"]]
        if len(at) != 1:
            problems.append("Lobby.json: %d objects %s/%s, want one" % (len(at), ROOT, o["name"]))
            continue
        root["children"][at[0]] = o
    return problems
