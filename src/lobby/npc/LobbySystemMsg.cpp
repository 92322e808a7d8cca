/*
 * Passes a visitor panel's refusal to the root of the stored lobby overlay.
 */
#include "lobby/npc/LobbySystemMsg.h"

#include "lobby/LobbyOverlay.h"
#include "room/RootObjects.h"

namespace lm {

void LobbySystemMsg::Open(LocalePreserveKey key) { RootObjects::Get<LobbyOverlay>().root->OpenSystemMsg(key); }

}  // namespace lm
