/*
 * Filters the cat list by level, with one template serving both the mutable and the const
 * overload.
 */
#include "state/HouseInfo.h"

namespace lm {
namespace {

template <class Cat, class List>
std::vector<Cat*> LiveOf(List& catz) {
  std::vector<Cat*> out;
  // The pointers aim into catz itself, so adding or removing cats can leave them dangling.
  for (auto& cat : catz)
    if (cat.level > 0) out.push_back(&cat);
  return out;
}

}  // namespace

std::vector<CatInfo*> HouseInfo::GetLiveCatz() { return LiveOf<CatInfo>(catz); }
std::vector<const CatInfo*> HouseInfo::GetLiveCatz() const { return LiveOf<const CatInfo>(catz); }

}  // namespace lm
