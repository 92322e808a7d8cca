#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/FieldList.h"
#include "data/LocalePreserveKey.h"
#include "state/HallInfo.h"
#include "state/HouseInfo.h"
#include "state/InvenInfo.h"
#include "state/LobbyInfo.h"
#include "state/MoneyInfo.h"
#include "state/OfficeInfo.h"
#include "state/ShopInfo.h"

namespace lm {

struct MoneyData;
struct ItemAmountData;
struct LevelUpData;

// The player's whole progress, saved whole as one JSON text under "Account" after every change.
//
// The queries answer what the player may do; screens enable buttons with them and rules use
// them as preconditions. They read this account, except HasMoney, HasItemz and IsEnableLevelUp,
// which read the process-wide one (Global::account()). Gold and gems are compared as balances
// (stored − MONEY_JAMMER), hearts as stored. A query that looks an entry up by an id that the
// account does not have throws std::runtime_error.
class AccountInfo {
 public:
  bool inCreated = false;       // false until the new-account set-up has run
  std::int64_t createTick = 0;  // local wall-clock ticks of that set-up; origin of the second counter
  MoneyInfo money;
  HouseInfo house;
  OfficeInfo office;
  InvenInfo inven;
  ShopInfo shop;
  HallInfo hall;
  LobbyInfo lobby;

  // Loads, saves and clears the one account of the process.
  class Util {
   public:
    // The process-wide account: loaded from the store on the first call (a new one, saved at
    // once, when the store has none), the same object afterwards. Text that cannot be read is
    // kept aside under "Account.damaged.<UTC time>" and the call throws JsonError; no account
    // is cached then, so the next call tries again.
    static AccountInfo& Load();
    // Makes `account` the process-wide account (a copy of it when it is not that object
    // already), writes its text under "Account" and flushes the store before returning. A store
    // that cannot be written logs it; the account stays in memory.
    static void SaveAccount(const AccountInfo& account);
    // Replaces the saved account with a new default one. An object replaced here or by
    // SaveAccount stays alive, detached, so references to it never dangle.
    static void Clear();
    static bool IsLoaded();
    // Drops the cached account without saving (tests and tools that switch stores).
    static void Unload();
  };

  // Util::SaveAccount(*this).
  void Save() const;

  // The saved text: compact JSON, keys in field order.
  std::string ToJson() const;
  // Indented text (the cloud copy); reads back the same.
  std::string ToIndentedJson() const;
  // A default account filled from `text` (compact or indented; exact key names; missing keys
  // keep their defaults, unknown keys are ignored). Throws JsonError for text that is not an
  // account.
  static AccountInfo FromJson(std::string_view text);

  // ---- Queries ----
  // Process-wide: gem and gold balances and stored hearts each at least the price.
  bool HasMoney(const MoneyData& needMoney) const;
  // Process-wide: the inventory slot of every entry's id holds at least its amount.
  bool HasItemz(const std::vector<ItemAmountData>& needItemz) const;
  // Each of the four counters at least the level-up row's.
  bool HasExp(const CatExpInfo& catExpInfo, const LevelUpData& levelUpData) const;
  // Money, then items, then counters, stopping at the first that falls short.
  bool IsEnableLevelUpAtCatInfo(const CatInfo& catInfo, const LevelUpData& levelUpData) const;
  // Process-wide house: false without a next level-up row.
  bool IsEnableLevelUp(const std::string& id) const;
  bool IsEnableBuyProduct(const ProductInfo& productInfo) const;
  // The shop slot of product `id`.
  bool IsEnableBuyAtShop(const std::string& id) const;
  // Started, and its duration (minutes) has passed on the game clock.
  bool IsEnableFinishJob(const JobInfo& jobInfo) const;
  // The mileage row at position lobby.curMileageLv exists and its mileage is reached.
  bool IsEnableFinishMileage() const;
  // Whether the achievement may count progress now. Restarts an ended Chain achievement (progress
  // 0, not ended) first; the change is saved with the next save.
  bool IsEnableStartAchieve(int achieveId);
  // Not ended and progress at the target.
  bool IsEnableFinishAchieve(int achieveId) const;
  bool IsEnableReadMemo(const CatInfo& catInfo) const;
  // NONE when the item may be used on the cat now, else the key of the refusal message.
  LocalePreserveKey IsEnableUseAtInven(const std::string& itemId, const CatInfo& catInfo) const;

  static constexpr auto Fields() {
    using S = AccountInfo;
    return std::tuple{Field("inCreated", &S::inCreated), Field("createTick", &S::createTick),
                      Field("money", &S::money),         Field("house", &S::house),
                      Field("office", &S::office),       Field("inven", &S::inven),
                      Field("shop", &S::shop),           Field("hall", &S::hall),
                      Field("lobby", &S::lobby)};
  }
};

}  // namespace lm
