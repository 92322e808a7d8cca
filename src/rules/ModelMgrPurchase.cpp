// Gem packs through the purchasing service and the newsboys' rewarded videos.
// Interim definitions: the rules come with the store-and-video work.

#include <stdexcept>

#include "engine/platform/DeviceServices.h"
#include "rules/ModelMgr.h"

namespace lm {

namespace {
[[noreturn]] void NotYet(const char* what) { throw std::logic_error(std::string("ModelMgr.") + what + " is not available yet"); }
}  // namespace

ModelMgr::~ModelMgr() {
  if (IPurchasingService* service = DeviceServices::purchasing()) service->Detach(*this);
}

void ModelMgr::InitPurchasing() {}
const StoreProduct* ModelMgr::GetPurchase(const std::string&) const { return nullptr; }
void ModelMgr::BuyProductID(const std::string&) { NotYet("BuyProductID"); }
void ModelMgr::AutoSaveforPurchasing() { NotYet("AutoSaveforPurchasing"); }
void ModelMgr::InitAds() {}
void ModelMgr::ShowAds() { NotYet("ShowAds"); }
void ModelMgr::OnInitialized(IStoreController& controller) { m_storeController = &controller; }
void ModelMgr::OnInitializeFailed(InitializationFailureReason) {}
PurchaseProcessingResult ModelMgr::ProcessPurchase(const PurchaseEvent&) { NotYet("ProcessPurchase"); }
void ModelMgr::OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason) { NotYet("OnPurchaseFailed"); }

}  // namespace lm
