#pragma once

#include <tuple>

#include "data/FieldList.h"

namespace lm {

// Progress counters toward a cat's next level; reset to 0 at each level-up.
class CatExpInfo {
 public:
  int gainHeart = 0;  // hearts gained through this cat
  int talkCount = 0;  // talk events played
  int walkCount = 0;  // walk events played
  int feedCount = 0;  // foods fed

  static constexpr auto Fields() {
    using S = CatExpInfo;
    return std::tuple{Field("gainHeart", &S::gainHeart), Field("talkCount", &S::talkCount),
                      Field("walkCount", &S::walkCount), Field("feedCount", &S::feedCount)};
  }
};

}  // namespace lm
