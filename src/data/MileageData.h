#pragma once

#include <string>
#include <tuple>

#include "data/FieldList.h"

namespace lm {

// One step of the mileage track (key `id`); steps are taken in table order.
struct MileageData {
  int id = 0;
  int mileage = 0;
  std::string itemId;
  int key() const { return id; }
  static constexpr auto Fields() {
    return std::tuple{Field("id", &MileageData::id), Field("mileage", &MileageData::mileage), Field("itemId", &MileageData::itemId)};
  }
};

}  // namespace lm
