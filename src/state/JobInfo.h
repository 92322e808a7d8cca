#pragma once

#include <tuple>

#include "data/FieldList.h"

namespace lm {

struct JobData;

// One office job (key `id`).
class JobInfo {
 public:
  int id = 0;        // job table key
  int startSec = 0;  // second the job was started; 0 = not started
  const JobData* data = nullptr;  // derived

  int key() const { return id; }
  // Binds `data` to the job table row with key `id`, or to null when the table has none.
  void RefreshData();

  static constexpr auto Fields() { return std::tuple{Field("id", &JobInfo::id), Field("startSec", &JobInfo::startSec)}; }
};

}  // namespace lm
