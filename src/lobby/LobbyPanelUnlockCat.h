#pragma once

#include <functional>
#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;
struct MoneyData;

// The unlock pop-up of a locked cat's door: the cat, the gem and gold price of its first level,
// and the button that pays it (usable only when the account can).
class LobbyPanelUnlockCat : public PanelBase {
 public:
  Widget<Text> gemText{this, "Popup_Bg/pnl_currency/pnl_gem/Text"};
  Widget<Text> goldText{this, "Popup_Bg/pnl_currency/pnl_gold/Text"};
  Widget<Image> imgCat{this, "Popup_Bg/img_Cat"};
  Widget<Button> unlockButton{this, "Popup_Bg/Button_Unlock"};
  // Why the button cannot act ("You need 600 gold"), under it; hidden while it can.
  Widget<Text> guideText{this, "Popup_Bg/txt_guide"};

  // Runs after an unlock (the overlay closes its pop-ups).
  Hook<void()> onUnlocked{this, "onUnlocked"};

  void OnStart() override;
  void SetCatInfo(const CatInfo& cat);
  void OnUnlockRoom();
  const std::string& catId() const { return m_id; }
  // The line that says what the wallet lacks for `price`: the gold, the gems or both it asks for;
  // the wallet's general line when it lacks something else (hearts).
  static std::string NeedText(const MoneyData& price);

 private:
  std::string m_id;
};

}  // namespace lm
