/*
 * Dresses one lobby door from a cat's level and state, and sends a tap on it to one of three
 * hooks. ApplyCatInfo keeps the cat's pointer, and OnClickButton later tests that pointer and its
 * level, so look and tap follow the same three cases. The pointer is no copy: the door must be
 * applied again before the cat it points at is moved or freed.
 */
#include "lobby/LobbyDoorButton.h"

#include "core/Global.h"
#include "data/CatData.h"
#include "data/LevelUpData.h"
#include "state/AccountInfo.h"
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

void LobbyDoorButton::OnStart() {
  dorrButton->onClick().AddListener([this] { OnClickButton(); });
}

void LobbyDoorButton::ApplyCatInfo(const CatInfo* cat) {
  m_catInfo = cat;
  // At level 0 home is false, so hideGo and emptyGo go on while liveImage and closedGo go off.
  const bool home = cat && cat->level > 0;
  const CatData* data = cat ? cat->data() : nullptr;
  if (data) {
    SetSprite(*liveImage, ViewUtil::GetSpriteName(*data, CatSpriteTag::Face));
    SetSprite(*hideImage, ViewUtil::GetSpriteName(*data, CatSpriteTag::Hide));
  }
  // Closed hides the silhouette; the other looks leave it as it is.
  if (!cat) hideImage->sceneObject()->SetActive(false);
  liveImage->sceneObject()->SetActive(home);
  hideGo->SetActive(!home);
  closedGo->SetActive(!cat);
  emptyGo->SetActive(cat && !home);
  const bool event = home && cat->state.isEvent();
  eventGo->SetActive(event);
  // The name gives way to the event marker, so a cat at home shows exactly one of the two.
  catNameText->sceneObject()->SetActive(home && !event);
  if (home) ViewExtension::SetLocaleText(*catNameText, cat->GetCatName());
  const std::string badge = home ? BadgeSprite(*cat) : std::string();
  badgeGo->SetActive(!badge.empty());
  if (!badge.empty()) ViewExtension::LoadSprite(*badgeIcon, badge);
}

std::string LobbyDoorButton::BadgeSprite(const CatInfo& cat) {
  // A hungry cat with a letter waiting shows icon_hunger: the letter, then the level-up, count
  // only when none of these four states returned.
  switch (cat.state.type()) {
    case CatStateType::Sick: return "icon_sick";
    case CatStateType::Hungry: return "icon_hunger";
    case CatStateType::Talk: return "icon_talk";
    case CatStateType::Walk: return "icon_walk";
    default: break;
  }
  const AccountInfo& account = Global::account();
  if (account.IsEnableReadMemo(cat)) return "icon_letter";
  const LevelUpData* next = cat.GetNextLevelUpData();
  if (next && account.IsEnableLevelUpAtCatInfo(cat, *next)) return "icon_levelup";
  return {};
}

void LobbyDoorButton::OnClickButton() {
  if (!m_catInfo) {
    openNotice();
  } else if (m_catInfo->level <= 0) {
    openUnlock(*m_catInfo);
  } else {
    openRoom(*m_catInfo);
  }
}

}  // namespace lm
