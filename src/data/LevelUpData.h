#pragma once

#include <string>
#include <tuple>

#include "data/FieldList.h"
#include "data/SharedRecords.h"

namespace lm {

// One level-up step of a cat (group key `groupId`): what leads from level lv - 1 to lv.
struct LevelUpData {
  std::string groupId;
  int lv = 0;
  int gainHeart = 0;
  int talkCount = 0;
  int walkCount = 0;
  int feedCount = 0;
  CurrencyData needCurrency;
  const std::string& groupKey() const { return groupId; }
  static constexpr auto Fields() {
    using S = LevelUpData;
    return std::tuple{Field("groupId", &S::groupId),     Field("lv", &S::lv),
                      Field("gainHeart", &S::gainHeart), Field("talkCount", &S::talkCount),
                      Field("walkCount", &S::walkCount), Field("feedCount", &S::feedCount),
                      Field("needCurrency", &S::needCurrency)};
  }
};

}  // namespace lm
