#include "room/PanelShopReset.h"

#include <string>

#include "core/Global.h"
#include "data/CommonTable.h"
#include "data/ILoader.h"
#include "data/LocalePreserveKey.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "ui/ViewUtil.h"

namespace lm {

void PanelShopReset::OnStart() {
  resetCost->SetText(ViewUtil::GetCurrencyText(Global::data().commonTable().shopRefreshGold));
  btnShopReset->onClick().AddListener([this] { OnConfirm(); });
}

bool PanelShopReset::CanPay() {
  return Global::account().money.goldBalance() >= Global::data().commonTable().shopRefreshGold;
}

void PanelShopReset::OnUpdate() {
  if (!sceneObject()->activeInHierarchy()) return;
  const bool canPay = CanPay();
  pnlConfirm->SetActive(canPay);
  pnlError->SetActive(!canPay);
}

// The restock rule does not test the balance: a short balance is refused here, with no change.
void PanelShopReset::OnConfirm() {
  if (CanPay()) Global::model().Manual_RefreshShop();
  else showMessage(LocalePreserveKey::LACK_CURRENCY);
}

}  // namespace lm
