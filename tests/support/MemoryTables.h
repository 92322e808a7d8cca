#pragma once

// A table holder kept in memory for tests. It starts empty; every list is public so that a test
// (or a fixture's table set) can add or change rows before the account is bound to them. Rows
// are read through ILoader exactly as the shipped tables are.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"

namespace lm::test {

class MemoryTables final : public ILoader {
 public:
#define LM_MEMORY_LIST(Name, Record, Path, accessor, rows) \
  const std::vector<Record>& accessor() const override { return rows; }
  LM_FOR_EACH_LIST_TABLE(LM_MEMORY_LIST)
#undef LM_MEMORY_LIST
  const CommonTable& commonTable() const override { return common; }

  // The row with that id; throws std::invalid_argument naming the id when there is none.
  CatData& Cat(const std::string& id) { return Row(cats, id, "cat"); }
  ItemData& Item(const std::string& id) { return Row(items, id, "item"); }
  ProductData& Product(const std::string& id) { return Row(products, id, "product"); }

  // Sets the feedback score of item `itemId` for the cat at `catIndex`.
  void SetScore(const std::string& itemId, int catIndex, int score) {
    Item(itemId).feedbackz.at(static_cast<std::size_t>(catIndex)).score = score;
  }

  // Appends MakeItem(id, type, useType, equipType) and returns it.
  ItemData& AddItem(const std::string& id, ItemType type, ItemUseType useType = ItemUseType::None,
                    ItemEquipType equipType = ItemEquipType::None) {
    return items.emplace_back(MakeItem(id, type, useType, equipType));
  }

  // An item row with these fields and every other at its default.
  static ItemData MakeItem(const std::string& id, ItemType type, ItemUseType useType = ItemUseType::None,
                           ItemEquipType equipType = ItemEquipType::None) {
    ItemData row;
    row.id = id;
    row.type = type;
    row.useType = useType;
    row.equipType = equipType;
    return row;
  }

  // A product row selling one of `itemId` for `gold`, drawn with weight 10 from `appearLv` on.
  static ProductData MakeProduct(const std::string& id, const std::string& itemId, ProductSlotType slot, int gold,
                                 int appearLv = 1) {
    ProductData p;
    p.id = id;
    p.itemId = itemId;
    p.slotType = slot;
    p.itemStock = 1;
    p.appearChange = 10;
    p.appearLv = appearLv;
    p.price.gold = gold;
    return p;
  }

  // An achievement counting `target` up to `count`, paying nothing unless set afterwards.
  static AchieveData MakeAchieve(int id, AchieveTargetType target, int count, AchieveType type = AchieveType::Once) {
    AchieveData a;
    a.id = id;
    a.type = type;
    a.targetType = target;
    a.targetCount = count;
    return a;
  }

#define LM_MEMORY_ROWS(Name, Record, Path, accessor, rows) std::vector<Record> rows;
  LM_FOR_EACH_LIST_TABLE(LM_MEMORY_ROWS)
#undef LM_MEMORY_ROWS
  CommonTable common;

 private:
  template <class T>
  static T& Row(std::vector<T>& list, const std::string& id, std::string_view what) {
    T* row = LoadableDataExtension::First(list, id);
    if (!row) throw std::invalid_argument("the test tables have no " + std::string(what) + " " + id);
    return *row;
  }
};

}  // namespace lm::test
