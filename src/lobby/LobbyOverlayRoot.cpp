#include "lobby/LobbyOverlayRoot.h"

#include "core/Global.h"
#include "data/Localization.h"
#include "engine/platform/DevLog.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "messages/RewardInfo.h"
#include "room/BalanceText.h"
#include "state/AccountInfo.h"
#include "ui/ExtensionOfSceneObject.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

using X = ExtensionOfSceneObject;

void Show(SceneObject* door, std::string_view path, bool shown) {
  if (SceneObject* obj = X::FindObject(door, path)) obj->SetActive(shown);
}

void SetSprite(SceneObject* door, std::string_view path, const std::string& sprite) {
  if (Image* image = X::FindComponent<Image>(door, path)) {
    const bool active = image->sceneObject()->activeSelf();
    ViewExtension::LoadSprite(*image, sprite);
    image->sceneObject()->SetActive(active);  // the look decides what is shown
  }
}

}  // namespace

void LobbyOverlayRoot::OnStart() {
  BaseOverlay::OnStart();
  m_doorz.clear();
  for (SceneObject* floor : floorz)
    for (const auto& d : floor->children()) m_doorz.push_back(d.get());
  for (std::size_t i = 0; i < m_doorz.size(); ++i) {
    if (Button* button = X::FindComponent<Button>(m_doorz[i], "btn_catslot"))
      button->onClick().AddListener([this, i] { OnClickDoor(i); });
  }
}

void LobbyOverlayRoot::OnClickQuit() {
  if (panelQuit) panelQuit->Open();
}

void LobbyOverlayRoot::Refresh() {
  BalanceText::Show(gemText, goldText, heartText);
  std::vector<CatInfo>& catz = Global::account().house.catz;
  m_doorCatz.assign(m_doorz.size(), nullptr);
  for (std::size_t i = 0; i < m_doorz.size(); ++i) {
    if (i < catz.size()) m_doorCatz[i] = &catz[i];
    ApplyCatInfo(*m_doorz[i], m_doorCatz[i]);
  }
  RefreshComponent();
}

// The three looks of a door: closed (no cat), locked (level 0: the silhouette behind the moonlit
// door) and home (the cat's face, and its name or the event marker when it wants to talk or walk).
void LobbyOverlayRoot::ApplyCatInfo(SceneObject& door, const CatInfo* cat) {
  const bool home = cat && cat->level > 0;
  const bool locked = cat && !home;
  const CatData* data = cat ? cat->data() : nullptr;
  Show(&door, "btn_catslot/img_catface", home);
  Show(&door, "btn_catslot/slot_cathide", !home);
  Show(&door, "btn_catslot/slot_cathide/img_cathide", locked);
  SetSprite(&door, "btn_catslot/slot_cathide", locked ? "door_locked" : "door_closed");
  if (data) {
    SetSprite(&door, "btn_catslot/img_catface", ViewUtil::GetSpriteName(*data, CatSpriteTag::Face));
    SetSprite(&door, "btn_catslot/slot_cathide/img_cathide", ViewUtil::GetSpriteName(*data, CatSpriteTag::Hide));
  }
  const bool event = home && cat->state.isEvent();
  Show(&door, "pnl_nametag/img_closed", !cat);
  Show(&door, "pnl_nametag/img_empty", locked);
  Show(&door, "pnl_nametag/img_event", event);
  Show(&door, "pnl_nametag/Text", home && !event);
  if (Text* name = X::FindComponent<Text>(&door, "pnl_nametag/Text"); name && home)
    ViewExtension::SetLocaleText(*name, cat->GetCatName());
}

void LobbyOverlayRoot::OnClickDoor(std::size_t i) {
  const CatInfo* cat = i < m_doorCatz.size() ? m_doorCatz[i] : nullptr;
  if (!cat || cat->level <= 0) return;  // unlocking and the closed-door notice come with the lobby screens
  if (onOpenRoom) onOpenRoom(*cat);
}

// The lobby's dialogs come with the lobby screens; until then their messages go to the log.
void LobbyOverlayRoot::OpenSystemMsg(LocalePreserveKey key) {
  DevLog::Info("Lobby message: " + Localization::GetLocaleText(key));
}

void LobbyOverlayRoot::OpenReward(const RewardInfo& reward) {
  DevLog::Info("Lobby reward: " + std::to_string(reward.gem) + " gems, " + std::to_string(reward.gold) +
               " gold, " + std::to_string(reward.heart) + " hearts" +
               (reward.itemId.empty() ? std::string() : ", item " + reward.itemId));
}

}  // namespace lm
