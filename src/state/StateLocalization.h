#pragma once

#include <functional>
#include <optional>
#include <string>

namespace lm {

// Points the localization seams at the player state: the locale table of Global::data(), the
// language of Global::config(), the player's name of Global::account() and the name of the cat
// whose room is shown (set by the room screen).
class StateLocalization {
 public:
  using CatNameSource = std::function<std::optional<std::string>()>;

  static void Install();
  // The current cat's name while a room is open; an empty function (or none returned) while
  // no room is shown.
  static void SetCurrentCatName(CatNameSource source);
};

}  // namespace lm
