#pragma once

#include <string>

#include "data/LocalePreserveKey.h"

namespace lm {

// The room operations that the deferred room actions call: the room field manager's refreshes,
// the room overlay's dialogs and its bottom shop panel. The room screen implements it.
class IRoomScreen {
 public:
  virtual ~IRoomScreen() = default;
  virtual void RefreshAll() = 0;
  virtual void RefreshFieldOnly() = 0;
  virtual void RefreshForJob() = 0;
  virtual void RefreshForMemo() = 0;
  virtual void RefreshForReward() = 0;
  virtual void RefreshForBuy() = 0;
  // Whether the bottom shop panel is active in the hierarchy.
  virtual bool IsShopPanelShown() const = 0;
  // Resets the shop panel's selection after a restock.
  virtual void ReIndexShop() = 0;
  // Opens the room's system-message dialog with the text of `key`.
  virtual void OpenSystemMsg(LocalePreserveKey key) = 0;
  // Opens the purchase confirmation for `gem` gems bought.
  virtual void OpenPurchase(int gem) = 0;
  // Shows the result of an item used on the room's cat and refreshes the room panels.
  virtual void UseItem(const std::string& itemId, int arg) = 0;
};

}  // namespace lm
