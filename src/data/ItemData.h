#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/Enums.h"
#include "data/FieldList.h"

namespace lm {

// How one cat takes an item.
struct ItemFeedback {
  int score = 0;        // 0 to 100
  std::string comment;  // locale key
  static constexpr auto Fields() { return std::tuple{Field("score", &ItemFeedback::score), Field("comment", &ItemFeedback::comment)}; }
};

// One row of the item table (key `id`).
struct ItemData {
  std::string id;
  int resellable = 0;  // 1: can be resold; any other value: cannot
  int resellPrice = 0;
  std::string refName;  // furniture template
  std::string iconName;
  std::string itemName;
  std::string itemDesc;
  ItemType type = ItemType::None;
  ItemEquipType equipType = ItemEquipType::None;
  ItemUseType useType = ItemUseType::None;
  int useValue = 0;
  std::vector<std::string> equipTagz;  // not read
  std::vector<ItemFeedback> feedbackz; // entry i: the i-th cat of the cat table

  const std::string& key() const { return id; }
  bool isStackable() const { return type != ItemType::Furniture; }
  bool isUsable() const { return type == ItemType::Consumable || type == ItemType::Food; }
  bool isEquipable() const { return type == ItemType::Furniture; }

  static constexpr auto Fields() {
    using S = ItemData;
    return std::tuple{Field("id", &S::id),           Field("resellable", &S::resellable),
                      Field("resellPrice", &S::resellPrice), Field("refName", &S::refName),
                      Field("iconName", &S::iconName), Field("itemName", &S::itemName),
                      Field("itemDesc", &S::itemDesc), Field("type", &S::type),
                      Field("equipType", &S::equipType), Field("useType", &S::useType),
                      Field("useValue", &S::useValue), Field("equipTagz", &S::equipTagz),
                      Field("feedbackz", &S::feedbackz)};
  }
};

}  // namespace lm
