"""The lobby's own system-message and reward dialogs: the room's dialogs under the names the lobby
binds."""

from room_dialogs import reward, system_msg


def lobby_dialogs():
    out = []
    for name, make in (("pnl_system_msg", system_msg), ("pnl_reward_lobby", reward)):
        o = make()
        o["name"] = name
        out.append(o)
    return out

