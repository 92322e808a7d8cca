#pragma once

#include <tuple>
#include <vector>

#include "data/FieldList.h"

namespace lm {

enum class CatMemoryState : int { Wait = 0, Ready = 1 };

template <>
struct EnumNames<CatMemoryState> {
  static constexpr EnumName kNames[] = {{"Wait", 0}, {"Ready", 1}};
};

// A cat's memo (letter) state.
class CatMemoryInfo {
 public:
  CatMemoryState state = CatMemoryState::Wait;
  int memoId = 0;               // the ready memo; 0 = none
  int memoNextSec = 0;          // a memo may be picked from here
  std::vector<int> readMemoz;   // memos already read, in reading order

  static constexpr auto Fields() {
    using S = CatMemoryInfo;
    return std::tuple{Field("state", &S::state), Field("memoId", &S::memoId), Field("memoNextSec", &S::memoNextSec),
                      Field("readMemoz", &S::readMemoz)};
  }
};

}  // namespace lm
