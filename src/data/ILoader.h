#pragma once

#include <vector>

#include "data/CommonTable.h"
#include "data/Tables.h"

namespace lm {

// Read access to the game's tables, as the table holder keeps them after boot.
class ILoader {
 public:
  virtual ~ILoader() = default;
#define LM_LOADER_LIST(Name, Record, Path, accessor, rows) \
  virtual const std::vector<Record>& accessor() const = 0;
  LM_FOR_EACH_LIST_TABLE(LM_LOADER_LIST)
#undef LM_LOADER_LIST
  virtual const CommonTable& commonTable() const = 0;
};

}  // namespace lm
