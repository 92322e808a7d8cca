// Gem packs through the purchasing service and the newsboys' rewarded videos.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Global.h"
#include "data/CommonTable.h"
#include "data/ILoader.h"
#include "engine/platform/CloudStore.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/DeviceServices.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"

namespace lm {
namespace {

// The result points into the table's own vector, so it holds only while that vector stays
// unchanged; an id in no row gives null.
const PurchaseData* FindPack(const std::vector<PurchaseData>& packs, const std::string& id) {
  const auto it = std::find_if(packs.begin(), packs.end(), [&](const PurchaseData& p) { return p.productId == id; });
  return it == packs.end() ? nullptr : &*it;
}

}  // namespace

// InitPurchasing hands the service a reference to this object for its callbacks, so the tie must
// be cut before the object is gone.
ModelMgr::~ModelMgr() {
  if (IPurchasingService* service = DeviceServices::purchasing()) service->Detach(*this);
}

// False as well while no model exists; hasModel comes first so that model() is not asked for then.
bool ModelMgr::IsCurrent() const { return Global::hasModel() && &Global::model() == this; }

// ---- Purchasing ----

void ModelMgr::InitPurchasing() {
  IPurchasingService* service = DeviceServices::purchasing();
  if (!service) return;
  const CommonTable& common = Global::data().commonTable();
  std::vector<CatalogueProduct> catalogue;
  catalogue.reserve(common.cashLoopPurchasez.size() + common.cashOncePurchasez.size());
  for (const std::vector<PurchaseData>* packs : {&common.cashLoopPurchasez, &common.cashOncePurchasez})
    for (const PurchaseData& pack : *packs) catalogue.push_back({pack.productId, {{STORE_NAME, pack.productId}}});
  m_storeController = nullptr;
  m_waitingDeliveries.clear();  // the store hands them over anew after its initialisation
  service->Initialize(*this, std::move(catalogue));
}

const StoreProduct* ModelMgr::GetPurchase(const std::string& productId) const {
  return m_storeController ? m_storeController->WithId(productId) : nullptr;
}

// A pack whose gems would not all fit in the wallet is refused before the store charges.
void ModelMgr::BuyProductID(const std::string& productId) {
  const StoreProduct* product = GetPurchase(productId);
  if (product && product->availableToPurchase) {
    if (const PurchaseData* pack = Internal_PackOf(productId); pack && !Internal_PackFits(*pack)) {
      DevLog::Info("ModelMgr.BuyProductID: [" + productId + "] refused: its " + std::to_string(pack->gem) +
                   " gems do not fit in the wallet");
      Global::message().RefusePurchase(LocalePreserveKey::PURCHASE_WALLET_FULL);
      return;
    }
    m_storeController->InitiatePurchase(*product);
    return;
  }
  Global::message().FailPurchase();
}

void ModelMgr::OnInitialized(IStoreController& controller) { m_storeController = &controller; }

void ModelMgr::OnInitializeFailed(InitializationFailureReason reason) {
  DevLog::Info("ModelMgr.OnInitializeFailed: the store is unavailable (reason " +
               std::to_string(static_cast<int>(reason)) + "); no gem pack is offered");
}

const PurchaseData* ModelMgr::Internal_PackOf(const std::string& productId) const {
  const CommonTable& common = Global::data().commonTable();
  if (const PurchaseData* loop = FindPack(common.cashLoopPurchasez, productId)) return loop;
  const std::vector<std::string>& bought = Global::account().shop.buyOnceProductz;
  if (std::find(bought.begin(), bought.end(), productId) != bought.end()) return nullptr;
  return FindPack(common.cashOncePurchasez, productId);
}

bool ModelMgr::Internal_PackFits(const PurchaseData& pack) const {
  return std::int64_t{Global::account().money.gem()} + pack.gem <= Global::data().commonTable().maxMoney.gem;
}

// The grant, the one-time mark and the transaction id go into one save, so a crash either keeps
// all three or none; a delivery handed over again after the save is answered as finished.
PurchaseProcessingResult ModelMgr::ProcessPurchase(const PurchaseEvent& purchase) {
  const std::string& id = purchase.purchasedProduct.id;
  if (!IsCurrent()) {
    DevLog::Warning("ModelMgr.ProcessPurchase: [" + id + "] reached a replaced game; left pending");
    return PurchaseProcessingResult::Pending;
  }
  AccountInfo& account = Global::account();
  if (account.shop.IsGranted(purchase.transactionId)) {
    DevLog::Info("ModelMgr.ProcessPurchase: [" + id + "] transaction " + purchase.transactionId +
                 " was granted already; finished without a second grant");
    return PurchaseProcessingResult::Complete;
  }
  const PurchaseData* pack = Internal_PackOf(id);
  if (!pack) {
    DevLog::Warning("ModelMgr.ProcessPurchase: [" + id + "] is no pack to grant (unknown or bought once already)");
    return PurchaseProcessingResult::Pending;
  }
  if (!Internal_PackFits(*pack)) {
    DevLog::Warning("ModelMgr.ProcessPurchase: [" + id + "] waits: its " + std::to_string(pack->gem) +
                    " gems do not fit in the wallet; it is granted once they do");
    const bool known = std::any_of(m_waitingDeliveries.begin(), m_waitingDeliveries.end(),
                                   [&](const WaitingDelivery& w) { return w.transactionId == purchase.transactionId; });
    if (!known) m_waitingDeliveries.push_back({id, purchase.transactionId});
    Global::message().RefusePurchase(LocalePreserveKey::PURCHASE_WAITING_WALLET_FULL);
    return PurchaseProcessingResult::Pending;
  }
  Internal_GrantPack(*pack, purchase.transactionId);
  return PurchaseProcessingResult::Complete;
}

void ModelMgr::Internal_GrantPack(const PurchaseData& pack, const std::string& transactionId) {
  AccountInfo& account = Global::account();
  if (!FindPack(Global::data().commonTable().cashLoopPurchasez, pack.productId))
    account.shop.buyOnceProductz.push_back(pack.productId);
  account.shop.RecordGranted(transactionId);
  const int gem = pack.gem;
  ChangeGem(gem);
  account.Save();
  Global::message().SuccessPurchase(gem);
  AutoSaveforPurchasing();
}

// The grant is saved before the store finishes the transaction: a kill in between leaves it to
// be handed over at the next start, where the account's record answers it as finished. The gems
// added are told by the room's purchase dialog, so a grant waits for a room to be shown (gems
// spent at the lobby's peddler).
void ModelMgr::Internal_GrantWaitingDeliveries() {
  if (!Global::message().IsRoomShown()) return;
  for (std::size_t i = 0; i < m_waitingDeliveries.size();) {
    const WaitingDelivery waiting = m_waitingDeliveries[i];
    const PurchaseData* pack = Internal_PackOf(waiting.productId);
    if (pack && !Internal_PackFits(*pack)) {
      ++i;
      continue;
    }
    m_waitingDeliveries.erase(m_waitingDeliveries.begin() + static_cast<std::ptrdiff_t>(i));
    if (!pack || !m_storeController) continue;
    if (!Global::account().shop.IsGranted(waiting.transactionId)) {
      DevLog::Info("ModelMgr: [" + waiting.productId + "] transaction " + waiting.transactionId +
                   " fits in the wallet now and is granted");
      Internal_GrantPack(*pack, waiting.transactionId);
    }
    m_storeController->ConfirmPendingPurchase(waiting.transactionId);
  }
}

void ModelMgr::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
  DevLog::Info("ModelMgr.OnPurchaseFailed: [" + product.id + "] reason " + std::to_string(static_cast<int>(reason)));
  // A replaced manager still logs the failure but leaves the current game's screens alone.
  if (IsCurrent()) Global::message().CancelPurchase();
}

void ModelMgr::AutoSaveforPurchasing() {
  ICloudStore* cloud = DeviceServices::cloud();
  if (!cloud) {
    DevLog::Info("ModelMgr.AutoSaveforPurchasing: no cloud store; the account is kept on this device only");
    return;
  }
  // The whole account goes under one key, so each upload replaces the one before; it runs after
  // the local save, and the log line gives the text's length in bytes.
  const std::string text = Global::account().ToIndentedJson();
  cloud->SetString(CLOUD_KEY, text);
  DevLog::Info("ModelMgr.AutoSaveforPurchasing: " + std::to_string(text.size()));
}

// ---- Rewarded videos ----

void ModelMgr::InitAds() {
  IAdsService* ads = DeviceServices::ads();
  if (ads && ads->IsSupported()) ads->Initialize(m_adsGameId, true);
}

void ModelMgr::ShowAds() {
  // Copied now because the newsboy's window may end during the video and reset newsboyLastType;
  // the callback still pays for the one who offered it.
  const NpcType type = Global::account().lobby.newsboyLastType;
  if (type == NpcType::None) return;
  IAdsService* ads = DeviceServices::ads();
  if (ads && ads->IsReady()) {
    // The result goes to the model manager current when it arrives, never to this one by a
    // pointer that a restart may have left behind.
    ads->Show(PLACEMENT_ID, [type](ShowResult result) {
      if (Global::hasModel())
        Global::model().Internal_ShowResult(type, result);
      else
        DevLog::Warning("ModelMgr.ShowAds: the video ended while the game restarted; nothing is granted");
    });
    return;
  }
  // An unset isReachable counts as offline, just like one that returns false.
  if (isReachable && isReachable())
    Global::message().AdsNotReady();
  else
    Global::message().NetWorkFailAds();
}

// The payout and the newsboy's departure are saved at once, so closing the game right after the
// video keeps them.
void ModelMgr::Internal_ShowResult(NpcType type, ShowResult result) {
  // An unfinished video changes nothing in the account, so the newsboy stays until his window
  // ends.
  if (result != ShowResult::Finished) {
    Global::message().FailAds();
    return;
  }
  const NewsBoyData& pay = Global::data().commonTable().newsboy;
  // Amounts not paid stay 0 for the message: a GemBoy with gemReward 5 ends in SuccessAds(5, 0,
  // 0).
  int gem = 0, gold = 0, heart = 0;
  switch (type) {
    case NpcType::GemBoy:
      gem = pay.gemReward;
      ChangeGem(gem);
      break;
    case NpcType::GoldBoy:
      gold = pay.goldReward;
      ChangeGold(gold);
      break;
    case NpcType::HeartBoy:
      heart = pay.heartReward;
      // With no cat given, the hearts reach the wallet but no cat's experience, and achievements
      // bound to a particular cat do not count them.
      ChangeHeart(heart, nullptr);
      break;
    default:
      DevLog::Warning("ModelMgr.ShowAds: visitor " + std::to_string(static_cast<int>(type)) + " pays nothing for a video");
      break;
  }
  AccountInfo& account = Global::account();
  // Only the type is cleared. newsboyLastSec must stay, as RefreshNewsboy uses it to tell that
  // this window has already had its visit.
  account.lobby.newsboyLastType = NpcType::None;
  account.Save();
  Global::message().SuccessAds(gem, gold, heart);
}

}  // namespace lm
