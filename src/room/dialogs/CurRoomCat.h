#pragma once

namespace lm {

class CatInfo;

// The cat whose room is shown, as the screens tell the rules; null when no room is shown.
class CurRoomCat {
 public:
  static CatInfo* Get();
};

}  // namespace lm
