/*
 * Builds in memory the small set of game tables that the rule tests run on. Helper functions fill
 * one row each with shared defaults, and the constructor puts the rows together in a fixed order.
 * Tests rely on that order: they read some rows by index, and the order of the cats also decides
 * the feedback index and the event ids. Through Item, Cat and SetScore a test can then change
 * single rows before it calls the model.
 */
#include "FixtureTables.h"

#include <stdexcept>

#include "data/ConstValue.h"

namespace lm::test {
namespace {

// Added to the first two amounts of maxMoney and startMoney but not to the third; a changed money
// row has to keep that form.
constexpr int J = ConstValue::MONEY_JAMMER;

CatData MakeCat(const std::string& id, int digestive) {
  CatData c;
  c.id = id;
  c.refName = id;
  c.digestive = digestive;
  c.stringGroup.defaultName = "CAT/" + id;
  // Three hobbies hold a cat's hobbyIndex to 0, 1 or 2.
  c.stringGroup.hobbyz = {"HOBBY/a", "HOBBY/b", "HOBBY/c"};
  return c;
}

// The level given is the one the step leads to: the row with 2 is paid when going from level 1 to
// 2.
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

ItemData MakeItem(const std::string& id, ItemType type, ItemUseType use, int useValue, int score,
                  ItemEquipType equip = ItemEquipType::None) {
  ItemData it;
  it.id = id;
  it.type = type;
  it.useType = use;
  it.useValue = useValue;
  it.equipType = equip;
  it.resellable = 1;
  it.resellPrice = 7;
  // One entry for each of the four cats, in the order of the cat table, with the same score until
  // SetScore changes one. A fifth cat would need a fifth entry.
  it.feedbackz.assign(4, ItemFeedback{score, "FB/" + id});
  return it;
}

ProductData MakeProduct(const std::string& id, const std::string& item, ProductSlotType slot, int gold,
                        int appearLv = 1) {
  ProductData p;
  p.id = id;
  p.itemId = item;
  p.slotType = slot;
  p.itemStock = 1;
  p.appearChange = 10;
  p.appearLv = appearLv;
  p.price.gold = gold;
  return p;
}

CatStateData MakeState(CatStateType id, int prob) {
  CatStateData s;
  s.id = id;
  s.durationMin = 60;
  s.durationMax = 120;
  // A relative weight for the draw of the next normal state; 0 takes the row out of it.
  s.prob = prob;
  return s;
}

EventData MakeEvent(int id, const std::string& cat, EventType type) {
  EventData e;
  e.id = id;
  e.catId = cat;
  e.type = type;
  e.unlockCatLv = 1;
  // PlayEvent takes the index of a choice, so selection 0 pays 5 hearts and selection 1 pays 10.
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

// An empty cat id lets the row count for any cat.
AchieveData MakeAchieve(int id, AchieveType type, AchieveTargetType target, const std::string& cat, int count) {
  AchieveData a;
  a.id = id;
  a.type = type;
  a.targetType = target;
  a.targetCatId = cat;
  a.targetCount = count;
  a.rewardGold = 10;
  return a;
}

}  // namespace

FixtureTables::FixtureTables() {
  cats = {MakeCat("Cat_1", 600), MakeCat("Cat_2", 600), MakeCat("Cat_4", 600), MakeCat("Cat_5", 600)};
  // Three rows for each cat in turn, so Cat_1's step to level 2 is levelUps[1], and level 3 is the
  // last.
  for (const CatData& c : cats) {
    levelUps.push_back(MakeStep(c.id, 1, 100, 0, 0, 0));
    levelUps.push_back(MakeStep(c.id, 2, 200, 5, 10, 2));
    levelUps.push_back(MakeStep(c.id, 3, 300, 0, 0, 0));
  }

  // Tests find Food_A in the first account slot and Wall_2 in the last, so new items belong
  // between them.
  items = {MakeItem("Food_A", ItemType::Food, ItemUseType::Food, 30, 50),
           MakeItem("Food_B", ItemType::Food, ItemUseType::Food, 30, 70),
           MakeItem("Food_C", ItemType::Food, ItemUseType::Food, 30, 60),
           MakeItem("Food_D", ItemType::Food, ItemUseType::Food, 30, 40),
           MakeItem("Toy_1", ItemType::Consumable, ItemUseType::Toy, 5, 10),
           MakeItem("Heal_1", ItemType::Consumable, ItemUseType::Heal, 0, 10),
           MakeItem("Rename_1", ItemType::Consumable, ItemUseType::Rename, 0, 10),
           MakeItem("Gold_1", ItemType::Consumable, ItemUseType::GetGold, 0, 10),
           MakeItem("Gem_1", ItemType::Consumable, ItemUseType::GetGem, 0, 10),
           MakeItem("Misc_1", ItemType::Miscellaneous, ItemUseType::None, 0, 10)};
  // The piece number is also its equip type, so Fur_1 to Fur_12 fill twelve different slots
  // without replacing each other.
  for (int slot = 1; slot <= 12; ++slot)
    items.push_back(MakeItem("Fur_" + std::to_string(slot), ItemType::Furniture, ItemUseType::None, 0, 100,
                             static_cast<ItemEquipType>(slot)));
  items.push_back(MakeItem("Wall_2", ItemType::Furniture, ItemUseType::None, 0, 30, ItemEquipType::Wallpaper));

  const char* shopItems[] = {"Food_A", "Food_B", "Food_C", "Food_D", "Toy_1",
                             "Heal_1", "Rename_1", "Gold_1", "Gem_1", "Misc_1"};
  for (const char* it : shopItems) products.push_back(MakeProduct(std::string("P_") + it, it, ProductSlotType::None, 50));
  products.push_back(MakeProduct("P_Fur_1", "Fur_1", ProductSlotType::None, 500));
  products.push_back(MakeProduct("P_Fur_2", "Fur_2", ProductSlotType::None, 500, 3));
  for (int slot = 3; slot <= 7; ++slot)
    products.push_back(MakeProduct("D_Fur_" + std::to_string(slot), "Fur_" + std::to_string(slot),
                                   ProductSlotType::PeddlerEquip, 400));
  products.push_back(MakeProduct("D_Food_B", "Food_B", ProductSlotType::PeddlerFood, 40));
  products.push_back(MakeProduct("D_Heal_1", "Heal_1", ProductSlotType::PeddlerHeal, 40));
  for (const char* it : {"Toy_1", "Gold_1", "Gem_1"})
    products.push_back(MakeProduct(std::string("D_") + it, it, ProductSlotType::PeddlerConsume, 40));

  jobs = {JobData{1, 1, "job1", "JOB/1", 100, 2, 10}, JobData{2, 3, "job2", "JOB/2", 300, 60, 20}};

  // State n must sit at index n - 1, because tests look rows up that way.
  for (int s = 1; s <= 4; ++s) catStates.push_back(MakeState(static_cast<CatStateType>(s), 0));
  for (int s = 5; s <= 13; ++s) catStates.push_back(MakeState(static_cast<CatStateType>(s), 1));

  memos = {MakeMemo(1, "Cat_1", 2), MakeMemo(2, "Cat_1", 1), MakeMemo(3, "Cat_1", 1), MakeMemo(10, "Cat_2", 1)};
  // The tests meet this 3 with a room grade of 2: the table value is one higher than the cat's own
  // grade.
  memos[1].roomGrade = 3;

  // Ids rise in cat order with talk before walk: Cat_1 gets 100 and 101, Cat_4 gets 104 and 105.
  int id = 100;
  for (const CatData& c : cats) {
    events.push_back(MakeEvent(id++, c.id, EventType::Talk));
    events.push_back(MakeEvent(id++, c.id, EventType::Walk));
  }

  mileages = {MileageData{1, 100, "Fur_8"}, MileageData{2, 150, "Fur_9"}};

  achieves = {MakeAchieve(1, AchieveType::Once, AchieveTargetType::C_FeedCount, "", 3),
              MakeAchieve(2, AchieveType::Once, AchieveTargetType::C_FeedCount, "Cat_2", 3),
              MakeAchieve(3, AchieveType::Once, AchieveTargetType::C_HealCount, "", 5),
              MakeAchieve(4, AchieveType::Once, AchieveTargetType::C_HealCount, "Cat_1", 5),
              MakeAchieve(5, AchieveType::Chain, AchieveTargetType::G_GainGold, "", 100),
              MakeAchieve(6, AchieveType::Once, AchieveTargetType::C_GainMemoCount, "", 10),
              MakeAchieve(7, AchieveType::Once, AchieveTargetType::C_UnlockCount, "", 10),
              MakeAchieve(8, AchieveType::Once, AchieveTargetType::C_LevelUpCount, "", 10)};

  common.shopRefreshSec = 3600;
  common.shopRefreshGold = 100;
  common.houseRefreshSec = 60;
  // Food is accepted up to this share of full: at 80.5 of 100 a cat already refuses it.
  common.enableHungerRateAtFood = 0.8f;
  common.butler.speakRefreshMin = 5;
  common.catGod = CatGodData{5, MinMaxData{60, 120}, 30};
  common.peddler = PeddlerData{5, {720}, 60};
  common.newsboy = NewsBoyData{5, 100, 10, 5, {1080}, 60};
  common.heartAtFood = HeartPerAction{0.1f, 2};
  common.heartAtToy = HeartPerAction{0.5f, 3};
  common.goldPocket = MinMaxData{10, 20};
  common.gemPocket = MinMaxData{1, 5};
  common.maxMoney = MoneyData{J + 100000, J + 1000000, 100000};
  common.startMoney = MoneyData{J + 50, J + 1000, 100};
  common.sickPeriodSec = MinMaxData{36000, 72000};
  common.eventPeriodSec = MinMaxData{600, 1200};
  common.memoPeriodSec = MinMaxData{1800, 3600};
  // Cat_4 and Cat_5 are not listed, so they start locked and a test has to open them.
  common.startCatz = {"Cat_1", "Cat_2"};
  common.startItemz = {ItemAmountData{"Food_A", 5}, ItemAmountData{"Toy_1", 2}};
}

// An unknown id throws, so a misspelt one stops the test at once. The reference points into the
// vector and must not be kept across an added row.
ItemData& FixtureTables::Item(const std::string& id) {
  for (ItemData& it : items)
    if (it.id == id) return it;
  throw std::invalid_argument("fixture has no item " + id);
}

CatData& FixtureTables::Cat(const std::string& id) {
  for (CatData& c : cats)
    if (c.id == id) return c;
  throw std::invalid_argument("fixture has no cat " + id);
}

void FixtureTables::SetScore(const std::string& itemId, int catIndex, int score) {
  // The index is checked by at(), so a cat index of 4 throws instead of writing past the four
  // entries.
  Item(itemId).feedbackz.at(static_cast<size_t>(catIndex)).score = score;
}

}  // namespace lm::test
