/*
 * Holds one achievement as a plain record, with Fields() pairing each member with its name as
 * text.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/Enums.h"
#include "data/FieldList.h"

namespace lm {

// One achievement (key `id`).
struct AchieveData {
  int id = 0;
  // Ids of other achievements; ContentChecker reports unknown ids and chains that lead back to
  // themselves.
  std::vector<int> needPrevIdz;
  AchieveType type = AchieveType::None;
  std::string desc;
  std::string icon;
  int sortingPriority = 0;  // not read
  AchieveTargetType targetType = AchieveTargetType::None;
  // May be empty; otherwise ContentChecker wants the id of an existing cat.
  std::string targetCatId;
  int targetCount = 0;
  int rewardGem = 0;
  int rewardGold = 0;
  std::string rewardItemId;
  int key() const { return id; }
  static constexpr auto Fields() {
    using S = AchieveData;
    // A new member must be listed here too, or code that walks Fields() misses it.
    return std::tuple{Field("id", &S::id),           Field("needPrevIdz", &S::needPrevIdz),
                      Field("type", &S::type),       Field("desc", &S::desc),
                      Field("icon", &S::icon),       Field("sortingPriority", &S::sortingPriority),
                      Field("targetType", &S::targetType), Field("targetCatId", &S::targetCatId),
                      Field("targetCount", &S::targetCount), Field("rewardGem", &S::rewardGem),
                      Field("rewardGold", &S::rewardGold), Field("rewardItemId", &S::rewardItemId)};
  }
};

}  // namespace lm
