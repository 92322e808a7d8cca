/*
 * Answers whether the player may buy, finish, read, use or level up something by comparing saved
 * state with the table rows bound to it, and hands saving and JSON work to Util and StateJson. The
 * level-up and purchase checks are built from the smaller money, item and counter checks.
 * Time-based answers come from the game clock and mileage answers from the registry's tables.
 * IsEnableStartAchieve is the one query that changes the account, so asking it has an effect.
 */
#include "state/AccountInfo.h"

#include "data/AchieveData.h"
#include "data/ILoader.h"
#include "data/ItemData.h"
#include "data/JobData.h"
#include "data/LevelUpData.h"
#include "data/MileageData.h"
#include "data/ProductData.h"
#include "state/GameClock.h"
#include "state/Registry.h"
#include "state/StateJson.h"
#include "state/StateLookup.h"

namespace lm {

void AccountInfo::Save() const { Util::SaveAccount(*this); }

std::string AccountInfo::ToJson() const { return StateJson::Write(*this); }

std::string AccountInfo::ToIndentedJson() const { return StateJson::WriteIndented(*this); }

AccountInfo AccountInfo::FromJson(std::string_view text) { return StateJson::Read<AccountInfo>(text); }

bool AccountInfo::HasMoney(const MoneyData& needMoney) const {
  const MoneyInfo& money = Registry::account().money;
  return money.gemBalance() >= needMoney.gem && money.goldBalance() >= needMoney.gold &&
         money.heart() >= needMoney.heart;
}

// Each entry is compared with its slot separately, without adding up entries of the same id. An
// empty list passes.
bool AccountInfo::HasItemz(const std::vector<ItemAmountData>& needItemz) const {
  AccountInfo& account = Registry::account();
  for (const ItemAmountData& need : needItemz)
    if (StateLookup::Find(account.inven.itemz, need.id, "item slot").amount < need.amount) return false;
  return true;
}

bool AccountInfo::HasExp(const CatExpInfo& catExpInfo, const LevelUpData& levelUpData) const {
  return catExpInfo.gainHeart >= levelUpData.gainHeart && catExpInfo.talkCount >= levelUpData.talkCount &&
         catExpInfo.walkCount >= levelUpData.walkCount && catExpInfo.feedCount >= levelUpData.feedCount;
}

// HasMoney looks at gems, gold and hearts alone, so the items in the same needCurrency need their
// own check.
bool AccountInfo::IsEnableLevelUpAtCatInfo(const CatInfo& catInfo, const LevelUpData& levelUpData) const {
  return HasMoney(levelUpData.needCurrency) && HasItemz(levelUpData.needCurrency.itemz) &&
         HasExp(catInfo.exp, levelUpData);
}

bool AccountInfo::IsEnableLevelUp(const std::string& id) const {
  const CatInfo& cat = StateLookup::Find(Registry::account().house.catz, id, "cat");
  const LevelUpData* next = cat.GetNextLevelUpData();
  return next && IsEnableLevelUpAtCatInfo(cat, *next);
}

// Sold out is tested before the row is looked up, so a sold-out slot is refused without needing
// its table row.
bool AccountInfo::IsEnableBuyProduct(const ProductInfo& productInfo) const {
  if (productInfo.isSoldOut) return false;
  return HasMoney(StateLookup::Bound(productInfo.data, "product", productInfo.id).price);
}

// The slot comes from this account's shop but the money from the process-wide account; both agree
// when this is that account.
bool AccountInfo::IsEnableBuyAtShop(const std::string& id) const {
  return IsEnableBuyProduct(StateLookup::Find(shop.productz, id, "shop product"));
}

bool AccountInfo::IsEnableFinishJob(const JobInfo& jobInfo) const {
  if (jobInfo.startSec == 0) return false;
  const JobData& job = StateLookup::Bound(jobInfo.data, "job", jobInfo.id);
  // Both sides are widened to 64 bits before subtracting and multiplying, so neither can overflow
  // an int. A 30-minute job started at second 1000 needs 1800 seconds and can finish from second
  // 2800.
  const std::int64_t elapsed = std::int64_t{GameClock::GetCurSec()} - jobInfo.startSec;
  return elapsed >= std::int64_t{job.duration} * 60;
}

bool AccountInfo::IsEnableFinishMileage() const {
  const std::vector<MileageData>& steps = Registry::data().mileagez();
  const int lv = lobby.curMileageLv;
  // A level equal to the number of rows means no step is left, so it is refused before the row is
  // indexed.
  if (lv < 0 || static_cast<std::size_t>(lv) >= steps.size()) return false;
  return lobby.elapsedMileage >= steps[static_cast<std::size_t>(lv)].mileage;
}

bool AccountInfo::IsEnableStartAchieve(int achieveId) {
  AchieveInfo& entry = StateLookup::Find(hall.achievez, achieveId, "achievement");
  const AchieveData& data = StateLookup::Bound(entry.data, "achievement", achieveId);
  // Runs before the isEnd test below, which would otherwise refuse the ended Chain entry. The
  // restart stays even if the cat or predecessor test then returns false.
  if (data.type == AchieveType::Chain && entry.isEnd) {
    entry.setAmmount(0);
    entry.isEnd = false;
  }
  if (entry.isEnd) return false;
  if (!data.targetCatId.empty() && StateLookup::Find(house.catz, data.targetCatId, "cat").level == 0) return false;
  for (int prevId : data.needPrevIdz)
    if (!StateLookup::Find(hall.achievez, prevId, "achievement").isEnd) return false;
  return true;
}

bool AccountInfo::IsEnableFinishAchieve(int achieveId) const {
  const AchieveInfo& entry = StateLookup::Find(hall.achievez, achieveId, "achievement");
  return !entry.isEnd && entry.ammount() >= StateLookup::Bound(entry.data, "achievement", achieveId).targetCount;
}

bool AccountInfo::IsEnableReadMemo(const CatInfo& catInfo) const {
  return catInfo.memory.state == CatMemoryState::Ready;
}

LocalePreserveKey AccountInfo::IsEnableUseAtInven(const std::string& itemId, const CatInfo& catInfo) const {
  const ItemSlotInfo& slot = StateLookup::Find(inven.itemz, itemId, "item slot");
  const ItemData& item = StateLookup::Bound(slot.data, "item slot", itemId);
  // Wrong item type and empty stock share one answer, given before the cat's state matters.
  if ((item.type != ItemType::Food && item.type != ItemType::Consumable) || slot.amount == 0)
    return LocalePreserveKey::ERROR;
  const CatStateType state = catInfo.state.type();
  switch (item.useType) {
    case ItemUseType::Heal:
      if (state != CatStateType::Sick) return LocalePreserveKey::DISABLE_DRUG_WHY_NORMAL;
      break;
    case ItemUseType::Toy:
      if (state == CatStateType::Sick) return LocalePreserveKey::DISABLE_TOY_WHY_SICK;
      if (state == CatStateType::Hungry) return LocalePreserveKey::DISABLE_TOY_WHY_HUNGRY;
      break;
    case ItemUseType::Food:
      if (state == CatStateType::Sick) return LocalePreserveKey::DISABLE_FOOD_WHY_SICK;
      // The table holds a fraction while hunger runs to 100, hence the factor. With a rate of 0.5,
      // a cat at 50 may still eat and one at 51 is refused.
      if (catInfo.hunger() > Registry::data().commonTable().enableHungerRateAtFood * 100)
        return LocalePreserveKey::DISABLE_FOOD_WHY_OVEREAT;
      break;
    default:
      break;
  }
  return LocalePreserveKey::NONE;
}

}  // namespace lm
