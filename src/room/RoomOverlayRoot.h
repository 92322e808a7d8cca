#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "ui/BaseRoot.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;

// The room overlay in its first form: the top bar (room number, the cat's name, the three
// currencies), the shortcut back to the lobby and the quit panel. The room screens replace it
// with the full overlay.
class RoomOverlayRoot : public BaseOverlay {
 public:
  Widget<Text> roomNoText{this, "Root/TopPnl/tpnl_roominfo/pnl_room_number/txt_roomnumber"};
  Widget<Text> catNameText{this, "Root/TopPnl/tpnl_roominfo/pnl_catname/txt_catname"};
  Widget<Text> gemText{this, "Root/TopPnl/pnl_currency/pnl_gem/Text"};
  Widget<Text> goldText{this, "Root/TopPnl/pnl_currency/pnl_gold/Text"};
  Widget<Text> heartText{this, "Root/TopPnl/pnl_currency/pnl_heart/Text"};
  Widget<Button> lobbyButton{this, "Root/SubBotPnl/tbtn_toLobby"};
  Widget<PanelQuit> panelQuit{this, "Root/CenPnl/pnl_quit_popout"};

  // Called when the player takes the shortcut to the lobby.
  std::function<void()> onClickLobby;

  void OnStart() override;
  void OnClickQuit() override;

  // Shows `cat` (room `roomIndex`, counted from 0) and the balances; then the layout's locale
  // texts and tutorial markers.
  void RefreshAll(const CatInfo* cat, int roomIndex);
  void RefreshTopPanelCurrency();

};

}  // namespace lm
