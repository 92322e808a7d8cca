#pragma once

#include "data/LocalePreserveKey.h"

namespace lm {

// The lobby's system-message dialog, for the visitor panels' refusals: the dialog of the lobby
// overlay that the boot loader stored.
struct LobbySystemMsg {
  // Throws when no lobby overlay is stored.
  static void Open(LocalePreserveKey key);
};

}  // namespace lm
