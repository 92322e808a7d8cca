#pragma once

// Text lookup in the current language. The language, the player's name and the current cat's
// name come through seams that the settings, the account and the room screen fill in, so that
// this folder stands on its own.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"
#include "data/LocaleData.h"
#include "data/LocalePreserveKey.h"

namespace lm {

class Localization {
 public:
  struct Seams {
    std::function<const std::vector<LocaleData>*()> table;      // the locale table, or null
    std::function<LocaleType()> language;                       // the saved language
    std::function<std::string()> playerName;                    // "" while the player has none
    std::function<std::optional<std::string>()> currentCatName; // none while no room is open
  };
  static void SetSeams(Seams seams);
  static const Seams& seams();

  // The text of `key` in the current language; a missing key comes back marked in red
  // ("##<color=#ff0000ff>KEY</color>##"). Throws for a language outside the five.
  static std::string GetLocaleText(std::string_view key);
  static std::string GetLocaleText(LocalePreserveKey key);
  // The same with "#PLAYER#" replaced by the player's name and, while a room is open, "#CAT#" by
  // the current cat's name (see FillName).
  static std::string GetLocaleScript(std::string_view key);

  // Replaces every `tag` in `text` with `name`. A Korean particle pair right after the tag
  // ("#CAT#{이/가}") becomes the form that follows the name (KoreanParticle). An empty name takes
  // with it the pair and a ", " or " " written right before the tag, so "Guess what, #PLAYER#!"
  // reads "Guess what!".
  static void FillName(std::string& text, std::string_view tag, std::string_view name);
};

}  // namespace lm
