#pragma once

// Small records shared by several tables.

#include <string>
#include <tuple>
#include <vector>

#include "data/FieldList.h"

namespace lm {

// An amount of each currency.
struct MoneyData {
  int gem = 0;
  int gold = 0;
  int heart = 0;
  static constexpr auto Fields() {
    return std::tuple{Field("gem", &MoneyData::gem), Field("gold", &MoneyData::gold), Field("heart", &MoneyData::heart)};
  }
};

// An integer range: min included, max excluded.
struct MinMaxData {
  int min = 0;
  int max = 0;
  // A uniform draw from the range with the process-wide generator.
  int GetRandom() const;
  static constexpr auto Fields() { return std::tuple{Field("min", &MinMaxData::min), Field("max", &MinMaxData::max)}; }
};

// A number of one item (key `id`).
struct ItemAmountData {
  std::string id;
  int amount = 0;
  const std::string& key() const { return id; }
  static constexpr auto Fields() { return std::tuple{Field("id", &ItemAmountData::id), Field("amount", &ItemAmountData::amount)}; }
};

// Currencies plus items that are needed and paid as well.
struct CurrencyData : MoneyData {
  std::vector<ItemAmountData> itemz;
  static constexpr auto Fields() { return std::tuple_cat(MoneyData::Fields(), std::tuple{Field("itemz", &CurrencyData::itemz)}); }
};

}  // namespace lm
