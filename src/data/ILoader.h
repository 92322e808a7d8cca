/*
 * Lets game code read the tables without depending on how they were loaded. Lists and the common
 * table come back as const references, so callers share the implementation's data and cannot
 * change it through them. DataMgr implements it and throws from these accessors until its tables
 * are taken.
 */
#pragma once

#include <vector>

#include "data/CommonTable.h"
#include "data/Tables.h"

namespace lm {

// Read access to the game's tables, as the table holder keeps them after boot.
class ILoader {
 public:
  virtual ~ILoader() = default;
  virtual const std::vector<CatData>& cat() const = 0;
  virtual const std::vector<LevelUpData>& levelUp() const = 0;
  virtual const std::vector<ItemData>& item() const = 0;
  virtual const std::vector<ProductData>& product() const = 0;
  virtual const std::vector<JobData>& job() const = 0;
  virtual const std::vector<CatStateData>& catState() const = 0;
  virtual const std::vector<MemoData>& memoz() const = 0;
  virtual const std::vector<EventData>& eventz() const = 0;
  virtual const std::vector<MileageData>& mileagez() const = 0;
  virtual const std::vector<AchieveData>& achievez() const = 0;
  virtual const std::vector<NpcSpeakData>& npcSpeakz() const = 0;
  virtual const std::vector<LocaleData>& localez() const = 0;
  virtual const CommonTable& commonTable() const = 0;
};

}  // namespace lm
