/*
 * Binds the pack's button to one product, keeping a single buy listener however often SetBuy is
 * called.
 */
#include "room/charge/RoomPanelBottomChargeSlot.h"

#include <utility>

#include "core/Global.h"
#include "rules/ModelMgr.h"

namespace lm {

void RoomPanelBottomChargeSlot::SetBuy(std::string productId) {
  m_productId = std::move(productId);
  // Handle 0 means no buy listener has been added yet.
  if (m_buyHandle != 0) button->onClick().RemoveListener(m_buyHandle);
  m_buyHandle = button->onClick().AddListener([this] { Global::model().BuyProductID(m_productId); });
}

}  // namespace lm
