#pragma once

// A small table set for the wallet, shop, office and lobby rule tests, written into an in-memory
// table holder whose lists a test may change before the account is bound.
//
// Cats: Cat_A, Cat_B (table order). Items: consumables Con_1 … Con_12, one food, one heal,
// furniture Fur_1 … Fur_6 (wallpapers). Shop products: S_Con_i sell Con_i (appearLv 1, S_Con_11
// and S_Con_12 appearLv 3), S_Fur_1 … S_Fur_3 sell Fur_1 … Fur_3. Peddler products: P_Equip_i sell
// Fur_i (i = 1 … 6), P_Food, P_Heal, P_Con_1 … P_Con_4 (P_Con_4 appearLv 2).

#include <string>
#include <vector>

#include "data/ConstValue.h"
#include "support/MemoryTables.h"

namespace lm::test {

// The wallet table set, written over the lists of a table holder.
struct WalletTables {
  static constexpr int J = ConstValue::MONEY_JAMMER;

  // Replaces every list of `t` (and its common table) with this set.
  static void Fill(MemoryTables& t) {
    t.levelUps.clear();
    t.catStates.clear();
    t.memos.clear();
    t.events.clear();
    t.achieves.clear();
    t.npcSpeaks.clear();
    t.locales.clear();
    t.cats = {Cat("Cat_A"), Cat("Cat_B")};
    t.items.clear();
    for (int i = 1; i <= 12; ++i) AddItem(t, "Con_" + std::to_string(i), ItemType::Consumable);
    AddItem(t, "Food_1", ItemType::Food);
    AddItem(t, "Heal_1", ItemType::Consumable);
    for (int i = 1; i <= 6; ++i) AddItem(t, "Fur_" + std::to_string(i), ItemType::Furniture, ItemEquipType::Wallpaper);
    t.products.clear();
    for (int i = 1; i <= 12; ++i)
      t.products.push_back(Product("S_Con_" + std::to_string(i), "Con_" + std::to_string(i), ProductSlotType::None, i > 10 ? 3 : 1));
    for (int i = 1; i <= 3; ++i)
      t.products.push_back(Product("S_Fur_" + std::to_string(i), "Fur_" + std::to_string(i), ProductSlotType::None, 1));
    for (int i = 1; i <= 6; ++i)
      t.products.push_back(Product("P_Equip_" + std::to_string(i), "Fur_" + std::to_string(i), ProductSlotType::PeddlerEquip, 1));
    t.products.push_back(Product("P_Food", "Food_1", ProductSlotType::PeddlerFood, 1));
    t.products.push_back(Product("P_Heal", "Heal_1", ProductSlotType::PeddlerHeal, 1));
    for (int i = 1; i <= 4; ++i)
      t.products.push_back(Product("P_Con_" + std::to_string(i), "Con_" + std::to_string(i), ProductSlotType::PeddlerConsume, i == 4 ? 2 : 1));

    t.jobs = {Job(1, 1, 10, 50, 5), Job(2, 3, 30, 120, 8), Job(3, 0, 60, 999, 1)};
    t.mileages = {Mileage(1, 100, "Fur_4"), Mileage(2, 150, "Con_5")};

    CommonTable& common = t.common;
    common = CommonTable();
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

 private:
  static CatData Cat(const std::string& id) {
    CatData c;
    c.id = id;
    c.digestive = 100;
    return c;
  }
  // An item row that scores 50 with both cats.
  static void AddItem(MemoryTables& t, const std::string& id, ItemType type,
                      ItemEquipType equipType = ItemEquipType::None) {
    t.AddItem(id, type, ItemUseType::None, equipType).feedbackz = {{50, ""}, {50, ""}};
  }
  // A product row of one item for 100 gold.
  static ProductData Product(const std::string& id, const std::string& itemId, ProductSlotType slot, int appearLv) {
    return MemoryTables::MakeProduct(id, itemId, slot, 100, appearLv);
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
