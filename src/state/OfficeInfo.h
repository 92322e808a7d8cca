#pragma once

#include <tuple>
#include <vector>

#include "data/FieldList.h"
#include "state/JobInfo.h"

namespace lm {

// The office: OFFICE_JOB_COUNT jobs after the account set-up.
class OfficeInfo {
 public:
  std::vector<JobInfo> jobz;

  static constexpr auto Fields() { return std::tuple{Field("jobz", &OfficeInfo::jobz)}; }
};

}  // namespace lm
