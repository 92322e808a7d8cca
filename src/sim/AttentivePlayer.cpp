/*
 * Plays the account by fixed rules, as a player who looks after everything within reach. PlayRound
 * reads the state through Global::account(), acts through the ModelMgr it was given and returns
 * the number of actions taken. Within a round, care and level-ups come before shopping, and the
 * reserve computed between them limits what Wants lets Buy spend. Furniture and jobs close the
 * round. The list of cats played with lasts over several rounds until BeginVisit clears it.
 */
#include "sim/AttentivePlayer.h"

#include <algorithm>

#include "core/Global.h"
#include "data/ConstValue.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"

namespace lm {
namespace {

using Ext = LoadableDataExtension;

// Bounds one call of Feed. PlayRound cares for the cats twice, so a cat can get up to eight meals
// in a round.
constexpr int kMealsPerRound = 4;
constexpr float kFeedBelow = 60.0f;  // fullness under which a cat gets another meal
constexpr int kHeartsKeptForJobs = 60;
// What a grown house keeps above the reserve when it buys a piece only to have it.
constexpr long long kCollectorGoldCushion = 10'000;
constexpr long long kCollectorGemCushion = 50;

AccountInfo& Account() { return Global::account(); }

// These tests are handed by pointer to UsableOf and OwnedOf, so their signatures must stay alike.
bool IsFood(const ItemData& item) { return item.useType == ItemUseType::Food; }
bool IsHeal(const ItemData& item) { return item.useType == ItemUseType::Heal; }
bool IsToy(const ItemData& item) { return item.useType == ItemUseType::Toy; }
bool IsPouch(const ItemData& item) {
  return item.useType == ItemUseType::GetGold || item.useType == ItemUseType::GetGem;
}

// An item without feedback from the cat scores 0, the same as an empty room slot in FurnitureGain.
int ScoreOf(const CatInfo& cat, const std::string& itemId) {
  const ItemFeedback* fb = cat.GetFeedbackData(itemId);
  return fb ? fb->score : 0;
}

// The account answers with the key of an objection; NONE means the item may be used.
bool IsUsable(const std::string& itemId, const CatInfo& cat) {
  return Account().IsEnableUseAtInven(itemId, cat) == LocalePreserveKey::NONE;
}

// The first owned item of a kind that may be used on the cat now; "" for none.
std::string UsableOf(bool (*match)(const ItemData&), const CatInfo& cat) {
  for (const ItemSlotInfo* slot : Account().inven.GetHavedItemz())
    if (slot->data && match(*slot->data) && IsUsable(slot->id, cat)) return slot->id;
  return {};
}

}  // namespace

AttentivePlayer::AttentivePlayer(ModelMgr& model, NoteSink notes) : m_model(model), m_notes(std::move(notes)) {}

void AttentivePlayer::BeginVisit() { m_playedThisVisit.clear(); }

int AttentivePlayer::PlayRound() {
  // C++ does not fix which operand of + runs first, so neither call may depend on the other having
  // run. The same holds for Furnish and RunJobs below.
  int n = CollectRewards() + UsePouches();
  for (CatInfo* cat : Account().house.GetLiveCatz()) n += CareFor(*cat);
  n += LevelUpAndUnlock();
  // Has to follow the level-ups, which change both the money and the next steps, and precede Buy,
  // whose tests read the reserve.
  ComputeReserve();
  n += Buy(Account().shop.productz, true);
  if (Account().lobby.isPedderOpened) n += Buy(Account().lobby.peddlerProductz, false);
  // What was just bought may serve a cat that waited for it.
  for (CatInfo* cat : Account().house.GetLiveCatz()) n += CareFor(*cat);
  return n + Furnish() + RunJobs();
}

void AttentivePlayer::Tell(Note::Kind kind, const std::string& id, int value) const {
  if (m_notes) m_notes(Note{kind, id, value});
}

void AttentivePlayer::CountSpent(long long goldBefore, long long gemsBefore) {
  const MoneyInfo& money = Account().money;
  // Spending is the drop in balance across a call, so nothing needs to know the price. From 500 to
  // 380 adds 120; a balance that rose adds 0 instead of lowering the total.
  m_spent.gold += std::max(0LL, goldBefore - money.goldBalance());
  m_spent.gems += std::max(0LL, gemsBefore - money.gemBalance());
}

int AttentivePlayer::CollectRewards() {
  AccountInfo& account = Account();
  int n = 0;
  for (int i = 0; i < static_cast<int>(account.office.jobz.size()); ++i) {
    const JobInfo& job = account.office.jobz[static_cast<std::size_t>(i)];
    if (!account.IsEnableFinishJob(job)) continue;
    // Copied before FinishJob, because `job` refers into the list that the call works on and the
    // note needs the finished job's id.
    const int id = job.id;
    m_model.FinishJob(i);
    Tell(Note::Kind::JobDone, std::to_string(id), 0);
    ++n;
  }
  for (const AchieveData& row : Global::data().achievez()) {
    if (!account.IsEnableFinishAchieve(row.id)) continue;
    m_model.FinishAchieve(row.id);
    Tell(Note::Kind::Achievement, std::to_string(row.id), 0);
    ++n;
  }
  // Several steps can be due at once. The step is read before FinishMileage moves it on; it
  // indexes the table from 0 while the note counts from 1, so row 2 is told as 3.
  while (account.lobby.isCatGodOpened && account.IsEnableFinishMileage()) {
    const int step = account.lobby.curMileageLv;
    m_model.FinishMileage();
    Tell(Note::Kind::Mileage, Global::data().mileagez()[static_cast<std::size_t>(step)].itemId, step + 1);
    ++n;
  }
  return n;
}

int AttentivePlayer::UsePouches() {
  // UseItem needs a cat even for a pouch, so the first living one serves, and without one the
  // pouches wait.
  std::vector<CatInfo*> living = Account().house.GetLiveCatz();
  if (living.empty()) return 0;
  int n = 0;
  std::string pouch;
  // The pouch is looked up anew each time, as the last use may have emptied its slot. The cap of
  // 20 ends the loop even if a usable pouch keeps turning up.
  while (n < 20 && !(pouch = UsableOf(IsPouch, *living.front())).empty()) {
    m_model.UseItem(living.front()->id, pouch);
    ++n;
  }
  return n;
}

// Healing goes first, and each later step reads the cat's state again, because the calls before it
// may have changed it.
int AttentivePlayer::CareFor(CatInfo& cat) {
  int n = 0;
  if (cat.state.type() == CatStateType::Sick) {
    const std::string heal = UsableOf(IsHeal, cat);
    if (!heal.empty()) {
      m_model.UseItem(cat.id, heal);
      ++n;
    }
  }
  if (cat.state.isEvent()) {
    // The answer that pays the most hearts.
    int best = 0;
    // Ties keep the earlier answer: rewards 5, 8, 8 choose index 1. An event missing from the
    // table is answered with index 0.
    if (const EventData* event = Ext::First(Global::data().eventz(), cat.state.eventId)) {
      for (std::size_t i = 1; i < event->choisez.size(); ++i)
        if (event->choisez[i].reward > event->choisez[static_cast<std::size_t>(best)].reward) best = static_cast<int>(i);
    }
    // Kept for the note, since PlayEvent may clear it from the cat's state; memoId below is kept
    // for the same reason.
    const int eventId = cat.state.eventId;
    m_model.PlayEvent(cat.id, best);
    Tell(Note::Kind::Event, cat.id, eventId);
    ++n;
  }
  if (Account().IsEnableReadMemo(cat)) {
    const int memoId = cat.memory.memoId;
    m_model.ReadMemo(cat.id);
    Tell(Note::Kind::Memo, cat.id, memoId);
    ++n;
  }
  n += Feed(cat);
  const bool played = std::find(m_playedThisVisit.begin(), m_playedThisVisit.end(), cat.id) != m_playedThisVisit.end();
  const std::string toy = played ? std::string() : UsableOf(IsToy, cat);
  // hunger() is a fullness, so a higher value means a better-fed cat. Feed runs before this and
  // can lift a cat over the 40 needed for play.
  if (!toy.empty() && cat.hunger() > 40.0f) {
    m_model.UseItem(cat.id, toy);
    m_playedThisVisit.push_back(cat.id);
    ++n;
  }
  return n;
}

std::string AttentivePlayer::BestFoodFor(const CatInfo& cat) const {
  std::string best;
  // Below 0, so that a food the cat has no opinion on can still be chosen; one scored -1 or lower
  // is not. Among equal scores the first in the inventory wins.
  int bestScore = -1;
  for (const ItemSlotInfo* slot : Account().inven.GetHavedItemz()) {
    if (!slot->data || !IsFood(*slot->data) || !IsUsable(slot->id, cat)) continue;
    const int score = ScoreOf(cat, slot->id);
    if (score > bestScore) {
      bestScore = score;
      best = slot->id;
    }
  }
  return best;
}

int AttentivePlayer::Feed(CatInfo& cat) {
  int n = 0;
  // State and fullness are tested again after each meal, and the best food is sought again because
  // the last one may be used up.
  while (n < kMealsPerRound && (cat.state.type() == CatStateType::Hungry || cat.hunger() < kFeedBelow)) {
    const std::string food = BestFoodFor(cat);
    if (food.empty()) break;
    m_model.UseItem(cat.id, food);
    ++n;
  }
  return n;
}

int AttentivePlayer::LevelUpAndUnlock() {
  AccountInfo& account = Account();
  int n = 0;
  for (CatInfo& cat : account.house.catz) {
    // A cat may climb several levels in one round while the account allows it.
    while (account.IsEnableLevelUp(cat.id)) {
      // Read before LevelUp raises the level. `cat` refers to the entry itself, so the note below
      // carries the new level.
      const bool unlock = cat.level == 0;
      const long long gold = account.money.goldBalance();
      const long long gems = account.money.gemBalance();
      m_model.LevelUp(cat.id);
      CountSpent(gold, gems);
      Tell(unlock ? Note::Kind::Unlock : Note::Kind::LevelUp, cat.id, cat.level);
      ++n;
    }
  }
  return n;
}

void AttentivePlayer::ComputeReserve() {
  const AccountInfo& account = Account();
  // Built from zero each round. If the next unlock costs 3000 gold and a cat with enough
  // experience needs 1000 for its level, the gold reserve is 1500 + 1000 = 2500. Gems are reserved
  // in full, and a living cat still short of experience reserves nothing.
  m_goldReserve = 0;
  m_gemReserve = 0;
  bool unlockCounted = false;
  for (const CatInfo& cat : account.house.catz) {
    const LevelUpData* next = cat.GetNextLevelUpData();
    if (!next) continue;
    if (cat.level == 0) {
      // Half of the next unlock: furniture may still be bought on the way to it.
      if (unlockCounted) continue;
      unlockCounted = true;
      m_goldReserve += next->needCurrency.gold / 2;
      m_gemReserve += next->needCurrency.gem;
    } else if (account.HasExp(cat.exp, *next)) {
      m_goldReserve += next->needCurrency.gold;
      m_gemReserve += next->needCurrency.gem;
    }
  }
}

int AttentivePlayer::OwnedOf(bool (*match)(const ItemData&)) const {
  int count = 0;
  for (const ItemSlotInfo* slot : Account().inven.GetHavedItemz())
    if (slot->data && match(*slot->data)) count += slot->amount;
  return count;
}

// Returns what is still missing for the living cats' next levels: needs of 3 and 2 with 4 owned
// give 1. Zero or less means there is enough, so callers test for more than zero.
int AttentivePlayer::NeededMaterial(const std::string& itemId) const {
  int needed = 0;
  for (const CatInfo* cat : Account().house.GetLiveCatz()) {
    const LevelUpData* next = cat->GetNextLevelUpData();
    if (!next) continue;
    for (const ItemAmountData& need : next->needCurrency.itemz)
      if (need.id == itemId) needed += need.amount;
  }
  const ItemSlotInfo* slot = Ext::First(Account().inven.itemz, itemId);
  return needed - (slot ? slot->amount : 0);
}

int AttentivePlayer::FurnitureGain(const ItemData& item, std::string* catId) const {
  // Equip types count from 1 and room slots from 0; an item of type 0 gives -1 and no gain.
  const auto slotIndex = static_cast<int>(item.equipType) - 1;
  if (slotIndex < 0 || slotIndex >= ConstValue::ROOM_EQUIP_COUNT) return 0;
  int bestGain = 0;
  for (const CatInfo* cat : Account().house.GetLiveCatz()) {
    const ItemSlotInfo* current = Account().inven.GetEquipz(cat->id)[static_cast<std::size_t>(slotIndex)];
    // An empty slot counts as 0, so a piece scored 5 gains 5 there and 2 over a piece scored 3. On
    // equal gains the first cat keeps the piece, and catId is written only when some cat gains.
    const int gain = ScoreOf(*cat, item.id) - (current ? ScoreOf(*cat, current->id) : 0);
    if (gain > bestGain) {
      bestGain = gain;
      if (catId) *catId = cat->id;
    }
  }
  return bestGain;
}

bool AttentivePlayer::WantsFurniture(const ItemData& item) const {
  const ItemSlotInfo* slot = Ext::First(Account().inven.itemz, item.id);
  return (!slot || slot->amount == 0) && FurnitureGain(item, nullptr) > 0;
}

bool AttentivePlayer::CollectsFurniture(const ItemData& item, long long goldLeft, long long gemsLeft) const {
  const AccountInfo& account = Account();
  const ItemSlotInfo* slot = Ext::First(account.inven.itemz, item.id);
  // Both amounts are what would remain after the purchase. With a gold reserve of 2500, at least
  // 12,500 gold must be left.
  if ((slot && slot->amount > 0) || goldLeft < m_goldReserve + kCollectorGoldCushion ||
      gemsLeft < m_gemReserve + kCollectorGemCushion)
    return false;
  const std::vector<const CatInfo*> living = account.house.GetLiveCatz();
  // Collecting waits until every cat in the house is living and, below, every room has reached the
  // full star grade.
  if (living.size() != account.house.catz.size()) return false;
  return std::all_of(living.begin(), living.end(),
                     [](const CatInfo* cat) { return cat->roomGrade >= ConstValue::GRADE_STAR_COUNT; });
}

bool AttentivePlayer::Wants(const ProductInfo& product) {
  const AccountInfo& account = Account();
  // Both pointers are tested first because everything after this line reads through them.
  if (!product.data || !product.itemData || !account.IsEnableBuyProduct(product)) return false;
  const ItemData& item = *product.itemData;
  const MoneyData& price = product.data->price;
  const long long gold = account.money.goldBalance() - price.gold;
  const long long gems = account.money.gemBalance() - price.gem;
  const int hearts = account.money.heart() - price.heart;
  const auto living = static_cast<int>(account.house.GetLiveCatz().size());
  if (item.type == ItemType::Furniture) {
    // Applies to both reasons for buying furniture, so neither can take the last hearts needed to
    // start jobs.
    if (hearts < kHeartsKeptForJobs) return false;
    return (WantsFurniture(item) && gold >= m_goldReserve && gems >= m_gemReserve) ||
           CollectsFurniture(item, gold, gems);
  }
  // Essentials may dip into the gold reserve, never into the gems kept for levels.
  if (price.gem > 0 && gems < m_gemReserve) return false;
  // Stock is counted before the purchase: with three living cats, 11 foods still allow one more
  // and 12 do not. Food, heal items and toys are settled here and never reach the material test.
  if (IsFood(item)) return OwnedOf(IsFood) < 4 * living;
  if (IsHeal(item)) return OwnedOf(IsHeal) < 2;
  if (IsToy(item)) return OwnedOf(IsToy) < living;
  if (NeededMaterial(item.id) > 0) return true;
  // Pouches only from a comfortable surplus.
  return IsPouch(item) && gold >= m_goldReserve + 5000 && hearts >= 4 * kHeartsKeptForJobs;
}

int AttentivePlayer::Buy(std::vector<ProductInfo>& products, bool atShop) {
  int n = 0;
  for (int i = 0; i < static_cast<int>(products.size()); ++i) {
    // Asked again for each product, so the money spent and stock gained by the previous purchase
    // already count.
    if (!Wants(products[static_cast<std::size_t>(i)])) continue;
    const long long gold = Account().money.goldBalance();
    const long long gems = Account().money.gemBalance();
    // The index is valid only for the list that the chosen call works on, so `products` and
    // `atShop` must match as they do in PlayRound.
    if (atShop)
      m_model.BuyAtShop(i);
    else
      m_model.BuyAtPeddler(i);
    CountSpent(gold, gems);
    ++n;
  }
  return n;
}

int AttentivePlayer::Furnish() {
  int n = 0;
  // The loop holds a reference into the list, so it relies on EquipItem not adding or removing
  // slots.
  for (ItemSlotInfo& slot : Account().inven.itemz) {
    // Pieces already standing in a room are left alone here; moving those is up to Rearrange.
    if (slot.amount <= 0 || !slot.equipCatId.empty() || !slot.data || slot.data->type != ItemType::Furniture) continue;
    std::string catId;
    if (FurnitureGain(*slot.data, &catId) <= 0) continue;
    m_model.EquipItem(catId, slot.id);
    ++n;
  }
  return n + Rearrange();
}

// Swaps two rooms' pieces of one kind where both cats like the exchange better in sum: a piece a
// cat loves may have gone to another room before that cat moved in. One swap per kind a round, so
// the rooms read once stay true for the kinds still to come.
int AttentivePlayer::Rearrange() {
  const std::vector<CatInfo*> cats = Account().house.GetLiveCatz();
  // Runs parallel to `cats`: rooms[i] belongs to cats[i], and both are indexed by the same number
  // below.
  std::vector<InvenInfo::Equipz<ItemSlotInfo>> rooms;
  for (const CatInfo* cat : cats) rooms.push_back(Account().inven.GetEquipz(cat->id));
  auto scoreIn = [&](std::size_t cat, const ItemSlotInfo* piece) { return ScoreOf(*cats[cat], piece->id); };
  int n = 0;
  for (std::size_t kind = 0; kind < static_cast<std::size_t>(ConstValue::ROOM_EQUIP_COUNT); ++kind) {
    int bestGain = 0;
    std::size_t bestA = 0;
    std::size_t bestB = 0;
    for (std::size_t a = 0; a < cats.size(); ++a) {
      for (std::size_t b = a + 1; b < cats.size(); ++b) {
        const ItemSlotInfo* pa = rooms[a][kind];
        const ItemSlotInfo* pb = rooms[b][kind];
        // Only two filled slots can be exchanged, and scoreIn reads through the piece without a
        // test.
        if (!pa || !pb) continue;
        // If A would score 5 and B 4 after the exchange, against 2 and 3 now, the gain is 5 + 4 -
        // 2 - 3 = 4.
        const int gain = scoreIn(a, pb) + scoreIn(b, pa) - scoreIn(a, pa) - scoreIn(b, pb);
        // Only a strict gain counts, so an even exchange is not made and two pieces do not swap
        // back and forth round after round.
        if (gain > bestGain) {
          bestGain = gain;
          bestA = a;
          bestB = b;
        }
      }
    }
    if (bestGain == 0) continue;
    // Moving A's piece to B frees B's piece, which then goes to A: both rooms are recomputed.
    const std::string pieceA = rooms[bestA][kind]->id;
    const std::string pieceB = rooms[bestB][kind]->id;
    m_model.EquipItem(cats[bestB]->id, pieceA);
    m_model.EquipItem(cats[bestA]->id, pieceB);
    n += 2;
  }
  return n;
}

int AttentivePlayer::RunJobs() {
  AccountInfo& account = Account();
  int n = 0;
  for (int i = 0; i < static_cast<int>(account.office.jobz.size()); ++i) {
    const JobInfo& job = account.office.jobz[static_cast<std::size_t>(i)];
    // Hearts are read afresh for each slot, so jobs started earlier in the list have first call on
    // them. A start time of 0 marks a job that is not running.
    if (job.startSec != 0 || !job.data || account.money.heart() < job.data->needHeart) continue;
    m_model.StartJob(i);
    ++n;
  }
  return n;
}

}  // namespace lm
