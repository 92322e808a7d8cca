/*
 * Asks the screens for the id of the room's cat and looks it up among the account's house cats.
 * The result is null without screens, without an id or when no house cat matches.
 */
#include "room/dialogs/CurRoomCat.h"

#include <string>

#include "core/Global.h"
#include "data/LoadableDataExtension.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"

namespace lm {

CatInfo* CurRoomCat::Get() {
  IRuleScreens* screens = ModelMgr::screens();
  if (!screens) return nullptr;
  const std::string catId = screens->CurRoomCatId();
  if (catId.empty()) return nullptr;
  return LoadableDataExtension::First(Global::account().house.catz, catId);
}

}  // namespace lm
