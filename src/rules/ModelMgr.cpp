/*
 * Prepares the account at start and runs the timed rules of each frame. Init gives a new account
 * its first state, then matches the saved lists with the data tables, saves, and sets up ads and
 * purchasing. Update reads the clock once and passes that second to the shop, lobby and house
 * rules. All of this works on the one account and the tables behind Global, so both must be in
 * place before Init, and Init must run before Update, because it binds the entries to their rows.
 */
#include "rules/ModelMgr.h"

#include <cstddef>
#include <vector>

#include "core/Global.h"
#include "data/ConstValue.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "messages/MessageMgr.h"
#include "rules/SecondMath.h"
#include "state/AccountInfo.h"
#include "state/GameClock.h"

namespace lm {
namespace {

using Ext = LoadableDataExtension;

// Whether `list` has exactly `count` entries and every entry's id is a key of `table`.
template <class List, class Table>
bool IsValidList(const List& list, std::size_t count, const Table& table) {
  // Duplicate ids pass: only the length and the presence of each key are tested.
  if (list.size() != count) return false;
  for (const auto& e : list)
    if (Ext::FirstIndex(table, e.id) < 0) return false;
  return true;
}

// Rebuilds `saved` in table order: the first saved entry of each row's key, or a new entry with
// that key; entries whose key left the table are dropped. `bind` sets the derived fields.
template <class Info, class Row, class Bind>
std::vector<Info> Reconciled(const std::vector<Info>& saved, const std::vector<Row>& table, Bind bind) {
  std::vector<Info> out;
  out.reserve(table.size());
  // With rows A, B, C and saved entries C, A, X, A the result is A, a new B, C; X and the second A
  // are lost with what they held.
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Row& row = table[i];
    const Info* found = Ext::First(saved, row.key());
    Info info = found ? *found : Info{};
    info.id = row.id;
    bind(info, static_cast<int>(i), row);
    out.push_back(std::move(info));
  }
  return out;
}

}  // namespace

// ---- Clock and draws ----

std::int32_t ModelMgr::GetCurSec() const { return GameClock::GetCurSec(); }

std::int32_t ModelMgr::GetLastSec(int elapsedMin) const { return GameClock::GetLastSec(elapsedMin); }

int ModelMgr::Range(int min, int max) { return Random::Range(min, max); }

std::int64_t ModelMgr::Range64(std::int64_t min, std::int64_t max) { return Random::Range64(min, max); }

// ---- Set-up ----

void ModelMgr::Init() {
  // Skipped for an account already set up, whose saved state is then only reconciled.
  if (!Global::account().inCreated) SetUpNewAccount();
  // Read once the account has its start: a new account's clock starts at 0, not 2,000 years on.
  ReconcileWithTables(GetCurSec());
  Global::account().Save();
  InitAds();
  InitPurchasing();
}

void ModelMgr::SetUpNewAccount() {
  const ILoader& data = Global::data();
  const CommonTable& common = data.commonTable();
  AccountInfo& account = Global::account();

  account.money.setGem(common.startMoney.gem);
  account.money.setGold(common.startMoney.gold);
  account.money.setHeart(common.startMoney.heart);

  // Blank entries in the full number come first and the refresh second, the same order as in the
  // repair in ReconcileWithTables.
  account.office.jobz.assign(ConstValue::OFFICE_JOB_COUNT, JobInfo{});
  Internal_RefreshJob();

  account.shop.keepIndex = -1;
  account.shop.productz.assign(ConstValue::SHOP_PRODUCT_COUNT, ProductInfo{});
  // The second is given as 0 instead of being read from the clock, because createTick is set only
  // at the end.
  Internel_RefreshShop(0, false);

  // The start items and cats get no table rows here. ReconcileWithTables, next in Init, binds them
  // and adds an entry for each other row; of a start id listed twice it keeps the first.
  account.inven.itemz.clear();
  for (const ItemAmountData& start : common.startItemz) {
    ItemSlotInfo slot;
    slot.id = start.id;
    slot.amount = start.amount;
    account.inven.itemz.push_back(std::move(slot));
  }

  account.house.catz.clear();
  for (const std::string& id : common.startCatz) {
    CatInfo cat;
    cat.id = id;
    cat.level = 1;
    Internel_InitCat(0, cat);
    account.house.catz.push_back(std::move(cat));
  }

  account.createTick = WallClock::Current().NowTicks();
  // Set last, so a set-up cut short by an exception is not taken for a finished one.
  account.inCreated = true;
}

void ModelMgr::ReconcileWithTables(int curSec) {
  const ILoader& data = Global::data();
  AccountInfo& account = Global::account();

  account.house.catz = Reconciled(account.house.catz, data.cat(), [&](CatInfo& cat, int i, const CatData& row) {
    cat.RefreshData(i, &row, Ext::Where(data.levelUp(), row.id));
  });
  // The slot keeps the address of a table row, so the loaded table must stay in place while the
  // account is in use.
  account.inven.itemz = Reconciled(account.inven.itemz, data.item(),
                                   [](ItemSlotInfo& slot, int, const ItemData& row) { slot.data = &row; });
  account.hall.achievez = Reconciled(account.hall.achievez, data.achievez(),
                                     [](AchieveInfo& entry, int, const AchieveData& row) { entry.data = &row; });

  // Unlike the lists above, this one has a fixed number of slots instead of one entry per row. A
  // valid list keeps its jobs and is only refreshed; a wrong length or a single lost id replaces
  // the whole list.
  if (IsValidList(account.office.jobz, ConstValue::OFFICE_JOB_COUNT, data.job())) {
    for (JobInfo& job : account.office.jobz) job.RefreshData();
  } else {
    account.office.jobz.assign(ConstValue::OFFICE_JOB_COUNT, JobInfo{});
    Internal_RefreshJob();
  }

  if (IsValidList(account.shop.productz, ConstValue::SHOP_PRODUCT_COUNT, data.product())) {
    for (ProductInfo& product : account.shop.productz) product.RefreshData();
  } else {
    // The kept index is cleared along with the list, since it would otherwise outlive the products
    // it was chosen from.
    account.shop.keepIndex = -1;
    account.shop.productz.assign(ConstValue::SHOP_PRODUCT_COUNT, ProductInfo{});
    Internel_RefreshShop(curSec, false);
  }

  std::vector<ProductInfo>& peddler = account.lobby.peddlerProductz;
  if (IsValidList(peddler, ConstValue::PEDDLER_SLOTZ.size(), data.product())) {
    for (ProductInfo& product : peddler) product.RefreshData();
  } else {
    peddler.assign(ConstValue::PEDDLER_SLOTZ.size(), ProductInfo{});
    Internel_RefreshPeddlerProduct();
  }
}

void ModelMgr::Internel_InitCat(int curSec, CatInfo& catInfo) {
  const MinMaxData& sick = Global::data().commonTable().sickPeriodSec;
  catInfo.setHunger(0);
  catInfo.memory.memoNextSec = curSec;
  // Only sickness waits for a random period: at second 100, a draw of 600 gives 700, while the
  // memo and event times start at 100 itself.
  catInfo.state.sickStateNextSec = SecondMath::Add(curSec, Range(sick.min, sick.max));
  catInfo.state.eventStateNextSec = curSec;
}

// ---- The frame ----

void ModelMgr::Update() {
  // One reading serves the whole call, so the shop, lobby and house rules work with the same
  // second.
  const int curSec = GetCurSec();
  const CommonTable& common = Global::data().commonTable();
  if (SecondMath::IsDue(curSec, Global::account().shop.lastRefreshSec, common.shopRefreshSec))
    Internel_RefreshShop(curSec, true);
  // Called without a due test here, unlike the shop and the house.
  Internal_RefreshLobby(curSec, true);
  if (SecondMath::IsDue(curSec, Global::account().house.lastRefreshSec, common.houseRefreshSec))
    Internel_RefreshHouse(curSec, false);
  if (!m_waitingDeliveries.empty()) Internal_GrantWaitingDeliveries();
}

// Null while there is no message manager, so callers must test the result.
IRuleScreens* ModelMgr::screens() { return Global::hasMessage() ? Global::message().ruleScreens() : nullptr; }

}  // namespace lm
