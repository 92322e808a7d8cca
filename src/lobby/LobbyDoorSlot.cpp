/*
 * Shows one door as closed, locked or home, derived from the cat pointer and its level. SetCatInfo
 * sets every part's visibility on each call, so nothing carries over from the previous look.
 */
#include "lobby/LobbyDoorSlot.h"

#include "data/CatData.h"
#include "state/CatInfo.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

// Loads a sprite without changing whether the image is shown: the look decides that.
void SetSprite(Image& image, const std::string& sprite) {
  const bool active = image.sceneObject()->activeSelf();
  ViewExtension::LoadSprite(image, sprite);
  image.sceneObject()->SetActive(active);
}

}  // namespace

void LobbyDoorSlot::SetCatInfo(const CatInfo* cat) {
  m_catInfo = cat;
  const bool home = cat && cat->level > 0;
  // With no cat, home and locked are both false; level 0 gives locked, level 1 gives home.
  const bool locked = cat && !home;
  const CatData* data = cat ? cat->data() : nullptr;
  catFaceImage->sceneObject()->SetActive(home);
  doorImage->sceneObject()->SetActive(!home);
  catHideImage->sceneObject()->SetActive(locked);
  // SetSprite restores the active flag, so the visibility chosen above survives loading, even for
  // a hidden door.
  SetSprite(*doorImage, locked ? "door_locked" : "door_closed");
  if (data) {
    SetSprite(*catFaceImage, ViewUtil::GetSpriteName(*data, CatSpriteTag::Face));
    SetSprite(*catHideImage, ViewUtil::GetSpriteName(*data, CatSpriteTag::Hide));
  }
  // The cat's state is read only when home is true, which also rules out a null cat.
  const bool event = home && cat->state.isEvent();
  closedTag->SetActive(!cat);
  emptyTag->SetActive(locked);
  eventTag->SetActive(event);
  nameText->sceneObject()->SetActive(home && !event);
  if (home) ViewExtension::SetLocaleText(*nameText, cat->GetCatName());
}

}  // namespace lm
