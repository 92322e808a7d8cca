// Lobby visitors: the four line seeds, the cat god's visits, the newsboys' and the peddler's
// daily windows, and the peddler's goods. The refresh runs every frame and saves only when a
// visitor arrives or leaves.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Global.h"
#include "data/CommonTable.h"
#include "data/ConstValue.h"
#include "data/ILoader.h"
#include "engine/platform/WallClock.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "rules/ProductRestock.h"
#include "rules/ProductSale.h"
#include "rules/SecondMath.h"
#include "rules/SlotIndex.h"
#include "state/AccountInfo.h"

namespace lm {

namespace {

constexpr std::array<NpcType, 3> kNewsboyKinds{NpcType::GemBoy, NpcType::GoldBoy, NpcType::HeartBoy};

// Whether a visit that started at `lastSec` and lasts `stayMin` minutes is over at `curSec`.
bool IsStayOver(int lastSec, int stayMin, int curSec) {
  return std::int64_t{lastSec} + std::int64_t{stayMin} * ConstValue::SEC_PER_MIN < curSec;
}

// Hour × 60 + minute of the local wall clock now.
int MinuteOfDay() {
  const LocalDateTime now = WallClock::Current().Now();
  return now.hour * 60 + now.minute;
}

// The first daily window holding minute `m` of today (a ≤ m < a + stayMin): its opening minute.
// Only today's minutes are judged, so the part of a window past midnight never matches.
std::optional<int> OpenWindow(const std::vector<int>& appearMinz, int stayMin, int m) {
  for (const int a : appearMinz)
    if (a <= m && std::int64_t{m} < std::int64_t{a} + stayMin) return a;
  return std::nullopt;
}

void AnnounceArrival(bool notify) {
  if (!notify) return;
  Global::message().RefreshLobby();
  Global::message().RefreshRoomAll();
}

void AnnounceDeparture(bool notify, NpcType npcType) {
  if (!notify) return;
  Global::message().LeaveNpc(npcType);
  Global::message().RefreshRoomAll();
}

// A present visitor whose stay is over leaves.
void EndVisitIfOver(AccountInfo& account, bool& isOpened, int lastSec, int stayMin, int curSec, bool notify, NpcType npcType) {
  if (!IsStayOver(lastSec, stayMin, curSec)) return;
  isOpened = false;
  account.Save();
  AnnounceDeparture(notify, npcType);
}

// The next visit is timed from the start of this one, so a delay shorter than the stay brings
// him back as soon as he leaves.
void RefreshCatGod(AccountInfo& account, const CatGodData& catGod, int curSec, bool notify) {
  LobbyInfo& lobby = account.lobby;
  if (lobby.isCatGodOpened) {
    EndVisitIfOver(account, lobby.isCatGodOpened, lobby.catGodLastSec, catGod.disappearMin, curSec, notify, NpcType::CatGod);
    return;
  }
  if (!(lobby.catGodNextSec < curSec)) return;
  lobby.catGodLastSec = curSec;
  const std::int64_t delayMin = ModelMgr::Range(catGod.appearMin.min, catGod.appearMin.max);
  lobby.catGodNextSec = SecondMath::Add(curSec, delayMin * ConstValue::SEC_PER_MIN);
  lobby.isCatGodOpened = true;
  account.Save();
  AnnounceArrival(notify);
}

// A visit is dated to the start of its window, so he leaves at the end of the window and cannot
// come twice in one window, even after his video sent him away.
void RefreshNewsboy(ModelMgr& model, AccountInfo& account, const NewsBoyData& newsboy, int curSec, bool notify) {
  LobbyInfo& lobby = account.lobby;
  const bool windowOver = IsStayOver(lobby.newsboyLastSec, newsboy.disappearMin, curSec);
  if (lobby.newsboyLastType != NpcType::None) {
    if (!windowOver) return;
    const NpcType leaving = lobby.newsboyLastType;
    lobby.newsboyLastType = NpcType::None;
    account.Save();
    AnnounceDeparture(notify, leaving);
    return;
  }
  if (lobby.newsboyLastSec != 0 && !windowOver) return;
  const int m = MinuteOfDay();
  const std::optional<int> window = OpenWindow(newsboy.appearMinz, newsboy.disappearMin, m);
  if (!window) return;
  lobby.newsboyLastSec = model.GetLastSec(m - *window);
  lobby.newsboyLastType = kNewsboyKinds[static_cast<std::size_t>(ModelMgr::Range(0, 3))];
  account.Save();
  AnnounceArrival(notify);
}

void RefreshPeddler(ModelMgr& model, AccountInfo& account, const PeddlerData& peddler, int curSec, bool notify) {
  LobbyInfo& lobby = account.lobby;
  if (lobby.isPedderOpened) {
    EndVisitIfOver(account, lobby.isPedderOpened, lobby.peddlerLastSec, peddler.disappearMin, curSec, notify, NpcType::Peddler);
    return;
  }
  const int m = MinuteOfDay();
  const std::optional<int> window = OpenWindow(peddler.appearMinz, peddler.disappearMin, m);
  if (!window) return;
  lobby.peddlerLastSec = model.GetLastSec(m - *window);
  lobby.isPedderOpened = true;
  model.Internel_RefreshPeddlerProduct();
  account.Save();
  AnnounceArrival(notify);
}

}  // namespace

void ModelMgr::Internal_RfreshSpeak(NpcSpeakInfo& speakInfo, int durationMin, int curSec) {
  if (!IsStayOver(speakInfo.lastSec, durationMin, curSec)) return;
  speakInfo.seed = Range(0, 10000);
  speakInfo.lastSec = curSec;
}

// The line renewals are saved with the next save of the account.
void ModelMgr::Internal_RefreshLobby(int curSec, bool isUpdading) {
  AccountInfo& account = Global::account();
  const CommonTable& common = Global::data().commonTable();
  LobbyInfo& lobby = account.lobby;
  Internal_RfreshSpeak(lobby.butlerSpeak, common.butler.speakRefreshMin, curSec);
  Internal_RfreshSpeak(lobby.catGodSpeak, common.catGod.speakRefreshMin, curSec);
  Internal_RfreshSpeak(lobby.peddlerSpeak, common.peddler.speakRefreshMin, curSec);
  Internal_RfreshSpeak(lobby.newsboySpeak, common.newsboy.speakRefreshMin, curSec);
  RefreshCatGod(account, common.catGod, curSec, isUpdading);
  RefreshNewsboy(*this, account, common.newsboy, curSec, isUpdading);
  RefreshPeddler(*this, account, common.peddler, curSec, isUpdading);
}

// New goods for every visit, drawn at level 1 whatever the cats' levels. The caller saves.
void ModelMgr::Internel_RefreshPeddlerProduct() {
  std::vector<ProductInfo>& goods = Global::account().lobby.peddlerProductz;
  goods.resize(ConstValue::PEDDLER_SLOTZ.size());
  EnableProductList equip(1, ProductSlotType::PeddlerEquip);
  EnableProductList food(1, ProductSlotType::PeddlerFood);
  EnableProductList heal(1, ProductSlotType::PeddlerHeal);
  EnableProductList consume(1, ProductSlotType::PeddlerConsume);
  auto drawOf = [&](ProductSlotType kind) -> EnableProductList& {
    switch (kind) {
      case ProductSlotType::PeddlerEquip: return equip;
      case ProductSlotType::PeddlerFood: return food;
      case ProductSlotType::PeddlerHeal: return heal;
      default: return consume;
    }
  };
  ProductRestock restock("Peddler goods");
  for (std::size_t i = 0; i < goods.size(); ++i) {
    const ProductSlotType kind = ConstValue::PEDDLER_SLOTZ[i];
    restock.Fill(goods[i], drawOf(kind), kind);
  }
  restock.Finish();
}

// The lobby offers the goods only while the peddler is there; the rule does not test it.
void ModelMgr::BuyAtPeddler(int buyProductIndex) {
  ProductSale::Guard("BuyAtPeddler", [&] {
    AccountInfo& account = Global::account();
    ProductInfo* product = SlotIndex::At(account.lobby.peddlerProductz, buyProductIndex, "BuyAtPeddler");
    if (!product || !account.IsEnableBuyProduct(*product)) return;
    ProductSale::Sell(*this, *product);
    account.Save();
    Global::message().RefreshLobby();
  });
}

}  // namespace lm
