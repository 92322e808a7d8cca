/*
 * Describes one row of the visitor line table: Fields() pairs each member name in the data with
 * the field it fills, and key() lets keyed lookups find a row by its id.
 */
#pragma once

#include <string>
#include <tuple>

#include "data/Enums.h"
#include "data/FieldList.h"

namespace lm {

// One visitor line (key `id`).
struct NpcSpeakData {
  int id = 0;
  SpeakCheckType checkType = SpeakCheckType::None;
  NpcType npcType = NpcType::None;
  std::string portrait;
  std::string page;  // locale key
  int key() const { return id; }
  static constexpr auto Fields() {
    using S = NpcSpeakData;
    return std::tuple{Field("id", &S::id), Field("checkType", &S::checkType), Field("npcType", &S::npcType),
                      Field("portrait", &S::portrait), Field("page", &S::page)};
  }
};

}  // namespace lm
