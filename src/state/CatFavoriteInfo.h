#pragma once

#include <string>
#include <tuple>

#include "data/FieldList.h"

namespace lm {

// The favourites a cat has shown so far; "" means none yet.
class CatFavoriteInfo {
 public:
  std::string bestFoodId;     // item id
  std::string worstFoodId;    // item id
  std::string bestEquipId;    // item id of the best-liked furniture
  std::string bestFriendId;   // cat id
  std::string worstFriendId;  // cat id
  int hobbyIndex = 0;         // index into the cat's stringGroup.hobbyz

  static constexpr auto Fields() {
    using S = CatFavoriteInfo;
    return std::tuple{Field("bestFoodId", &S::bestFoodId),     Field("worstFoodId", &S::worstFoodId),
                      Field("bestEquipId", &S::bestEquipId),   Field("bestFriendId", &S::bestFriendId),
                      Field("worstFriendId", &S::worstFriendId), Field("hobbyIndex", &S::hobbyIndex)};
  }
};

}  // namespace lm
