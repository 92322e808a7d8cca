#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "ui/BaseRoot.h"

namespace lm {

class CatInfo;

// The room overlay in its first form: the top bar (room number, the cat's name, the three
// currencies), the shortcut back to the lobby and the quit panel. The room screens replace it
// with the full overlay.
class RoomOverlayRoot : public BaseOverlay {
 public:
  RoomOverlayRoot() : panelQuit(std::make_unique<PanelQuit>()) {}

  Text* roomNoText = nullptr;
  Text* catNameText = nullptr;
  Text* gemText = nullptr;
  Text* goldText = nullptr;
  Text* heartText = nullptr;
  Button* lobbyButton = nullptr;
  std::unique_ptr<PanelQuit> panelQuit;

  // Called when the player takes the shortcut to the lobby.
  std::function<void()> onClickLobby;

  void OnStart() override;
  void OnClickQuit() override;

  // Shows `cat` (room `roomIndex`, counted from 0) and the balances; then the layout's locale
  // texts and tutorial markers.
  void RefreshAll(const CatInfo* cat, int roomIndex);
  void RefreshTopPanelCurrency();

 protected:
  void Widgets(WidgetFields& w) override {
    w("Root/TopPnl/tpnl_roominfo/pnl_room_number/txt_roomnumber", roomNoText);
    w("Root/TopPnl/tpnl_roominfo/pnl_catname/txt_catname", catNameText);
    w("Root/TopPnl/pnl_currency/pnl_gem/Text", gemText);
    w("Root/TopPnl/pnl_currency/pnl_gold/Text", goldText);
    w("Root/TopPnl/pnl_currency/pnl_heart/Text", heartText);
    w("Root/SubBotPnl/tbtn_toLobby", lobbyButton);
    w("Root/CenPnl/pnl_quit_popout", panelQuit);
    BaseOverlay::Widgets(w);
  }
};

}  // namespace lm
