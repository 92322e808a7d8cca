/*
 * Reads the target from the bound row before storing, so a throw while unbound leaves the count
 * unchanged.
 */
#include "state/AchieveInfo.h"

#include "data/AchieveData.h"
#include "state/StateClamp.h"
#include "state/StateLookup.h"

namespace lm {

void AchieveInfo::setAmmount(std::int64_t value) {
  const int target = StateLookup::Bound(data, "achievement", id).targetCount;
  m_ammount = StateClamp::ZeroTo(value, target);
}

}  // namespace lm
