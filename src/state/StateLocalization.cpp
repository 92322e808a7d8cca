/*
 * Gives the localization callbacks that read the registry when they are called, not when Install
 * runs. The cat's name goes through a replaceable source in a function-local static, so
 * SetCurrentCatName works before or after Install.
 */
#include "state/StateLocalization.h"

#include <utility>

#include "data/ILoader.h"
#include "data/Localization.h"
#include "state/AccountInfo.h"
#include "state/ConfigInfo.h"
#include "state/Registry.h"

namespace lm {
namespace {

StateLocalization::CatNameSource& CatNameSlot() {
  static StateLocalization::CatNameSource source;
  return source;
}

}  // namespace

void StateLocalization::Install() {
  Localization::Seams seams;
  // Null while there is no data, so data() is reached only once hasData() holds.
  seams.table = []() -> const std::vector<LocaleData>* {
    return Registry::hasData() ? &Registry::data().localez() : nullptr;
  };
  seams.language = [] { return Registry::config().localeType; };
  seams.playerName = [] { return Registry::account().hall.playerName; };
  seams.currentCatName = []() -> std::optional<std::string> {
    const CatNameSource& source = CatNameSlot();
    return source ? source() : std::nullopt;
  };
  Localization::SetSeams(std::move(seams));
}

void StateLocalization::SetCurrentCatName(CatNameSource source) { CatNameSlot() = std::move(source); }

}  // namespace lm
