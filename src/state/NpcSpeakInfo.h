#pragma once

#include <tuple>

#include "data/FieldList.h"

namespace lm {

// The line choice of one lobby visitor.
class NpcSpeakInfo {
 public:
  int lastSec = 0;  // second the choice was last renewed
  int seed = 0;     // 0 … 9999, picks the line

  static constexpr auto Fields() {
    return std::tuple{Field("lastSec", &NpcSpeakInfo::lastSec), Field("seed", &NpcSpeakInfo::seed)};
  }
};

}  // namespace lm
