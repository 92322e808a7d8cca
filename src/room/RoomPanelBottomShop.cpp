#include "room/RoomPanelBottomShop.h"

#include <algorithm>
#include <cstddef>

#include "core/Global.h"
#include "data/CommonTable.h"
#include "data/ILoader.h"
#include "data/ItemData.h"
#include "data/LocalePreserveKey.h"
#include "room/shop/ProductView.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "state/GameClock.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomPanelBottomShop::OnStart() {
  for (std::size_t i = 0; i < slotz.size(); ++i)
    slotz[i].toggle->onValueChanged().AddListener([this, i](bool on) {
      if (on) OnSelect(static_cast<int>(i));
    });
  selection->keepButton->onClick().AddListener([this] { OnKeep(); });
  selection->buyButton->onClick().AddListener([this] { OnBuy(); });
  if (selection->previewButton) selection->previewButton->onClick().AddListener([this] { OnPreview(); });
}

// A sold-out slot keeps the detail panel as it was but is still the chosen one.
void RoomPanelBottomShop::OnSelect(int index) {
  m_index = index;
  const ProductInfo* product = Selected();
  if (!product || product->isSoldOut) return;
  selection->SetProduct(*product);
  selection->Open();
}

void RoomPanelBottomShop::OnKeep() {
  if (m_index >= 0) Global::model().KeepAtShop(m_index);
  ReIndex();
}

// Too little money opens the refusal and calls no rule. A furniture piece bought is offered to
// the room shown at once.
void RoomPanelBottomShop::OnBuy() {
  if (const ProductInfo* product = Selected()) {
    if (Global::account().IsEnableBuyProduct(*product)) {
      const ItemData& item = ProductView::ItemOf(*product);
      const int before = OwnedAmount(item.id);
      Global::model().BuyAtShop(m_index);
      if (item.type == ItemType::Furniture && OwnedAmount(item.id) > before) openPlaceNow(item);
    } else {
      showMessage(LocalePreserveKey::LACK_CURRENCY);
    }
  }
  ReIndex();
}

int RoomPanelBottomShop::OwnedAmount(const std::string& itemId) {
  for (const ItemSlotInfo& slot : Global::account().inven.itemz)
    if (slot.id == itemId) return slot.amount;
  return 0;
}

// The chosen good stays chosen behind the preview, so Buy after it buys what was previewed.
void RoomPanelBottomShop::OnPreview() {
  if (const ProductInfo* product = Selected()) openPreview(ProductView::ItemOf(*product));
}

const ProductInfo* RoomPanelBottomShop::Selected() const {
  const auto& productz = Global::account().shop.productz;
  if (m_index < 0 || static_cast<std::size_t>(m_index) >= productz.size()) return nullptr;
  return &productz[static_cast<std::size_t>(m_index)];
}

void RoomPanelBottomShop::ReIndex() {
  m_index = -1;
  toggleGroup->SetAllTogglesOff();
  selection->Close();
}

void RoomPanelBottomShop::Refresh() {
  const AccountInfo& account = Global::account();
  const auto& productz = account.shop.productz;
  for (std::size_t i = 0; i < slotz.size(); ++i) {
    if (i >= productz.size()) {
      slotz[i].Close();
      continue;
    }
    slotz[i].Open();
    slotz[i].Refresh(productz[i], account.IsEnableBuyProduct(productz[i]), static_cast<int>(i) == account.shop.keepIndex);
  }
  // An open detail shows the chosen good again (in the language of the moment).
  if (const ProductInfo* product = Selected(); product && !product->isSoldOut && selection->sceneObject()->activeSelf())
    selection->SetProduct(*product);
}

// Nothing is drawn while the tab is hidden (a settled room frame formats nothing). The clock can
// pass the restock second for the frame before the rules restock: it then reads 00:00, never a
// negative time.
void RoomPanelBottomShop::OnUpdate() {
  if (!sceneObject()->activeInHierarchy()) return;
  const std::int64_t due = std::int64_t{Global::account().shop.lastRefreshSec} + Global::data().commonTable().shopRefreshSec;
  const std::int64_t remaining = std::max<std::int64_t>(0, due - GameClock::GetCurSec());
  if (remaining == m_shownSec) return;
  m_shownSec = remaining;
  refreshSecText->SetText(ViewUtil::GetTimeText(static_cast<int>(remaining / 60 % 60), static_cast<int>(remaining % 60)));
}

}  // namespace lm
