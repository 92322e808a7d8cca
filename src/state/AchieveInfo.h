#pragma once

#include <cstdint>
#include <tuple>

#include "data/FieldList.h"

namespace lm {

struct AchieveData;

// Progress of one achievement (key `id`).
class AchieveInfo {
 public:
  int id = 0;
  bool isEnd = false;  // reward taken
  const AchieveData* data = nullptr;  // derived, assigned by the account set-up

  int key() const { return id; }
  int ammount() const { return m_ammount; }
  // Clamps to 0 … data->targetCount, both included. Throws while unbound.
  void setAmmount(std::int64_t value);

  static constexpr auto Fields() {
    return std::tuple{Field("id", &AchieveInfo::id), Field("m_ammount", &AchieveInfo::m_ammount),
                      Field("isEnd", &AchieveInfo::isEnd)};
  }

 private:
  int m_ammount = 0;
};

}  // namespace lm
