// Shop restocks and purchases, and the office jobs. The product draw (EnableProductList) serves
// the peddler's goods as well.

#include <algorithm>
#include <string>
#include <vector>

#include "core/Global.h"
#include "data/ConstValue.h"
#include "data/ILoader.h"
#include "data/ItemData.h"
#include "data/JobData.h"
#include "data/ProductData.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "rules/ProductRestock.h"
#include "rules/ProductSale.h"
#include "rules/SecondMath.h"
#include "rules/SlotIndex.h"
#include "state/AccountInfo.h"
#include "state/StateLookup.h"

namespace lm {

namespace {

// Draw weights below 0 (a damaged table) count as 0.
int Weight(int appear) { return std::max(0, appear); }

JobInfo NewJob(ModelMgr& model) {
  JobInfo job;
  job.id = model.Internal_GetNewJobId();
  job.startSec = 0;
  job.RefreshData();
  return job;
}

}  // namespace

// ---- The product draw ----

// The products of kind `slotType` open at `appearLv`, without the shop's kept item and without
// furniture the player already owns.
ModelMgr::EnableProductList::EnableProductList(int appearLv, ProductSlotType slotType) {
  const AccountInfo& account = Global::account();
  const std::string& keepItemID = account.shop.keepItemID;
  for (const ProductData& row : Global::data().product()) {
    if (appearLv < row.appearLv || row.slotType != slotType || row.itemId == keepItemID) continue;
    m_enableProductList.push_back(&row);
    m_allAppearPower += Weight(row.appearChange);
  }
  for (const ItemSlotInfo& slot : account.inven.itemz)
    if (slot.amount > 0 && slot.data && slot.data->type == ItemType::Furniture) RemoveUnstockItem(*slot.data);
}

void ModelMgr::EnableProductList::RemoveUnstockItem(const ItemData& itemData) {
  const std::string& keepItemID = Global::account().shop.keepItemID;
  std::erase_if(m_enableProductList, [&](const ProductData* row) {
    const bool removed = row->itemId == keepItemID || row->itemId == itemData.id;
    if (removed) m_allAppearPower -= Weight(row->appearChange);
    return removed;
  });
}

// No other product of the drawn item can follow in the same restock. The drawn product's item
// may be missing from the item table; its products go all the same.
std::string ModelMgr::EnableProductList::PopProductId() {
  const ProductData* const* picked =
      GetRandomObj(m_enableProductList, [](const ProductData* row) { return Weight(row->appearChange); });
  if (!picked) throw ProductDrawError("no product left to draw (" + std::to_string(m_enableProductList.size()) +
                                      " candidates, total weight " + std::to_string(m_allAppearPower) + ")");
  const ProductData& row = **picked;
  ItemData item;
  item.id = row.itemId;
  RemoveUnstockItem(item);
  return row.id;
}

// ---- The shop ----

// The shop level is the first cat's level while any cat lives, else 1. The kept slot keeps its
// product.
void ModelMgr::Internel_RefreshShop(int curSec, bool isUpdating) {
  AccountInfo& account = Global::account();
  const int shopLevel =
      account.house.GetLiveCatz().empty() || account.house.catz.empty() ? 1 : account.house.catz.front().level;
  EnableProductList list(shopLevel, ProductSlotType::None);
  ProductRestock restock("Shop restock");
  for (std::size_t i = 0; i < account.shop.productz.size(); ++i) {
    if (static_cast<int>(i) == account.shop.keepIndex) continue;
    restock.Fill(account.shop.productz[i], list, ProductSlotType::None);
  }
  restock.Finish();
  account.shop.lastRefreshSec = curSec;
  account.Save();
  if (isUpdating) Global::message().UpdateShop();
}

// The reset panel offers it only when the gold covers the price; the restock period starts again.
void ModelMgr::Manual_RefreshShop() {
  Internel_RefreshShop(GetCurSec(), true);
  ChangeGold(SecondMath::Negate(Global::data().commonTable().shopRefreshGold));
  Global::message().UpdateShop();
  Global::account().Save();
}

void ModelMgr::BuyAtShop(int buyProductIndex) {
  ProductSale::Guard("BuyAtShop", [&] {
    AccountInfo& account = Global::account();
    ProductInfo* product = SlotIndex::At(account.shop.productz, buyProductIndex, "BuyAtShop");
    if (!product || !account.IsEnableBuyProduct(*product)) return;
    ProductSale::Sell(*this, *product, [&] {
      if (buyProductIndex != account.shop.keepIndex) return;
      account.shop.keepItemID.clear();
      account.shop.keepIndex = -1;
    });
    account.Save();
    Global::message().RefreshForBuy();
  });
}

// Keeping another product replaces the keep; keeping the kept one releases it; a sold-out
// product changes nothing. The panels are refreshed at once.
void ModelMgr::KeepAtShop(int keepProductIndex) {
  AccountInfo& account = Global::account();
  ProductInfo* product = SlotIndex::At(account.shop.productz, keepProductIndex, "KeepAtShop");
  if (!product) return;
  if (!product->isSoldOut) {
    if (account.shop.keepIndex == keepProductIndex) {
      account.shop.keepItemID.clear();
      account.shop.keepIndex = -1;
    } else {
      account.shop.keepIndex = keepProductIndex;
      account.shop.keepItemID = StateLookup::Bound(product->data, "product", product->id).itemId;
    }
  }
  account.Save();
  if (IRuleScreens* s = screens()) s->RefreshRoomInvenAndShop();
}

// ---- The office ----

// Drawn independently, so a job may be offered twice.
void ModelMgr::Internal_RefreshJob() {
  std::vector<JobInfo> jobz;
  for (int i = 0; i < ConstValue::OFFICE_JOB_COUNT; ++i) jobz.push_back(NewJob(*this));
  Global::account().office.jobz = std::move(jobz);
}

std::int32_t ModelMgr::Internal_GetNewJobId() {
  const std::vector<JobData>& jobs = Global::data().job();
  const JobData* picked = GetRandomObj(jobs, [](const JobData& row) { return Weight(row.appearPower); });
  if (!picked) throw std::runtime_error("No job can be drawn: the job table has no row with a positive appearPower");
  return picked->id;
}

// Starting a running job again charges again and restarts its time.
void ModelMgr::StartJob(int index) {
  AccountInfo& account = Global::account();
  JobInfo* job = SlotIndex::At(account.office.jobz, index, "StartJob");
  if (!job) return;
  const int needHeart = StateLookup::Bound(job->data, "job", job->id).needHeart;
  if (account.money.heart() < needHeart) return;
  ChangeHeart(SecondMath::Negate(needHeart), nullptr);
  job->startSec = GetCurSec();
  account.Save();
  Global::message().RefreshForJob();
}

void ModelMgr::FinishJob(int index) {
  AccountInfo& account = Global::account();
  JobInfo* job = SlotIndex::At(account.office.jobz, index, "FinishJob");
  if (!job || !account.IsEnableFinishJob(*job)) return;
  ChangeGold(StateLookup::Bound(job->data, "job", job->id).goldReward);
  *job = NewJob(*this);
  IncAchieveAmmount(AchieveTargetType::G_FinishJob, nullptr, 1);
  account.Save();
  Global::message().RefreshForJob();
}

}  // namespace lm
