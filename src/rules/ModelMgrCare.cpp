// Cat care and items: using items on a cat, furniture and the room grade, resale, level-up and
// unlock, names, and the plain inventory gain.

#include <cmath>
#include <string>

#include "core/Global.h"
#include "data/ConstValue.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "rules/SecondMath.h"
#include "state/AccountInfo.h"
#include "state/StateLookup.h"

namespace lm {
namespace {

using Ext = LoadableDataExtension;

// A dainty eater and a big one: their meals fill them less and more.
int MealValue(const CatInfo& cat, int useValue) {
  // A food worth 40 gives Cat_4 25 and Cat_5 90; other cats get the table's value unchanged.
  if (cat.id == "Cat_4") return SecondMath::Add(useValue, -15);
  if (cat.id == "Cat_5") return SecondMath::Add(useValue, 50);
  return useValue;
}

// The reference points into the account's own inventory, so whatever a caller writes to the slot
// changes the account directly.
ItemSlotInfo& SlotOf(AccountInfo& account, const std::string& itemId) {
  return StateLookup::Find(account.inven.itemz, itemId, "item");
}

const ItemData& ItemOf(const ItemSlotInfo& slot) { return StateLookup::Bound(slot.data, "item", slot.id); }

}  // namespace

// ---- Scores and favourites ----

int ModelMgr::ScoreOf(const CatInfo& cat, const std::string& itemId) const {
  // A missing entry is an error here, whereas IsBest and IsWorst take it as a score that is easily
  // passed.
  const ItemFeedback* fb = cat.GetFeedbackData(itemId);
  if (!fb) StateLookup::Fail("item \"" + itemId + "\" has no feedback for cat \"" + cat.id + "\"");
  return fb->score;
}

// An empty `preItemId`, or one without feedback for this cat, counts as beaten. Equal scores do
// not beat: against a stored 3, a score of 3 is false and 4 is true, so the earlier favourite
// stays.
bool ModelMgr::IsBest(const CatInfo& catInfo, const std::string& preItemId, int curScore) const {
  if (preItemId.empty()) return true;
  const ItemFeedback* fb = catInfo.GetFeedbackData(preItemId);
  return !fb || fb->score < curScore;
}

// Mirror of IsBest, also strict: a tie leaves the earlier worst item in place.
bool ModelMgr::IsWorst(const CatInfo& catInfo, const std::string& preItemId, int curScore) const {
  if (preItemId.empty()) return true;
  const ItemFeedback* fb = catInfo.GetFeedbackData(preItemId);
  return !fb || curScore < fb->score;
}

// Fills the best slot first, then the worst, then lets each change separately. Food A with score 3
// becomes best; B with score 5 then takes best and pushes A to worst; C with score 4 changes
// neither.
void ModelMgr::UpdateFavoriteFood(CatInfo& cat, const std::string& itemId, int score) {
  CatFavoriteInfo& fav = cat.favorite;
  if (fav.bestFoodId.empty()) {
    fav.bestFoodId = itemId;
    return;
  }
  const bool better = IsBest(cat, fav.bestFoodId, score);
  if (fav.worstFoodId.empty()) {
    if (better) {
      // The old best has to be copied to worst before the next line overwrites it.
      fav.worstFoodId = fav.bestFoodId;
      fav.bestFoodId = itemId;
    } else if (fav.bestFoodId != itemId) {
      // Reached on a tie or a lower score. The id test in front of it keeps a cat that has eaten
      // only one food from having it as both best and worst.
      fav.worstFoodId = itemId;
    }
    return;
  }
  if (better) fav.bestFoodId = itemId;
  if (IsWorst(cat, fav.worstFoodId, score)) fav.worstFoodId = itemId;
}

// ---- Using items ----

void ModelMgr::UseItem(const std::string& catId, const std::string& itemId) {
  // Every use passes one gate first: unless IsEnableUseAtInven answers NONE, the call ends with
  // nothing changed, saved or posted.
  AccountInfo& account = Global::account();
  CatInfo& cat = StateLookup::Find(account.house.catz, catId, "cat");
  if (account.IsEnableUseAtInven(itemId, cat) != LocalePreserveKey::NONE) return;
  ItemSlotInfo& slot = SlotOf(account, itemId);
  const ItemData& item = ItemOf(slot);
  const CommonTable& common = Global::data().commonTable();
  // Travels with the closing message: the drawn amount for a gold or gem pocket, 0 for the other
  // uses.
  int arg = 0;
  switch (item.useType) {
    case ItemUseType::Food:
      Feed(cat, item);
      break;
    case ItemUseType::Toy:
      // hunger() measures fullness, so playing takes a toy's useValue off where a meal adds a
      // food's.
      cat.setHunger(cat.hunger() - static_cast<float>(item.useValue));
      ChangeHeart(common.heartAtToy.increment, &cat);
      IncAchieveAmmount(AchieveTargetType::C_ToyCount, &cat, 1);
      break;
    case ItemUseType::Heal:
      // A new sickness time is drawn because the old one may have passed while the cat lay sick;
      // it would then fall sick again at the next house refresh.
      cat.state.sickStateNextSec = SecondMath::Add(GetCurSec(), Range(common.sickPeriodSec.min, common.sickPeriodSec.max));
      // Forced, since the cat must leave Sick at once. Fullness is not looked at here: a cat
      // healed at 0 gets a free state now and turns Hungry at the next house refresh.
      SetFreeState(cat, true);
      // Healing names no cat: only heal achievements without a target cat count it.
      IncAchieveAmmount(AchieveTargetType::C_HealCount, nullptr, 1);
      break;
    case ItemUseType::GetGold:
      // The upper bound is excluded: a pocket of 10 to 20 pays 10 to 19.
      arg = Range(common.goldPocket.min, common.goldPocket.max);
      ChangeGold(arg);
      break;
    case ItemUseType::GetGem:
      arg = Range(common.gemPocket.min, common.gemPocket.max);
      ChangeGem(arg);
      break;
    default:  // a rename ticket: the name was stored just before; None: nothing
      break;
  }
  // One piece is spent whatever the use type. This stands after the switch, so a food that makes
  // Feed throw is not used up.
  slot.amount = SecondMath::Add(slot.amount, -1);
  account.Save();
  Global::message().UseItem(itemId, arg);
}

void ModelMgr::Feed(CatInfo& cat, const ItemData& food) {
  // Read before anything changes: it throws for a food the cat has no entry for, and the cat's
  // counters and fullness are then untouched.
  const int score = ScoreOf(cat, food.id);
  EatenFoodInfo* eaten = Ext::First(cat.eatenFoodz, food.id);
  if (!eaten) {
    // The record starts at 0 because the shared increment below counts this first meal too.
    cat.eatenFoodz.push_back(EatenFoodInfo{food.id, 0});
    // Taken from the list again, since push_back may have moved its elements.
    eaten = &cat.eatenFoodz.back();
  }
  cat.exp.feedCount = SecondMath::Add(cat.exp.feedCount, 1);
  eaten->feedCount = SecondMath::Add(eaten->feedCount, 1);
  cat.setHunger(cat.hunger() + static_cast<float>(MealValue(cat, food.useValue)));
  // The house refresh does not lift Hungry, so the meal has to. A sick cat eats but stays sick,
  // and a cat in a free state keeps it.
  if (cat.state.type() == CatStateType::Hungry) SetFreeState(cat, true);

  const HeartPerAction& heart = Global::data().commonTable().heartAtFood;
  // The score's share is truncated toward zero.
  const int bonus = static_cast<int>(ClampToInt(heart.factorPerScore * static_cast<float>(score)));
  ChangeHeart(SecondMath::Add(heart.increment, bonus), &cat);
  IncAchieveAmmount(AchieveTargetType::C_FeedCount, &cat, 1);
  UpdateFavoriteFood(cat, food.id, score);
}

// ---- Furniture ----

void ModelMgr::EquipItem(const std::string& catId, const std::string& itemId) {
  AccountInfo& account = Global::account();
  ItemSlotInfo& cur = SlotOf(account, itemId);
  const ItemData& item = ItemOf(cur);
  if (item.type != ItemType::Furniture) return;
  CatInfo& cat = StateLookup::Find(account.house.catz, catId, "cat");
  // Looked up before any piece moves, so an item without an entry for this cat throws while the
  // room is still as it was.
  const int score = ScoreOf(cat, itemId);
  // The piece of the same type standing in this room leaves it.
  for (ItemSlotInfo& slot : account.inven.itemz) {
    // A room holds at most one piece per equipType, so the first match ends the search. The match
    // can be the piece being placed, if it already stands here; the assignment after the loop puts
    // it back.
    if (slot.equipCatId == catId && ItemOf(slot).equipType == item.equipType) {
      slot.equipCatId.clear();
      break;
    }
  }
  // A piece from another room moves here; that room keeps its grade until its next change.
  cur.equipCatId = catId;
  if (IsBest(cat, cat.favorite.bestEquipId, score)) cat.favorite.bestEquipId = itemId;
  // Must follow the move, because the grade is summed from the pieces the inventory lists for this
  // room.
  RefreshRoomGrade(cat);
  account.Save();
  Global::message().RefreshRoomAll();
}

void ModelMgr::TakeoffItem(const std::string& itemId) {
  AccountInfo& account = Global::account();
  ItemSlotInfo& slot = SlotOf(account, itemId);
  if (ItemOf(slot).type != ItemType::Furniture) return;
  // A copy, not a reference: the next line empties the field, and the room is still needed as a
  // fallback below.
  const std::string stoodIn = slot.equipCatId;
  slot.equipCatId.clear();
  // The grade of the room on screen; without a screen, the room the piece stood in.
  std::string roomCatId = screens() ? screens()->CurRoomCatId() : std::string();
  if (roomCatId.empty()) roomCatId = stoodIn;
  // With neither a room on screen nor a former room, no grade is computed, but the account is
  // still saved.
  if (!roomCatId.empty()) RefreshRoomGrade(StateLookup::Find(account.house.catz, roomCatId, "cat"));
  account.Save();
  Global::message().RefreshRoomAll();
}

void ModelMgr::RefreshRoomGrade(CatInfo& cat) {
  // Grade = sum of scores * stars / places / top score, rounded down. With 5 stars, 4 places and a
  // top score of 10, pieces scoring 10, 10 and 5 give 25 * 5 / 4 / 10 = 3.125, so grade 3.
  long long sum = 0;
  for (const ItemSlotInfo* piece : Global::account().inven.GetEquipz(cat.id))
    if (piece) sum += ScoreOf(cat, piece->id);
  // Empty slots count 0 but still divide: five stars need a top piece of every type.
  const float grade = static_cast<float>(sum) * static_cast<float>(ConstValue::GRADE_STAR_COUNT) /
                      static_cast<float>(ConstValue::ROOM_EQUIP_COUNT) / ConstValue::GRADE_MAX;
  cat.roomGrade = static_cast<int>(std::floor(ClampToInt(grade)));
}

float ModelMgr::ClampToInt(float v) {
  // Kept below the int maximum on purpose: 2147483647 has no exact float and would round up to
  // 2147483648, which no longer fits an int.
  constexpr float kLimit = 2.0e9f;
  // NaN fails both comparisons below and would pass through unclamped, so it is caught first.
  if (std::isnan(v)) return 0.0f;
  return v < -kLimit ? -kLimit : (v > kLimit ? kLimit : v);
}

void ModelMgr::ResellItem(const std::string& itemId) {
  AccountInfo& account = Global::account();
  ItemSlotInfo& slot = SlotOf(account, itemId);
  ChangeGold(ItemOf(slot).resellPrice);
  // A placed piece keeps its room: bought back, it stands there again.
  const int before = slot.amount;
  slot.amount = SecondMath::Add(slot.amount, -1);
  Internal_FollowPlacedPiece(slot, before);
  account.Save();
  Global::message().RefreshRoomAll();
}

// ---- Level-up and unlock ----

void ModelMgr::LevelUp(const std::string& catId) {
  AccountInfo& account = Global::account();
  CatInfo& cat = StateLookup::Find(account.house.catz, catId, "cat");
  // A ready memo is dropped even when the level-up then does not happen.
  cat.memory.memoId = 0;
  cat.memory.state = CatMemoryState::Wait;
  const LevelUpData* next = cat.GetNextLevelUpData();
  // This return neither saves nor posts, so the dropped memo is stored with the next save.
  if (!next || !account.IsEnableLevelUpAtCatInfo(cat, *next)) return;

  // `next` was fetched before the level rises, so the cost paid below is that of the step just
  // taken.
  cat.level = SecondMath::Add(cat.level, 1);
  const CurrencyData& cost = next->needCurrency;
  ChangeGem(SecondMath::Negate(cost.gem));
  ChangeGold(SecondMath::Negate(cost.gold));
  ChangeHeart(SecondMath::Negate(cost.heart), nullptr);
  // The experience counters return to their defaults, so they count per level.
  cat.exp = CatExpInfo{};
  for (const ItemAmountData& need : cost.itemz) {
    ItemSlotInfo& slot = SlotOf(account, need.id);
    // Widened to 64 bits before the minus, because the lowest int has no positive counterpart.
    slot.amount = SecondMath::Add(slot.amount, -static_cast<std::int64_t>(need.amount));
  }
  const int now = GetCurSec();
  // Level 1 means the cat was just unlocked. Internel_InitCat sets its memo, event and sickness
  // times, so this branch leaves before the memo line below.
  if (cat.level == 1) {
    Internel_InitCat(now, cat);
    IncAchieveAmmount(AchieveTargetType::C_UnlockCount, &cat, 1);
    account.Save();
    Global::message().RefreshLobby();
    return;
  }
  // Due at once: the next house refresh looks for a memo, which may be one that the new level has
  // opened.
  cat.memory.memoNextSec = now;
  IncAchieveAmmount(AchieveTargetType::C_LevelUpCount, &cat, 1);
  account.Save();
  Global::message().RefreshRoomAll();
}

// ---- Names and the inventory ----

void ModelMgr::ChangeCatName(const std::string& catId, const std::string& name) {
  // Posts no message itself; for a rename ticket, the UseItem call that follows spends it and
  // notifies.
  AccountInfo& account = Global::account();
  StateLookup::Find(account.house.catz, catId, "cat").name = name;
  account.Save();
}

void ModelMgr::ChangePlayerName(const std::string& name) {
  AccountInfo& account = Global::account();
  account.hall.playerName = name;
  account.Save();
  Global::message().RefreshLobby();
}

void ModelMgr::GainItem(const std::string& itemId, int itemAmount) {
  if (itemAmount == 0 || itemId.empty()) return;
  ItemSlotInfo& slot = SlotOf(Global::account(), itemId);
  const int before = slot.amount;
  slot.amount = SecondMath::Add(slot.amount, itemAmount);
  Internal_FollowPlacedPiece(slot, before);
}

// A piece that keeps its room leaves it when its last one is sold and stands there again when one
// is bought back; the grade of that room follows at once, so it always matches the room shown.
void ModelMgr::Internal_FollowPlacedPiece(const ItemSlotInfo& slot, int amountBefore) {
  if (slot.equipCatId.empty() || (amountBefore > 0) == (slot.amount > 0)) return;
  if (!slot.data || slot.data->type != ItemType::Furniture) return;
  if (CatInfo* cat = Ext::First(Global::account().house.catz, slot.equipCatId)) RefreshRoomGrade(*cat);
}

}  // namespace lm
