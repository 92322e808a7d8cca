#pragma once

#include <cstdint>

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/Widget.h"

namespace lm {

// One row of the welcome-back card: an icon and a line.
class LobbyWelcomeLine : public PanelBase {
 public:
  Widget<Image> icon{this, "img_icon"};
  Widget<Text> text{this, "Text"};
};

// The butler's welcome-back card. The lobby arms it at start with the time the house last
// refreshed; once the first frame's catch-up has run (the house refreshed again), the card opens
// with what the catch-up left in the account, once per start. It reads the account only.
class LobbyPanelWelcome : public PanelBase {
 public:
  Widget<Text> awayText{this, "Popup_Bg/txt_away"};
  WidgetArray<LobbyWelcomeLine> linez{this, "Popup_Bg/pnl_lines"};

  void OnStart() override { Close(); }
  // Notes the account's house and shop refresh seconds and the second counter now; the card
  // follows the catch-up only after an absence of WelcomeBackReport::kMinAwaySec or more.
  void Arm(std::int32_t curSec, std::int32_t houseLastSec, std::int32_t shopLastSec);
  // Forgets a pending card (the account was replaced).
  void Disarm() { m_armed = false; }
  bool armed() const { return m_armed; }
  void OnUpdate() override;
  // Fills and opens the card for an absence of `awaySec` with the account as it stands.
  void Show(std::int64_t awaySec, bool restocked);

 private:
  bool m_armed = false;
  std::int64_t m_awaySec = 0;
  std::int32_t m_houseLastSec = 0;
  std::int32_t m_shopLastSec = 0;
};

}  // namespace lm
