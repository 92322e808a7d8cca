/*
 * Puts a bound cat's idle sprite on the panel's own image, or clears the sprite when no sprite
 * service is set. An unbound cat throws before the image is touched.
 */
#include "room/RoomPanelCat.h"

#include <stdexcept>

#include "data/CatData.h"
#include "state/CatInfo.h"
#include "ui/UiServices.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomPanelCat::SetCatInfo(const CatInfo& catInfo) {
  if (!catInfo.data()) throw std::runtime_error("Cat " + catInfo.id + " is not bound to the cat table");
  const auto& getSprite = UiServices::Get().getSprite;
  const std::string name = ViewUtil::GetSpriteName(*catInfo.data(), CatSpriteTag::Idle);
  catImage->SetSprite(getSprite ? getSprite(name) : nullptr);
}

}  // namespace lm
