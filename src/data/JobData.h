#pragma once

#include <string>
#include <tuple>

#include "data/FieldList.h"

namespace lm {

// One office job (key `id`).
struct JobData {
  int id = 0;
  int appearPower = 0;  // weight in the draw of a new job
  std::string icon;
  std::string jobName;
  int goldReward = 0;
  int duration = 0;  // minutes
  int needHeart = 0;
  int key() const { return id; }
  static constexpr auto Fields() {
    using S = JobData;
    return std::tuple{Field("id", &S::id),           Field("appearPower", &S::appearPower), Field("icon", &S::icon),
                      Field("jobName", &S::jobName), Field("goldReward", &S::goldReward),   Field("duration", &S::duration),
                      Field("needHeart", &S::needHeart)};
  }
};

}  // namespace lm
