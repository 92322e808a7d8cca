#pragma once

#include <string>
#include <tuple>

#include "data/FieldList.h"

namespace lm {

// How often one food was fed to a cat (key `foodId`).
class EatenFoodInfo {
 public:
  std::string foodId;
  int feedCount = 0;

  const std::string& key() const { return foodId; }
  static constexpr auto Fields() {
    return std::tuple{Field("foodId", &EatenFoodInfo::foodId), Field("feedCount", &EatenFoodInfo::feedCount)};
  }
};

}  // namespace lm
