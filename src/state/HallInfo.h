#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/FieldList.h"
#include "state/AchieveInfo.h"

namespace lm {

// Achievements (one entry per achievement row after the set-up), tutorial marks cleared and
// the player's name.
class HallInfo {
 public:
  std::vector<AchieveInfo> achievez;
  std::vector<std::string> tutorialClearz;
  std::string playerName;

  // The entry's isEnd; for an id without an entry, logs the id and answers false.
  bool IsEnd(int achieveId) const;

  static constexpr auto Fields() {
    return std::tuple{Field("achievez", &HallInfo::achievez), Field("tutorialClearz", &HallInfo::tutorialClearz),
                      Field("playerName", &HallInfo::playerName)};
  }
};

}  // namespace lm
