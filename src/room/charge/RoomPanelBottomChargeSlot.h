#pragma once

#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/Widget.h"

namespace lm {

// One gem pack of the gem store tab: the store's price on the pack's own button, the gems and
// the bonus shown beside the pack's picture.
class RoomPanelBottomChargeSlot : public PanelBase {
 public:
  Widget<Button> button{this, ""};
  Widget<Text> priceText{this, "charging_price/txt_cash"};
  Widget<Text> gemText{this, "img_gems/txt_gems_body"};
  Widget<Text> bonusText{this, "img_gems/txt_bonus_body"};
  Widget<Image> iconImage{this, "img_gems"};

  // A press buys `productId`: the buy listener set before is replaced, the layout's own
  // listeners (the click sound) stay.
  void SetBuy(std::string productId);
  const std::string& productId() const { return m_productId; }

 private:
  std::string m_productId;
  int m_buyHandle = 0;
};

}  // namespace lm
