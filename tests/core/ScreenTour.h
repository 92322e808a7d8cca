#pragma once

// The screens a player reaches, each from a fixture account by the taps that open it, and a game
// booted in a language that plays them. The language-switch test and the screen lint walk the
// same list.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/BootRun.h"
#include "data/Enums.h"

namespace lm::test {

// A screen: the account (none: a first start, tutorial included), the taps that reach the room where the language is switched, and the
// taps after the switch (back to the lobby for the lobby's own screens, or opening a dialog).
struct TourScreen {
  const char* name;
  const char* account;
  std::string before;
  std::string after;
};

const std::vector<TourScreen>& TourScreens();

// A game in `locale` (saved before it boots) that has played `script` from `screen`'s account;
// the script file is written in `scratch`.
std::unique_ptr<BootRun> PlayTour(const TourScreen& screen, LocaleType locale, const std::string& script,
                                  const std::filesystem::path& scratch);

// Plays more of a script in a running game.
void PlayMore(BootRun& run, const std::string& script, const std::filesystem::path& scratch);

}  // namespace lm::test
