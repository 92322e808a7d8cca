#pragma once

// A small table set for the wallet, shop, office and lobby rule tests, built in memory. Every
// list is public so that a test can change a row before the account is bound.
//
// Cats: Cat_A, Cat_B (table order). Items: consumables Con_1 … Con_12, one food, one heal,
// furniture Fur_1 … Fur_6 (wallpapers). Shop products: S_Con_i sell Con_i (appearLv 1, S_Con_11
// and S_Con_12 appearLv 3), S_Fur_1 … S_Fur_3 sell Fur_1 … Fur_3. Peddler products: P_Equip_i sell
// Fur_i (i = 1 … 6), P_Food, P_Heal, P_Con_1 … P_Con_4 (P_Con_4 appearLv 2).

#include <string>
#include <vector>

#include "data/ConstValue.h"
#include "data/ILoader.h"

namespace lm::test {

class WalletTables final : public ILoader {
 public:
  static constexpr int J = ConstValue::MONEY_JAMMER;

  WalletTables() {
    cats = {Cat("Cat_A"), Cat("Cat_B")};
    for (int i = 1; i <= 12; ++i) items.push_back(Item("Con_" + std::to_string(i), ItemType::Consumable));
    items.push_back(Item("Food_1", ItemType::Food));
    items.push_back(Item("Heal_1", ItemType::Consumable));
    for (int i = 1; i <= 6; ++i) {
      ItemData fur = Item("Fur_" + std::to_string(i), ItemType::Furniture);
      fur.equipType = ItemEquipType::Wallpaper;
      items.push_back(fur);
    }
    for (int i = 1; i <= 12; ++i)
      products.push_back(Product("S_Con_" + std::to_string(i), "Con_" + std::to_string(i), ProductSlotType::None, i > 10 ? 3 : 1));
    for (int i = 1; i <= 3; ++i)
      products.push_back(Product("S_Fur_" + std::to_string(i), "Fur_" + std::to_string(i), ProductSlotType::None, 1));
    for (int i = 1; i <= 6; ++i)
      products.push_back(Product("P_Equip_" + std::to_string(i), "Fur_" + std::to_string(i), ProductSlotType::PeddlerEquip, 1));
    products.push_back(Product("P_Food", "Food_1", ProductSlotType::PeddlerFood, 1));
    products.push_back(Product("P_Heal", "Heal_1", ProductSlotType::PeddlerHeal, 1));
    for (int i = 1; i <= 4; ++i)
      products.push_back(Product("P_Con_" + std::to_string(i), "Con_" + std::to_string(i), ProductSlotType::PeddlerConsume, i == 4 ? 2 : 1));

    jobs = {Job(1, 1, 10, 50, 5), Job(2, 3, 30, 120, 8), Job(3, 0, 60, 999, 1)};
    mileages = {Mileage(1, 100, "Fur_4"), Mileage(2, 150, "Con_5")};

    common.shopRefreshSec = 3600;
    common.shopRefreshGold = 100;
    common.houseRefreshSec = 600;
    common.maxMoney = {J + 10000, J + 10000, 10000};
    common.startMoney = {J + 50, J + 1000, 20};
    common.butler.speakRefreshMin = 5;
    common.catGod = {7, {60, 120}, 30};
    common.peddler = {9, {720}, 60};
    common.newsboy = {3, 200, 10, 11, {0, 1080, 1410}, 60};
  }

  const std::vector<CatData>& cat() const override { return cats; }
  const std::vector<LevelUpData>& levelUp() const override { return levelUps; }
  const std::vector<ItemData>& item() const override { return items; }
  const std::vector<ProductData>& product() const override { return products; }
  const std::vector<JobData>& job() const override { return jobs; }
  const std::vector<CatStateData>& catState() const override { return catStates; }
  const std::vector<MemoData>& memoz() const override { return memos; }
  const std::vector<EventData>& eventz() const override { return events; }
  const std::vector<MileageData>& mileagez() const override { return mileages; }
  const std::vector<AchieveData>& achievez() const override { return achieves; }
  const std::vector<NpcSpeakData>& npcSpeakz() const override { return npcSpeaks; }
  const std::vector<LocaleData>& localez() const override { return locales; }
  const CommonTable& commonTable() const override { return common; }

  ProductData& ProductRow(const std::string& id) {
    for (ProductData& p : products)
      if (p.id == id) return p;
    throw std::out_of_range("no fixture product " + id);
  }

  // An achievement counting `target` up to `count`, paying nothing unless set afterwards.
  static AchieveData Achieve(int id, AchieveTargetType target, int count, AchieveType type = AchieveType::Once) {
    AchieveData a;
    a.id = id;
    a.type = type;
    a.targetType = target;
    a.targetCount = count;
    return a;
  }

  std::vector<CatData> cats;
  std::vector<LevelUpData> levelUps;
  std::vector<ItemData> items;
  std::vector<ProductData> products;
  std::vector<JobData> jobs;
  std::vector<CatStateData> catStates;
  std::vector<MemoData> memos;
  std::vector<EventData> events;
  std::vector<MileageData> mileages;
  std::vector<AchieveData> achieves;
  std::vector<NpcSpeakData> npcSpeaks;
  std::vector<LocaleData> locales;
  CommonTable common;

 private:
  static CatData Cat(const std::string& id) {
    CatData c;
    c.id = id;
    c.digestive = 100;
    return c;
  }
  static ItemData Item(const std::string& id, ItemType type) {
    ItemData item;
    item.id = id;
    item.type = type;
    item.feedbackz = {{50, ""}, {50, ""}};
    return item;
  }
  static ProductData Product(const std::string& id, const std::string& itemId, ProductSlotType slot, int appearLv) {
    ProductData p;
    p.id = id;
    p.itemId = itemId;
    p.slotType = slot;
    p.itemStock = 1;
    p.appearChange = 10;
    p.appearLv = appearLv;
    p.price = {0, 100, 0};
    return p;
  }
  static JobData Job(int id, int power, int minutes, int gold, int hearts) {
    JobData j;
    j.id = id;
    j.appearPower = power;
    j.duration = minutes;
    j.goldReward = gold;
    j.needHeart = hearts;
    return j;
  }
  static MileageData Mileage(int id, int mileage, const std::string& itemId) {
    MileageData m;
    m.id = id;
    m.mileage = mileage;
    m.itemId = itemId;
    return m;
  }
};

}  // namespace lm::test
