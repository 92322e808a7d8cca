/*
 * Connects the localization code to the player state through callbacks. They look the state up
 * when called, so a later change of language, player name or account needs no new Install.
 */
#include "state/StateLocalization.h"

#include <utility>

#include "core/Global.h"
#include "data/ILoader.h"
#include "data/Localization.h"
#include "state/AccountInfo.h"
#include "state/ConfigInfo.h"

namespace lm {
namespace {

// Created on first use, so a source can be set before or after Install.
StateLocalization::CatNameSource& CatNameSlot() {
  static StateLocalization::CatNameSource source;
  return source;
}

}  // namespace

void StateLocalization::Install() {
  Localization::Seams seams;
  seams.table = []() -> const std::vector<LocaleData>* {
    return Global::hasData() ? &Global::data().localez() : nullptr;
  };
  seams.language = [] { return Global::config().localeType; };
  seams.playerName = [] { return Global::account().hall.playerName; };
  seams.currentCatName = []() -> std::optional<std::string> {
    const CatNameSource& source = CatNameSlot();
    // Calling an empty std::function would throw, so no source is answered with no name.
    return source ? source() : std::nullopt;
  };
  Localization::SetSeams(std::move(seams));
}

void StateLocalization::SetCurrentCatName(CatNameSource source) { CatNameSlot() = std::move(source); }

}  // namespace lm
