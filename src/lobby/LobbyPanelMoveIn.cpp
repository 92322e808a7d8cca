#include "lobby/LobbyPanelMoveIn.h"

#include "data/CatData.h"
#include "state/CatInfo.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void LobbyPanelMoveIn::Show(const CatInfo& cat) {
  const CatData* data = cat.data();
  if (!data) return;
  ViewExtension::LoadSprite(*imgCat, ViewUtil::GetSpriteName(*data, CatSpriteTag::Idle));
  ViewExtension::SetLocaleText(*nameText, cat.GetCatName());
  ViewExtension::SetLocaleText(*roomText, ViewUtil::GetLocaleText(data->stringGroup.number));
  // Its words on the room as it finds it: the comment of a room without a star.
  const auto& commentz = data->stringGroup.roomCommentz;
  ViewExtension::SetLocaleText(*lineText, commentz.empty() ? std::string() : ViewUtil::GetLocaleText(commentz.front()));
  Open();
}

}  // namespace lm
