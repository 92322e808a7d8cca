#include "room/RoomPanelBottomCharge.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/Global.h"
#include "data/CommonTable.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "ui/CompositeFormat.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

// The repeatable packs' pictures, a bigger pile for each later pack (the last for any beyond).
constexpr std::string_view kPackIcons[] = {"icon_gem_pack_1", "icon_gem_pack_2", "icon_gem_pack_3",
                                           "icon_gem_pack_4"};

}  // namespace

void RoomPanelBottomCharge::Refresh() {
  const ModelMgr& model = Global::model();
  m_storeReadyAtRefresh = model.IsInitialized();
  const ShopInfo& shop = Global::account().shop;
  const std::vector<PurchaseData>& loop = shop.GetLoopPurchaseDataz();
  std::size_t i = 0;
  loopProductSlotz.Fill(loop, [&](RoomPanelBottomChargeSlot& slot, const PurchaseData& pack) {
    ViewExtension::LoadSprite(*slot.iconImage, kPackIcons[std::min(i++, std::size(kPackIcons) - 1)]);
    SetSlot(slot, pack);
  });
  const std::vector<PurchaseData> once = shop.GetOncePurchaseDataz();
  onceProductSlotz.Fill(once, [this](RoomPanelBottomChargeSlot& slot, const PurchaseData& pack) { SetSlot(slot, pack); });
  onceProductObj->SetActive(!once.empty());
  // A store that has not started lists no pack: a line says so instead of an empty tab.
  unavailableText->sceneObject()->SetActive(!model.IsInitialized());
}

void RoomPanelBottomCharge::SetSlot(RoomPanelBottomChargeSlot& slot, const PurchaseData& purchaseData) {
  const StoreProduct* product = Global::model().GetPurchase(purchaseData.productId);
  if (!product) {
    slot.Close();
    return;
  }
  slot.priceText->SetText(product->localizedPriceString);
  slot.gemText->SetText(ViewUtil::GetCurrencyText(purchaseData.gem));
  // The gems are the pack's whole grant; the bonus is a part of them, not added to them.
  slot.bonusText->sceneObject()->SetActive(purchaseData.bonus > 0);
  if (purchaseData.bonus > 0)
    ViewExtension::SetLocaleText(*slot.bonusText,
                                 CompositeFormat::Format(ViewUtil::GetLocaleText("UI/CHARGE/BONUS_PART"),
                                                         {ViewUtil::GetCurrencyText(purchaseData.bonus)}));
  slot.SetBuy(purchaseData.productId);
}

void RoomPanelBottomCharge::OnUpdate() {
  const SceneObject* obj = sceneObject();
  if (obj && obj->activeInHierarchy() && Global::model().IsInitialized() != m_storeReadyAtRefresh) Refresh();
}

}  // namespace lm
