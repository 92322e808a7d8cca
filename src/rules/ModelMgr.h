#pragma once

// The game-rules manager: every rule that changes the account. It owns no game state: each rule
// reads the tables (Global::data()), changes the account (Global::account()) in place, saves the
// whole account and then posts a notification to the message manager (Global::message()).
//
// The definitions are spread over one source file per rule group:
//   ModelMgr.cpp         model loop, game clock, account set-up and reconciliation, random picks
//   ModelMgrHouse.cpp    cat life: hunger, sickness, state rotation, events, memos
//   ModelMgrCare.cpp     cat care and items: use, furniture, resale, level-up, names
//   ModelMgrWallet.cpp   wallet, achievements, mileage, tutorial marks
//   ModelMgrShop.cpp     shop restocks and purchases, office jobs
//   ModelMgrLobby.cpp    lobby visitors and the peddler's goods
//   ModelMgrPurchase.cpp gem packs through the purchasing service, rewarded videos
// Each section below belongs to one of these files; private helpers of a group stay in its
// section.

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data/Enums.h"
#include "engine/platform/AdsService.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/StoreService.h"
#include "messages/IRuleScreens.h"

namespace lm {

class AccountInfo;
class CatInfo;
class ItemSlotInfo;
class NpcSpeakInfo;
struct CommonTable;
struct ItemData;
struct MemoData;
struct ProductData;
struct PurchaseData;

class ModelMgr : public IStoreListener {
 public:
  // The ads placement of the rewarded video.
  static constexpr const char* PLACEMENT_ID = "rewardedVideo";
  // The cloud key under which the account is copied.
  static constexpr const char* CLOUD_KEY = "Lindenmoor_userdata";
  // The store whose own product ids the catalogue names.
  static constexpr const char* STORE_NAME = "GooglePlay";

  // `adsGameId`: the ads service's game identifier (a setting of the deployment).
  explicit ModelMgr(std::string adsGameId = {}) : m_adsGameId(std::move(adsGameId)) {}
  ~ModelMgr() override;
  ModelMgr(const ModelMgr&) = delete;
  ModelMgr& operator=(const ModelMgr&) = delete;

  // The screens registered with the message manager (MessageMgr::SetRuleScreens), or nullptr
  // while none is (or no message manager is set).
  static IRuleScreens* screens();

  // ==== Model loop and game clock (ModelMgr.cpp) ===============================================

  // Sets up a new account or reconciles a saved one with the tables, saves, then starts the ads
  // and the purchasing services. Throws on a table that cannot serve the set-up; the caller then
  // clears the account and calls it again.
  void Init();
  // One frame of the rules: the shop restock, the lobby visitors and the house refresh, each when
  // it is due, and the gem packs that waited for room in the wallet once they fit.
  void Update();
  // Whole seconds from the account's creation to the local wall clock (negative when the clock
  // was set back before it).
  std::int32_t GetCurSec() const;
  // The second counter at the start of the current wall-clock minute, moved back by
  // `elapsedMin` minutes; the fraction of the current second is kept.
  std::int32_t GetLastSec(int elapsedMin) const;
  // Prepares a cat that starts living: starving, memo and event due at `curSec`, first sickness
  // drawn.
  void Internel_InitCat(int curSec, CatInfo& catInfo);

  // A uniform integer, `min` included, `max` excluded; `min` for an empty range. Every draw of
  // the rules goes through this one process-wide generator.
  static int Range(int min, int max);
  static std::int64_t Range64(std::int64_t min, std::int64_t max);

  // Weighted pick: the first element whose running weight sum exceeds a draw in 0 … total;
  // nullptr for an empty list or a total weight of 0. Works on lists of records or of pointers.
  // Sums and draw are 64-bit: int32 weights cannot overflow them.
  template <class List, class Weight>
  static auto GetRandomObj(List& list, Weight func) -> decltype(&*std::begin(list)) {
    std::int64_t total = 0;
    for (auto& e : list) total += func(e);
    if (total <= 0) return nullptr;
    const std::int64_t r = Range64(0, total);
    std::int64_t sum = 0;
    for (auto& e : list) {
      sum += func(e);
      if (r < sum) return &e;
    }
    return nullptr;
  }

  // ==== Cat life (ModelMgrHouse.cpp) ============================================================

  // The house refresh: hunger loss over the time since the last one, sickness, hunger, the free
  // state of every living cat and its memo; saves. `isUpdating` has no effect.
  void Internel_RefreshHouse(int curSec, bool isUpdating);
  // Chooses the free state of a cat that is neither sick nor hungry: its pending event, a new
  // event when one is due, or a new normal state (always when `surelyUpdate`, else only when the
  // current one has run out). Does not save.
  void SetFreeState(CatInfo& catInfo, bool surelyUpdate);
  // The player finished the cat's pending talk or walk event with answer `selectionIndex`
  // (outside the answers: none). False when nothing was applied: the cat is no longer waiting in
  // an event (it fell sick or hungry meanwhile) or its event is not in the table.
  bool PlayEvent(const std::string& catId, int selectionIndex);
  // The player read the cat's ready memo.
  void ReadMemo(const std::string& catId);

  // ==== Cat care and items (ModelMgrCare.cpp) ===================================================

  void UseItem(const std::string& catId, const std::string& itemId);
  void EquipItem(const std::string& catId, const std::string& itemId);
  void TakeoffItem(const std::string& itemId);
  void ResellItem(const std::string& itemId);
  // Levels the cat up, or unlocks it (level 0 to 1), when it has the means.
  void LevelUp(const std::string& catId);
  void ChangeCatName(const std::string& catId, const std::string& name);
  void ChangePlayerName(const std::string& name);
  // Adds to the inventory slot of `itemId`; nothing for 0 or an empty id. Does not save.
  void GainItem(const std::string& itemId, int itemAmount);
  // Whether `curScore` beats (IsBest) or undercuts (IsWorst) the cat's score for `preItemId`.
  bool IsBest(const CatInfo& catInfo, const std::string& preItemId, int curScore) const;
  bool IsWorst(const CatInfo& catInfo, const std::string& preItemId, int curScore) const;

  // ==== Wallet, achievements, mileage and tutorial marks (ModelMgrWallet.cpp) ===================

  void ChangeGold(int goldAmount);
  void ChangeGem(int gemAmount);
  // `catInfo` may be null.
  void ChangeHeart(int heartAmount, CatInfo* catInfo);
  void AddGem(int gemAmount);
  // `targetCat` may be null.
  void IncAchieveAmmount(AchieveTargetType targetType, const CatInfo* targetCat, int ammount);
  void FinishAchieve(int achieveId);
  void FinishMileage();
  void ClearTutorial();
  void FinishTutorial(const std::string& tutorial);

  // ==== Shop and office (ModelMgrShop.cpp) ======================================================

  // The products still available for one restock, and the weighted draw from them.
  class EnableProductList {
   public:
    EnableProductList(int appearLv, ProductSlotType slotType);
    // Draws one product id and removes every product of its item from the list.
    std::string PopProductId();
    // Removes the products of `itemData` and of the shop's kept item.
    void RemoveUnstockItem(const ItemData& itemData);

   private:
    std::vector<const ProductData*> m_enableProductList;
    std::int64_t m_allAppearPower = 0;
  };

  void Internel_RefreshShop(int curSec, bool isUpdating);
  void Manual_RefreshShop();
  void BuyAtShop(int buyProductIndex);
  void KeepAtShop(int keepProductIndex);
  void Internal_RefreshJob();
  std::int32_t Internal_GetNewJobId();
  void StartJob(int index);
  void FinishJob(int index);

  // ==== Lobby visitors (ModelMgrLobby.cpp) ======================================================

  void Internal_RefreshLobby(int curSec, bool isUpdading);
  void Internal_RfreshSpeak(NpcSpeakInfo& speakInfo, int durationMin, int curSec);
  void Internel_RefreshPeddlerProduct();
  void BuyAtPeddler(int buyProductIndex);

  // ==== Purchases and rewarded ads (ModelMgrPurchase.cpp) =======================================

  // Registers the gem packs (repeatable ones, then one-time ones, in table order) with the
  // purchasing service and starts its initialisation (nothing without a service). A controller of
  // an earlier initialisation is dropped: the store answers anew.
  void InitPurchasing();
  bool IsInitialized() const { return m_storeController != nullptr; }
  // The store's product with that id; null while the store is not initialised or knows none.
  const StoreProduct* GetPurchase(const std::string& productId) const;
  // Starts the purchase of a pack the store offers; otherwise posts FailPurchase.
  void BuyProductID(const std::string& productId);
  // Copies the account (indented) to the cloud store; without one only a log line.
  void AutoSaveforPurchasing();
  // Initialises the ads service with the game id, in test mode, when it supports the platform.
  void InitAds();
  // Plays a rewarded video for the visiting newsboy; a finished one pays that newsboy's currency
  // and sends him away, saved at once. No ad ready: ADS_NOT_READY online, ADS_NETWORK_FAIL offline.
  void ShowAds();
  // Whether the internet is reachable when no ad is ready (tests replace it).
  std::function<bool()> isReachable = &NetworkReachability::IsReachable;

  // ---- IStoreListener ----
  // Results that reach a model manager which is no longer the current one (the game restarted)
  // touch nothing: a purchase is left pending, so the store delivers it to the next start.
  void OnInitialized(IStoreController& controller) override;
  void OnInitializeFailed(InitializationFailureReason reason) override;
  PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) override;
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;

 private:
  // ---- Model loop and game clock (ModelMgr.cpp) ----
  void SetUpNewAccount();
  void ReconcileWithTables(int curSec);

  // ---- Cat life (ModelMgrHouse.cpp) ----
  // Hunger, sickness and the free state of one living cat in the house refresh.
  void RefreshCatLife(CatInfo& cat, int curSec, float loss);
  // Picks a memo for a waiting cat whose memo time has come, or waits another memo period.
  void CheckMemo(CatInfo& cat, int curSec);
  bool IsMemoCandidate(const MemoData& memo, const CatInfo& cat) const;
  // Raises one of the cat's unlocked events; false (and the event timer moved on by one event
  // period) when it has none.
  bool RaiseEvent(CatInfo& cat, int now);
  void RotateNormalState(CatInfo& cat, int now);
  void PickFriendsAndHobby(CatInfo& cat);

  // ---- Cat care and items (ModelMgrCare.cpp) ----
  // The cat's score for an item; throws for an item without an entry for the cat.
  int ScoreOf(const CatInfo& cat, const std::string& itemId) const;
  void UpdateFavoriteFood(CatInfo& cat, const std::string& itemId, int score);
  void Feed(CatInfo& cat, const ItemData& food);
  void RefreshRoomGrade(CatInfo& cat);
  // Refreshes the grade of the room a placed piece stands in when its amount crossed 0.
  void Internal_FollowPlacedPiece(const ItemSlotInfo& slot, int amountBefore);
  // A float taken into the int range (NaN: 0) before it is converted.
  static float ClampToInt(float v);

  // ---- Wallet, achievements, mileage and tutorial marks (ModelMgrWallet.cpp) ----
  // Counts a currency change: a gain of `amount` under `gainTarget`, a loss (or 0) by its size
  // under `useTarget`.
  void CountMoneyChange(int amount, AchieveTargetType gainTarget, AchieveTargetType useTarget,
                        const CatInfo* targetCat);

  // ---- Shop and office (ModelMgrShop.cpp) ----

  // ---- Lobby visitors (ModelMgrLobby.cpp) ----

  // ---- Purchases and rewarded ads (ModelMgrPurchase.cpp) ----
  // The pack a delivery of `productId` would grant (a one-time pack only while not bought), or null.
  const PurchaseData* Internal_PackOf(const std::string& productId) const;
  // Whether the pack's gems fit in the wallet as it stands (nothing of a pack is lost to the cap).
  bool Internal_PackFits(const PurchaseData& pack) const;
  // Grants the pack of a delivery: the gems, the one-time mark and the transaction id in one save.
  void Internal_GrantPack(const PurchaseData& pack, const std::string& transactionId);
  // Grants the deliveries that waited for room in the wallet once they fit, and has the store
  // finish them.
  void Internal_GrantWaitingDeliveries();
  // The end of a video started while newsboy `type` visited.
  void Internal_ShowResult(NpcType type, ShowResult result);
  bool IsCurrent() const;

  IStoreController* m_storeController = nullptr;
  // Deliveries answered Pending because their gems did not fit in the wallet: granted in this run
  // as soon as they fit (otherwise the store hands them over again at the next start).
  struct WaitingDelivery {
    std::string productId;
    std::string transactionId;
  };
  std::vector<WaitingDelivery> m_waitingDeliveries;
  std::string m_adsGameId;
};

}  // namespace lm
