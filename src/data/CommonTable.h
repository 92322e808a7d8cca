/*
 * Defines the single record of global tuning values and the small records nested in it. Each
 * struct lists its members in a static Fields() tuple of name and member pointer, so generic code
 * can walk the record, nested records included, without knowing its type. Members start at zero or
 * empty, so a value that was not filled in reads as that default. ContentChecker tests several of
 * these values against the other tables.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/FieldList.h"
#include "data/SharedRecords.h"

namespace lm {

// Speech timing of a visitor.
struct BaseNpcData {
  int speakRefreshMin = 0;
  static constexpr auto Fields() { return std::tuple{Field("speakRefreshMin", &BaseNpcData::speakRefreshMin)}; }
};

struct CatGodData {
  int speakRefreshMin = 0;
  // A range rather than a fixed gap, unlike the peddler and the news boy, who have lists of
  // arrival times.
  MinMaxData appearMin;  // minutes from one arrival to the next
  int disappearMin = 0;  // minutes the cat god stays
  static constexpr auto Fields() {
    return std::tuple{Field("speakRefreshMin", &CatGodData::speakRefreshMin), Field("appearMin", &CatGodData::appearMin),
                      Field("disappearMin", &CatGodData::disappearMin)};
  }
};

struct PeddlerData {
  int speakRefreshMin = 0;
  // For example, 540 is 09:00 and 1110 is 18:30.
  std::vector<int> appearMinz;  // arrival times, minutes after local midnight
  int disappearMin = 0;
  static constexpr auto Fields() {
    return std::tuple{Field("speakRefreshMin", &PeddlerData::speakRefreshMin), Field("appearMinz", &PeddlerData::appearMinz),
                      Field("disappearMin", &PeddlerData::disappearMin)};
  }
};

struct NewsBoyData {
  int gemReward = 0;
  int goldReward = 0;
  int heartReward = 0;
  int speakRefreshMin = 0;
  std::vector<int> appearMinz;
  int disappearMin = 0;
  static constexpr auto Fields() {
    using S = NewsBoyData;
    return std::tuple{Field("gemReward", &S::gemReward),     Field("goldReward", &S::goldReward),
                      Field("heartReward", &S::heartReward), Field("speakRefreshMin", &S::speakRefreshMin),
                      Field("appearMinz", &S::appearMinz),   Field("disappearMin", &S::disappearMin)};
  }
};

// Hearts for an action: increment + factorPerScore x score, truncated.
struct HeartPerAction {
  // With increment 2 and factorPerScore 0.5, a score of 7 gives 2 + 3.5 = 5.5, so 5 hearts.
  float factorPerScore = 0;
  int increment = 0;
  static constexpr auto Fields() {
    return std::tuple{Field("factorPerScore", &HeartPerAction::factorPerScore), Field("increment", &HeartPerAction::increment)};
  }
};

// One gem pack of the in-app store.
struct PurchaseData {
  std::string productId;
  int gem = 0;
  int bonus = 0;  // shown only
  static constexpr auto Fields() {
    return std::tuple{Field("productId", &PurchaseData::productId), Field("gem", &PurchaseData::gem), Field("bonus", &PurchaseData::bonus)};
  }
};

// The one record of global tuning values (table "Common"). Every nested record and array exists
// even when the file leaves it out.
struct CommonTable {
  // Unlike the list tables, this record has no Data type and no stockz; ContentChecker relies on
  // that to tell them apart. kTypeName is the table name it prints in its reports.
  static constexpr std::string_view path = "Common";
  static constexpr std::string_view kTypeName = "CommonTable";

  // ContentChecker requires shopRefreshSec and houseRefreshSec to be above zero, so the default 0
  // counts as a violation.
  int shopRefreshSec = 0;
  int shopRefreshGold = 0;
  int houseRefreshSec = 0;
  float enableHungerRateAtFood = 0;
  BaseNpcData butler;
  CatGodData catGod;
  PeddlerData peddler;
  NewsBoyData newsboy;
  HeartPerAction heartAtFood;
  HeartPerAction heartAtToy;
  MinMaxData goldPocket;
  MinMaxData gemPocket;
  MoneyData maxMoney;    // stored amounts (gold and gems carry MONEY_JAMMER)
  MoneyData startMoney;  // stored amounts
  MinMaxData sickPeriodSec;
  MinMaxData eventPeriodSec;
  MinMaxData memoPeriodSec;
  // Ids from the cat table. The first cat of that table must be among them, because the shop's
  // level follows it.
  std::vector<std::string> startCatz;
  std::vector<PurchaseData> cashOncePurchasez;
  std::vector<PurchaseData> cashLoopPurchasez;
  // Each id must exist in the item table.
  std::vector<ItemAmountData> startItemz;

  static constexpr auto Fields() {
    using S = CommonTable;
    // The tuple is built from member pointers, so it needs no CommonTable object. A member added
    // above stays invisible to code that walks the fields until it is listed here.
    return std::tuple{Field("shopRefreshSec", &S::shopRefreshSec),
                      Field("shopRefreshGold", &S::shopRefreshGold),
                      Field("houseRefreshSec", &S::houseRefreshSec),
                      Field("enableHungerRateAtFood", &S::enableHungerRateAtFood),
                      Field("butler", &S::butler),
                      Field("catGod", &S::catGod),
                      Field("peddler", &S::peddler),
                      Field("newsboy", &S::newsboy),
                      Field("heartAtFood", &S::heartAtFood),
                      Field("heartAtToy", &S::heartAtToy),
                      Field("goldPocket", &S::goldPocket),
                      Field("gemPocket", &S::gemPocket),
                      Field("maxMoney", &S::maxMoney),
                      Field("startMoney", &S::startMoney),
                      Field("sickPeriodSec", &S::sickPeriodSec),
                      Field("eventPeriodSec", &S::eventPeriodSec),
                      Field("memoPeriodSec", &S::memoPeriodSec),
                      Field("startCatz", &S::startCatz),
                      Field("cashOncePurchasez", &S::cashOncePurchasez),
                      Field("cashLoopPurchasez", &S::cashLoopPurchasez),
                      Field("startItemz", &S::startItemz)};
  }
};

}  // namespace lm
