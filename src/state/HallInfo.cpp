/*
 * Reads an achievement's end flag through a lookup by id; an unknown id is logged and does not
 * throw.
 */
#include "state/HallInfo.h"

#include "data/LoadableDataExtension.h"
#include "engine/platform/DevLog.h"

namespace lm {

bool HallInfo::IsEnd(int achieveId) const {
  if (const AchieveInfo* entry = LoadableDataExtension::First(achievez, achieveId)) return entry->isEnd;
  DevLog::Warning("Hall: no achievement " + std::to_string(achieveId) + " in the account");
  return false;
}

}  // namespace lm
