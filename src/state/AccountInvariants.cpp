/*
 * Checks an account against the data tables and collects one text line for each rule it breaks.
 * Violations builds an InvariantList over the account and tables, then runs its section checks in
 * turn; they append to the shared list through Fail, so one broken rule does not hide those in
 * later sections. An account that is not set up yields a single line and no further checks. Where
 * a check needs a table row, it looks the id up first and skips the dependent tests when the row
 * is absent.
 */
#include "state/AccountInvariants.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/ConstValue.h"
#include "data/Enums.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "data/ValidUtf8.h"
#include "state/AccountInfo.h"

namespace lm {
namespace {

using Ext = LoadableDataExtension;

std::string Piece(const std::string& s) { return s; }
std::string Piece(const char* s) { return s; }
// std::to_string prints six decimals, so a hunger of 12.5 appears as 12.500000.
std::string Piece(float v) { return std::to_string(v); }
// One template covers int, size_t and long long without ambiguous overloads. Scoped enums are not
// integral, so callers cast them to int first.
template <class T>
  requires std::is_integral_v<T>
std::string Piece(T v) {
  return std::to_string(v);
}

// `pattern` with each "{}" replaced by the next argument.
template <class... Args>
std::string Line(std::string_view pattern, const Args&... args) {
  // The extra empty string keeps the array from having zero length when there are no arguments.
  const std::string pieces[] = {Piece(args)..., ""};
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Inserted text is not scanned again, so an id that itself contains braces is printed as it
    // is. Placeholders beyond the last argument stay in the line: with the single argument 2,
    // "house.catz[{}]" becomes "house.catz[2]".
    if (pattern.compare(i, 2, "{}") == 0 && next < sizeof...(Args)) {
      out += pieces[next++];
      // Steps over the closing brace; the loop's own increment steps over the opening one.
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// Holds references to the account and the tables, so both must outlive it. Violations creates one
// for each call, which starts the list empty.
class InvariantList {
 public:
  InvariantList(const AccountInfo& a, const ILoader& d) : account(a), data(d) {}

  template <class... Args>
  void Fail(std::string_view pattern, const Args&... args) {
    out.push_back(Line(pattern, args...));
  }
  template <class List, class K>
  bool Known(const List& rows, const K& id) const {
    return Ext::FirstIndex(rows, id) >= 0;
  }
  // Both bounds are allowed values. The long long parameters let int fields and table sizes be
  // compared without narrowing.
  void Range(const std::string& what, long long value, long long lo, long long hi) {
    if (value < lo || value > hi) Fail("{} {} outside {} … {}", what, value, lo, hi);
  }
  // Empty, or an id of `rows`.
  template <class List>
  void OptionalId(const std::string& what, const std::string& id, const List& rows) {
    if (!id.empty() && !Known(rows, id)) Fail("{} \"{}\" is not in its table", what, id);
  }
  // Empty (the default name), or what the name entry accepts.
  void Name(const std::string& what, const std::string& name) {
    if (name.empty()) return;
    // The limit counts bytes, so a name in a multi-byte script reaches it with fewer characters. A
    // name that is too long is still tested for encoding and control characters.
    if (name.size() > static_cast<std::size_t>(ConstValue::NAME_LENGTH_MAX))
      Fail("{} is {} bytes long", what, name.size());
    if (!ValidUtf8::IsValid(name)) Fail("{} is not well-formed UTF-8", what);
    for (std::size_t i = 0; i < name.size(); ++i) {
      const auto c = static_cast<unsigned char>(name[i]);
      // In UTF-8 the controls U+0080 to U+009F are the byte C2 followed by 80 to 9F. C2 A0, the
      // no-break space, is therefore accepted.
      const bool c1 = c == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xA0;
      // Returning here reports a name once, however many control characters it holds.
      if (c < 0x20 || c == 0x7F || c1) return Fail("{} holds a control character", what);
    }
  }

  void Money();
  void Cats();
  void Cat(const std::string& at, const CatInfo& cat);
  void Inventory();
  void Shop();
  void Jobs();
  void Hall();
  void Lobby();
  void Products(const std::string& at, const std::vector<ProductInfo>& products, std::size_t count);

  const AccountInfo& account;
  const ILoader& data;
  std::vector<std::string> out;
};

void InvariantList::Money() {
  const MoneyData& max = data.commonTable().maxMoney;
  const MoneyInfo& m = account.money;
  // Gold and gems are stored with MONEY_JAMMER added, so that value is a balance of zero and the
  // lower bound. Hearts carry no such offset and start at 0.
  Range("money.m_gold", m.gold(), ConstValue::MONEY_JAMMER, max.gold);
  Range("money.m_gem", m.gem(), ConstValue::MONEY_JAMMER, max.gem);
  Range("money.m_heart", m.heart(), 0, max.heart);
}

void InvariantList::Cats() {
  std::set<std::string> seen;
  for (std::size_t i = 0; i < account.house.catz.size(); ++i) {
    const CatInfo& cat = account.house.catz[i];
    const std::string at = Line("house.catz[{}]", i);
    if (!seen.insert(cat.id).second) Fail("{}: cat \"{}\" twice", at, cat.id);
    if (!Known(data.cat(), cat.id)) {
      Fail("{}: cat \"{}\" is not in the cat table", at, cat.id);
      // Cat indexes the table with the position of this id, so an unknown cat must not reach it.
      continue;
    }
    Cat(at, cat);
  }
}

void InvariantList::Cat(const std::string& at, const CatInfo& cat) {
  const CatData& row = data.cat()[static_cast<std::size_t>(Ext::FirstIndex(data.cat(), cat.id))];
  // Starts at 1, so a cat without level-up rows may still be unlocked. If its highest row has lv
  // 5, levels 0 to 5 pass and 6 is reported.
  int steps = 1;
  for (const LevelUpData& step : data.levelUp())
    if (step.groupId == cat.id) steps = std::max(steps, step.lv);
  Range(at + ".level", cat.level, 0, steps);
  Range(at + ".roomGrade", cat.roomGrade, 0, ConstValue::GRADE_STAR_COUNT);
  // Written as a negated range test because comparisons with NaN are false; this way NaN is
  // reported too.
  if (!(cat.hunger() >= 0 && cat.hunger() <= ConstValue::HUNGER_MAX)) Fail("{}.m_hunger {} outside 0 … 100", at, cat.hunger());
  const auto hobbies = static_cast<long long>(row.stringGroup.hobbyz.size());
  // With three hobbies the index may be 0 to 2. With none, the default index 0 is still accepted.
  Range(at + ".favorite.hobbyIndex", cat.favorite.hobbyIndex, 0, std::max(0LL, hobbies - 1));
  OptionalId(at + ".favorite.bestFoodId", cat.favorite.bestFoodId, data.item());
  OptionalId(at + ".favorite.worstFoodId", cat.favorite.worstFoodId, data.item());
  OptionalId(at + ".favorite.bestEquipId", cat.favorite.bestEquipId, data.item());
  OptionalId(at + ".favorite.bestFriendId", cat.favorite.bestFriendId, data.cat());
  OptionalId(at + ".favorite.worstFriendId", cat.favorite.worstFriendId, data.cat());
  // An empty name marks a stored number that matches no value of the enum.
  if (NameOf(cat.state.type()).empty())
    Fail("{}.state.m_type {} is no state", at, static_cast<int>(cat.state.type()));
  Range(at + ".state.posRandomSeed", cat.state.posRandomSeed, 0, 99);
  // The event id is checked just while the cat waits for an event; in other states a leftover id
  // is ignored. The memo id below is treated the same way.
  if (cat.state.isEvent() && !Known(data.eventz(), cat.state.eventId))
    Fail("{} waits for event {}, which is not in the event table", at, cat.state.eventId);
  if (cat.memory.state == CatMemoryState::Ready && !Known(data.memoz(), cat.memory.memoId))
    Fail("{} has memo {} ready, which is not in the memo table", at, cat.memory.memoId);
  for (const int memo : cat.memory.readMemoz)
    if (!Known(data.memoz(), memo)) Fail("{} has read memo {}, which is not in the memo table", at, memo);
  for (const EatenFoodInfo& food : cat.eatenFoodz) {
    OptionalId(at + ".eatenFoodz", food.foodId, data.item());
    // OptionalId lets an empty id pass, so the empty food id is caught here along with counts
    // below 1.
    if (food.foodId.empty() || food.feedCount < 1) Fail("{} ate \"{}\" {} times", at, food.foodId, food.feedCount);
  }
  Name(at + ".name", cat.name);
}

void InvariantList::Inventory() {
  std::set<std::pair<std::string, int>> placed;  // (cat, furniture slot)
  for (const ItemSlotInfo& slot : account.inven.itemz) {
    const int row = Ext::FirstIndex(data.item(), slot.id);
    if (row < 0) Fail("inven: item \"{}\" is not in the item table", slot.id);
    if (slot.amount < 0) Fail("inven: item \"{}\" amount {}", slot.id, slot.amount);
    // Without a table row the furniture slot is unknown, so the room checks are skipped for that
    // item.
    if (slot.equipCatId.empty() || row < 0) continue;
    if (!Known(account.house.catz, slot.equipCatId))
      Fail("inven: item \"{}\" stands in the room of \"{}\", who is not in the house", slot.id, slot.equipCatId);
    // A placed piece resold to 0 keeps its room (bought back, it stands there again), so an amount
    // of 0 is allowed here; still one piece per slot of a room.
    const int equipType = static_cast<int>(data.item()[static_cast<std::size_t>(row)].equipType);
    if (!placed.insert({slot.equipCatId, equipType}).second)
      Fail("inven: two pieces of slot {} in the room of \"{}\"", equipType, slot.equipCatId);
  }
}

void InvariantList::Products(const std::string& at, const std::vector<ProductInfo>& products, std::size_t count) {
  if (products.size() != count) Fail("{}: {} products, not {}", at, products.size(), count);
  for (const ProductInfo& p : products)
    if (!Known(data.product(), p.id)) Fail("{}: product \"{}\" is not in the product table", at, p.id);
}

void InvariantList::Shop() {
  Products("shop.productz", account.shop.productz, ConstValue::SHOP_PRODUCT_COUNT);
  // -1 is accepted as pointing at no product slot.
  Range("shop.keepIndex", account.shop.keepIndex, -1, ConstValue::SHOP_PRODUCT_COUNT - 1);
}

void InvariantList::Jobs() {
  const auto& jobs = account.office.jobz;
  if (jobs.size() != static_cast<std::size_t>(ConstValue::OFFICE_JOB_COUNT))
    Fail("office.jobz: {} jobs, not {}", jobs.size(), ConstValue::OFFICE_JOB_COUNT);
  for (const JobInfo& job : jobs)
    if (!Known(data.job(), job.id)) Fail("office.jobz: job {} is not in the job table", job.id);
}

void InvariantList::Hall() {
  for (const AchieveInfo& a : account.hall.achievez) {
    const auto* row = Ext::First(data.achievez(), a.id);
    if (!row) {
      Fail("hall.achievez: achievement {} is not in its table", a.id);
      continue;
    }
    // A negative target is treated as 0, which keeps the range from being inverted. With a target
    // of 10, progress of 0 to 10 passes.
    Range(Line("hall.achievez[{}].m_ammount", a.id), a.ammount(), 0, std::max(0, row->targetCount));
  }
  Name("hall.playerName", account.hall.playerName);
}

void InvariantList::Lobby() {
  const LobbyInfo& l = account.lobby;
  const NpcType boy = l.newsboyLastType;
  if (boy != NpcType::None && boy != NpcType::GemBoy && boy != NpcType::GoldBoy && boy != NpcType::HeartBoy)
    Fail("lobby.newsboyLastType {} is no newsboy", static_cast<int>(boy));
  // The number of rows is itself allowed: with 10 rows, level 10 means all steps are done, and
  // IsEnableFinishMileage then answers false.
  Range("lobby.curMileageLv", l.curMileageLv, 0, static_cast<long long>(data.mileagez().size()));
  if (l.elapsedMileage < 0) Fail("lobby.elapsedMileage {} is negative", l.elapsedMileage);
  const std::pair<const char*, const NpcSpeakInfo*> speakers[] = {
      {"butlerSpeak", &l.butlerSpeak}, {"catGodSpeak", &l.catGodSpeak},
      {"peddlerSpeak", &l.peddlerSpeak}, {"newsboySpeak", &l.newsboySpeak}};
  // The table of pointers lets one loop apply the same seed range to the four speakers and name
  // the failing one.
  for (const auto& [name, speak] : speakers) Range(Line("lobby.{}.seed", name), speak->seed, 0, 9999);
  Products("lobby.peddlerProductz", l.peddlerProductz, ConstValue::PEDDLER_SLOTZ.size());
}

}  // namespace

std::vector<std::string> AccountInvariants::Violations(const AccountInfo& account, const ILoader& data) {
  InvariantList list(account, data);
  // A default account would break the fixed shop and job counts, so the section checks would add
  // noise here.
  if (!account.inCreated) {
    list.Fail("the account is not set up");
    return list.out;
  }
  list.Money();
  list.Cats();
  list.Inventory();
  list.Shop();
  list.Jobs();
  list.Hall();
  list.Lobby();
  return list.out;
}

}  // namespace lm
