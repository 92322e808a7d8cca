/*
 * Fills a MemoryTables object with a small, fixed set of game data for the rule tests. The helpers
 * turn a few arguments into one row, and Fill puts the rows together and sets the common figures.
 * Rows refer to one another by string id, so renaming an id means changing the rows that use it.
 * Cats come first because the level-up and event rows are generated by looping over them. Row
 * order, start stock and list sizes matter as well, since ModelMgrTest has matching figures
 * written into it.
 */
#include "RuleTables.h"

#include <string>

#include "data/ConstValue.h"

namespace lm::test {
namespace {

// Offset carried by the gem and gold amounts in the start and maximum money; hearts, level-up
// costs and rewards are written without it.
constexpr int J = ConstValue::MONEY_JAMMER;

CatData MakeCat(const std::string& id, int digestive) {
  CatData c;
  c.id = id;
  c.refName = id;
  c.digestive = digestive;
  c.stringGroup.defaultName = "CAT/" + id;
  c.stringGroup.hobbyz = {"HOBBY/a", "HOBBY/b", "HOBBY/c"};
  return c;
}

// Takes gold before gem, while the MoneyData rows in Fill list gem first. Swapping the two still
// compiles, so check the order when adding a step.
LevelUpData MakeStep(const std::string& cat, int lv, int gold, int gem, int heart, int feed) {
  LevelUpData s;
  s.groupId = cat;
  s.lv = lv;
  s.feedCount = feed;
  s.needCurrency.gold = gold;
  s.needCurrency.gem = gem;
  s.needCurrency.heart = heart;
  return s;
}

// An item row that resells for 7 and scores `score` with each of the four cats.
ItemData MakeItem(const std::string& id, ItemType type, ItemUseType use, int useValue, int score,
                  ItemEquipType equip = ItemEquipType::None) {
  // The qualified name picks the MemoryTables helper; unqualified, the name would find this
  // function.
  ItemData it = MemoryTables::MakeItem(id, type, use, equip);
  it.useValue = useValue;
  it.resellable = 1;
  it.resellPrice = 7;
  // One score per cat, so the count has to follow the number of cats in Fill.
  it.feedbackz.assign(4, ItemFeedback{score, "FB/" + id});
  return it;
}

CatStateData MakeState(CatStateType id, int prob) {
  CatStateData s;
  s.id = id;
  s.durationMin = 60;
  s.durationMax = 120;
  s.prob = prob;
  return s;
}

EventData MakeEvent(int id, const std::string& cat, EventType type) {
  EventData e;
  e.id = id;
  e.catId = cat;
  e.type = type;
  e.unlockCatLv = 1;
  e.choisez = {EventChoiseData{"T/a", "P/a", 5}, EventChoiseData{"T/b", "P/b", 10}};
  return e;
}

MemoData MakeMemo(int id, const std::string& cat, int priority) {
  MemoData m;
  m.id = id;
  m.type = MemoType::NormalMemo;
  m.catGroupId = cat;
  m.priority = priority;
  return m;
}

// The parameter order differs from MemoryTables::MakeAchieve, which takes target and count before
// the type. An empty cat id means that the row is not tied to one cat.
AchieveData MakeAchieve(int id, AchieveType type, AchieveTargetType target, const std::string& cat, int count) {
  AchieveData a = MemoryTables::MakeAchieve(id, target, count, type);
  a.targetCatId = cat;
  a.rewardGold = 10;
  return a;
}

}  // namespace

// Expects an empty object: some lists are assigned, but level-ups, products, states and events are
// appended, so a second call on the same tables would double them.
void RuleTables::Fill(MemoryTables& t) {
  using Slot = ProductSlotType;
  t.cats = {MakeCat("Cat_1", 600), MakeCat("Cat_2", 600), MakeCat("Cat_4", 600), MakeCat("Cat_5", 600)};
  // Three steps for each of four cats give 12 rows. Step 2 is the one that also asks for gems,
  // hearts and feedings, here 5, 10 and 2.
  for (const CatData& c : t.cats) {
    t.levelUps.push_back(MakeStep(c.id, 1, 100, 0, 0, 0));
    t.levelUps.push_back(MakeStep(c.id, 2, 200, 5, 10, 2));
    t.levelUps.push_back(MakeStep(c.id, 3, 300, 0, 0, 0));
  }

  // ModelMgrTest removes the first row as Food_A and expects Food_B to follow, so these two must
  // stay in front.
  t.items = {MakeItem("Food_A", ItemType::Food, ItemUseType::Food, 30, 50),
             MakeItem("Food_B", ItemType::Food, ItemUseType::Food, 30, 70),
             MakeItem("Food_C", ItemType::Food, ItemUseType::Food, 30, 60),
             MakeItem("Food_D", ItemType::Food, ItemUseType::Food, 30, 40),
             MakeItem("Toy_1", ItemType::Consumable, ItemUseType::Toy, 5, 10),
             MakeItem("Heal_1", ItemType::Consumable, ItemUseType::Heal, 0, 10),
             MakeItem("Rename_1", ItemType::Consumable, ItemUseType::Rename, 0, 10),
             MakeItem("Gold_1", ItemType::Consumable, ItemUseType::GetGold, 0, 10),
             MakeItem("Gem_1", ItemType::Consumable, ItemUseType::GetGem, 0, 10),
             MakeItem("Misc_1", ItemType::Miscellaneous, ItemUseType::None, 0, 10)};
  // The slot number doubles as the enum value, so Fur_3 fits equip slot 3. Renumbering
  // ItemEquipType would move the furniture to other slots.
  for (int slot = 1; slot <= 12; ++slot)
    t.items.push_back(MakeItem("Fur_" + std::to_string(slot), ItemType::Furniture, ItemUseType::None, 0, 100,
                               static_cast<ItemEquipType>(slot)));
  // A further wallpaper with a score of 30 against the 100 of the Fur_ rows, so swapping furniture
  // can change a score.
  t.items.push_back(MakeItem("Wall_2", ItemType::Furniture, ItemUseType::None, 0, 30, ItemEquipType::Wallpaper));

  const char* shopItems[] = {"Food_A", "Food_B", "Food_C", "Food_D", "Toy_1",
                             "Heal_1", "Rename_1", "Gold_1", "Gem_1", "Misc_1"};
  // The prefix keeps product ids unique where the shop and the peddler sell the same item: Food_B
  // is sold as P_Food_B and as D_Food_B.
  for (const char* it : shopItems)
    t.products.push_back(MemoryTables::MakeProduct(std::string("P_") + it, it, Slot::None, 50));
  t.products.push_back(MemoryTables::MakeProduct("P_Fur_1", "Fur_1", Slot::None, 500));
  t.products.push_back(MemoryTables::MakeProduct("P_Fur_2", "Fur_2", Slot::None, 500, 3));
  for (int slot = 3; slot <= 7; ++slot)
    t.products.push_back(MemoryTables::MakeProduct("D_Fur_" + std::to_string(slot), "Fur_" + std::to_string(slot),
                                                   Slot::PeddlerEquip, 400));
  t.products.push_back(MemoryTables::MakeProduct("D_Food_B", "Food_B", Slot::PeddlerFood, 40));
  t.products.push_back(MemoryTables::MakeProduct("D_Heal_1", "Heal_1", Slot::PeddlerHeal, 40));
  for (const char* it : {"Toy_1", "Gold_1", "Gem_1"})
    t.products.push_back(MemoryTables::MakeProduct(std::string("D_") + it, it, Slot::PeddlerConsume, 40));

  t.jobs = {JobData{1, 1, "job1", "JOB/1", 100, 2, 10}, JobData{2, 3, "job2", "JOB/2", 300, 60, 20}};

  // States 1 to 4 get weight 0, which a weighted pick passes over. States 5 to 13 weigh 1 each, so
  // such a pick gives each of the nine the same chance.
  for (int s = 1; s <= 4; ++s) t.catStates.push_back(MakeState(static_cast<CatStateType>(s), 0));
  for (int s = 5; s <= 13; ++s) t.catStates.push_back(MakeState(static_cast<CatStateType>(s), 1));

  t.memos = {MakeMemo(1, "Cat_1", 2), MakeMemo(2, "Cat_1", 1), MakeMemo(3, "Cat_1", 1), MakeMemo(10, "Cat_2", 1)};
  // Index 1 is the memo with id 2. It shares priority 1 with memo 3, so the room grade is what
  // sets the two apart.
  t.memos[1].roomGrade = 3;

  // Two ids are used per cat, so Cat_1 gets 100 and 101 and Cat_5, the last, gets 106 and 107.
  int id = 100;
  for (const CatData& c : t.cats) {
    t.events.push_back(MakeEvent(id++, c.id, EventType::Talk));
    t.events.push_back(MakeEvent(id++, c.id, EventType::Walk));
  }

  t.mileages = {MileageData{1, 100, "Fur_8"}, MileageData{2, 150, "Fur_9"}};

  t.achieves = {MakeAchieve(1, AchieveType::Once, AchieveTargetType::C_FeedCount, "", 3),
                MakeAchieve(2, AchieveType::Once, AchieveTargetType::C_FeedCount, "Cat_2", 3),
                MakeAchieve(3, AchieveType::Once, AchieveTargetType::C_HealCount, "", 5),
                MakeAchieve(4, AchieveType::Once, AchieveTargetType::C_HealCount, "Cat_1", 5),
                MakeAchieve(5, AchieveType::Chain, AchieveTargetType::G_GainGold, "", 100),
                MakeAchieve(6, AchieveType::Once, AchieveTargetType::C_GainMemoCount, "", 10),
                MakeAchieve(7, AchieveType::Once, AchieveTargetType::C_UnlockCount, "", 10),
                MakeAchieve(8, AchieveType::Once, AchieveTargetType::C_LevelUpCount, "", 10)};

  // The shop period is 60 house periods, so a jump of 3600 s makes both refreshes due in the same
  // update.
  t.common.shopRefreshSec = 3600;
  t.common.shopRefreshGold = 100;
  t.common.houseRefreshSec = 60;
  t.common.enableHungerRateAtFood = 0.8f;
  t.common.butler.speakRefreshMin = 5;
  t.common.catGod = CatGodData{5, MinMaxData{60, 120}, 30};
  t.common.peddler = PeddlerData{5, {720}, 60};
  t.common.newsboy = NewsBoyData{5, 100, 10, 5, {1080}, 60};
  t.common.heartAtFood = HeartPerAction{0.1f, 2};
  t.common.heartAtToy = HeartPerAction{0.5f, 3};
  t.common.goldPocket = MinMaxData{10, 20};
  t.common.gemPocket = MinMaxData{1, 5};
  t.common.maxMoney = MoneyData{J + 100000, J + 1000000, 100000};
  t.common.startMoney = MoneyData{J + 50, J + 1000, 100};
  t.common.sickPeriodSec = MinMaxData{36000, 72000};
  t.common.eventPeriodSec = MinMaxData{600, 1200};
  t.common.memoPeriodSec = MinMaxData{1800, 3600};
  // These ids must exist among the cat and item rows above; the remaining cats begin locked and
  // the remaining items at amount 0.
  t.common.startCatz = {"Cat_1", "Cat_2"};
  t.common.startItemz = {ItemAmountData{"Food_A", 5}, ItemAmountData{"Toy_1", 2}};
}

}  // namespace lm::test
