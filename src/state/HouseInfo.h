#pragma once

#include <tuple>
#include <vector>

#include "data/FieldList.h"
#include "state/CatInfo.h"

namespace lm {

// The cats: after the account set-up, one entry per row of the cat table, in table order.
class HouseInfo {
 public:
  int lastRefreshSec = 0;  // second of the last house refresh
  std::vector<CatInfo> catz;

  // The cats with level > 0, in catz order.
  std::vector<CatInfo*> GetLiveCatz();
  std::vector<const CatInfo*> GetLiveCatz() const;

  static constexpr auto Fields() {
    return std::tuple{Field("lastRefreshSec", &HouseInfo::lastRefreshSec), Field("catz", &HouseInfo::catz)};
  }
};

}  // namespace lm
