#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Text.h"
#include "messages/ILobbyScreen.h"
#include "ui/BaseRoot.h"

namespace lm {

class CatInfo;

// The lobby overlay in its first form: the currency bar, the house front with one door per cat
// (a living cat's face and name, a locked cat's silhouette, a closed door beyond the cats), the
// doors of living cats leading to their rooms, and the quit panel. The lobby screens replace it
// with the full overlay (visitors, unlocking, notices, dialogs).
class LobbyOverlayRoot : public BaseOverlay, public ILobbyScreen {
 public:
  LobbyOverlayRoot() : panelQuit(std::make_unique<PanelQuit>()) {}

  Text* goldText = nullptr;
  Text* gemText = nullptr;
  Text* heartText = nullptr;
  std::vector<SceneObject*> floorz;  // the storeys of the house front, each holding its doors
  std::unique_ptr<PanelQuit> panelQuit;

  // Called when the player enters a living cat's room.
  std::function<void(const CatInfo&)> onOpenRoom;

  void OnStart() override;
  void OnClickQuit() override;

  // Door i of the lobby (storeys in order, doors in child order); null beyond the last door.
  SceneObject* door(std::size_t i) const { return i < m_doorz.size() ? m_doorz[i] : nullptr; }
  std::size_t doorCount() const { return m_doorz.size(); }
  void OnClickDoor(std::size_t i);

  // ---- ILobbyScreen ----
  // Redraws the currencies and the doors from the account, then the layout's locale texts and
  // tutorial markers.
  void Refresh() override;
  bool IsVisitorPanelShown(NpcType) const override { return false; }
  void OpenSystemMsg(LocalePreserveKey key) override;
  void OpenReward(const RewardInfo& reward) override;

 protected:
  void Widgets(WidgetFields& w) override {
    w("Root/pnl_currency/pnl_gold/Text", goldText);
    w("Root/pnl_currency/pnl_gem/Text", gemText);
    w("Root/pnl_currency/pnl_heart/Text", heartText);
    w("Root/pnl_rooms/Scroll View/Viewport/Content", floorz);
    w("Root/pnl_quit_popout", panelQuit);
    BaseOverlay::Widgets(w);
  }

 private:
  void ApplyCatInfo(SceneObject& door, const CatInfo* cat);

  std::vector<SceneObject*> m_doorz;
  std::vector<const CatInfo*> m_doorCatz;
};

}  // namespace lm
