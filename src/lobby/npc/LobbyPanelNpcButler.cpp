/*
 * Supplies the butler's own seed from the account to the line choice of the base class.
 */
#include "lobby/npc/LobbyPanelNpcButler.h"

#include "core/Global.h"
#include "state/AccountInfo.h"

namespace lm {

int LobbyPanelNpcButler::speakSeed() const { return Global::account().lobby.butlerSpeak.seed; }

}  // namespace lm
