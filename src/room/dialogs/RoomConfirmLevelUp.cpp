/*
 * Shows the level after the cat's current one, so level 4 displays 5; a tap passes only the cat's
 * id to the rules.
 */
#include "room/dialogs/RoomConfirmLevelUp.h"

#include <string>

#include "core/Global.h"
#include "rules/ModelMgr.h"
#include "ui/ViewExtension.h"

namespace lm {

void RoomConfirmLevelUp::OnOpen() { ViewExtension::SetLocaleText(*lvText, std::to_string(arg().level + 1)); }

void RoomConfirmLevelUp::OnClick() { Global::model().LevelUp(arg().id); }

}  // namespace lm
