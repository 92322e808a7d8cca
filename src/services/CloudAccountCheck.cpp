/*
 * Parses a cloud text into an account, or turns it down with a reason. Read checks the size,
 * parses the text and passes the account to Problem, which returns the first complaint it meets
 * and asks CatProblem about the cats one by one. An empty string stands for "no problem"
 * throughout, so the helpers chain easily and Read hands the account out exactly when the reason
 * came back empty. Values are not corrected here.
 */
#include "services/CloudAccountCheck.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "data/ConstValue.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"

namespace lm {
namespace {

using Ext = LoadableDataExtension;

// "" when lo <= value <= hi, else the complaint about `what`.
std::string OutOfRange(const std::string& what, std::int64_t value, std::int64_t lo, std::int64_t hi) {
  if (value >= lo && value <= hi) return {};
  return what + " is " + std::to_string(value) + ", outside " + std::to_string(lo) + " … " + std::to_string(hi);
}

// "" when the name fits the name field, else the complaint about `what`.
std::string TooLong(const std::string& what, const std::string& name) {
  // The limit counts bytes, not characters: a character stored in three bytes uses up three of
  // them.
  const auto max = static_cast<std::size_t>(ConstValue::NAME_LENGTH_MAX);
  if (name.size() <= max) return {};
  return what + " has " + std::to_string(name.size()) + " bytes, more than the " + std::to_string(max) +
         " a name may have";
}

// The first non-empty text of the list, or "".
std::string FirstOf(std::initializer_list<std::string> problems) {
  // The checks in the list have all run by now; their order decides which complaint is reported.
  for (const std::string& p : problems)
    if (!p.empty()) return p;
  return {};
}

}  // namespace

CloudAccountCheck::Result CloudAccountCheck::Read(std::string_view text, const ILoader& tables) {
  Result r;
  // Tested before parsing, so an oversized text costs no parse. The limit is 4 * 1,048,576 =
  // 4,194,304 bytes, and a text of just that size still goes on.
  if (text.size() > kMaxTextBytes) {
    r.why = "the text has " + std::to_string(text.size()) + " bytes, more than an account may have";
    return r;
  }
  // Problem runs inside the try as well, so an exception from the checks also becomes a reason.
  // The account is stored last and stays unset on such a path.
  try {
    AccountInfo account = AccountInfo::FromJson(text);
    r.why = Problem(account, tables);
    if (r.why.empty()) r.account = std::move(account);
  } catch (const std::exception& e) {
    r.why = std::string("the text is not an account: ") + e.what();
  }
  return r;
}

std::string CloudAccountCheck::Problem(const AccountInfo& account, const ILoader& tables) {
  if (!account.inCreated) return "the account was never set up";
  // CloudDataMgr takes the first cat of an accepted account without testing for one, so this
  // refusal must stay.
  if (account.house.catz.empty()) return "the account has no cat";
  const MoneyData& max = tables.commonTable().maxMoney;
  // Gold and gems must stay MONEY_JAMMER below the table's maximum: with a maximum of 1000 and a
  // jammer of 10, 990 passes and 991 does not. Hearts may reach their full maximum.
  const std::int64_t jammer = ConstValue::MONEY_JAMMER;
  const MoneyInfo& money = account.money;
  if (std::string p = TooLong("the player's name", account.hall.playerName); !p.empty()) return p;
  if (std::string p = FirstOf({OutOfRange("the gold", money.goldBalance(), 0, max.gold - jammer),
                               OutOfRange("the gems", money.gemBalance(), 0, max.gem - jammer),
                               OutOfRange("the hearts", money.heart(), 0, max.heart)});
      !p.empty())
    return p;
  if (const std::size_t n = account.shop.grantedTransactionz.size(); n > ShopInfo::kGrantedKept)
    return "the list of granted purchases has " + std::to_string(n) + " ids, more than the " +
           std::to_string(ShopInfo::kGrantedKept) + " an account keeps";
  // An amount of zero is accepted; a slot may stay in the list with nothing in it.
  for (const ItemSlotInfo& slot : account.inven.itemz)
    if (slot.amount < 0) return "item " + slot.id + " has the amount " + std::to_string(slot.amount);
  for (const CatInfo& cat : account.house.catz)
    if (std::string p = CatProblem(cat, tables); !p.empty()) return "cat " + cat.id + ": " + p;
  return {};
}

std::string CloudAccountCheck::CatProblem(const CatInfo& cat, const ILoader& tables) {
  const CatData* row = Ext::First(tables.cat(), cat.id);
  if (!row) return "no such cat in the cat table";
  // Starting at 1 lets a cat without level-up steps have level 0 or 1. With steps to levels 2, 3
  // and 4 the highest accepted level is 4.
  int maxLevel = 1;
  for (const LevelUpData* step : Ext::Where(tables.levelUp(), cat.id)) maxLevel = std::max(maxLevel, step->lv);
  // Signed, so that a cat without hobbies gives 0 - 1 = -1, which is raised to 0 below and leaves
  // index 0 valid. Three hobbies allow 0 to 2.
  const auto hobbies = static_cast<std::int64_t>(row->stringGroup.hobbyz.size());
  const CatExpInfo& exp = cat.exp;
  return FirstOf({TooLong("the name", cat.name), OutOfRange("the level", cat.level, 0, maxLevel),
                  OutOfRange("the hobby index", cat.favorite.hobbyIndex, 0, std::max<std::int64_t>(hobbies - 1, 0)),
                  OutOfRange("the hearts gained", exp.gainHeart, 0, INT32_MAX),
                  OutOfRange("the talk count", exp.talkCount, 0, INT32_MAX),
                  OutOfRange("the walk count", exp.walkCount, 0, INT32_MAX),
                  OutOfRange("the feed count", exp.feedCount, 0, INT32_MAX)});
}

}  // namespace lm
