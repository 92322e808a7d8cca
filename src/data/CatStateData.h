#pragma once

#include <string>
#include <tuple>

#include "data/Enums.h"
#include "data/FieldList.h"

namespace lm {

// One cat state (key `id`): its pose, standing points, bubble and duration.
struct CatStateData {
  CatStateType id = CatStateType::None;
  std::string sprite;  // child of the cat's scene object shown in this state
  std::string anchor;  // furniture children whose names contain it are standing points
  std::string bubble;  // sprite of the speech bubble; empty: none
  std::string name;    // locale key
  int durationMin = 0; // seconds
  int durationMax = 0; // seconds, excluded
  int prob = 0;        // weight in the draw of the next normal state
  CatStateType key() const { return id; }
  bool isNormalState() const { return id >= CatStateType::Idle && id <= CatStateType::Special2; }
  static constexpr auto Fields() {
    using S = CatStateData;
    return std::tuple{Field("id", &S::id),         Field("sprite", &S::sprite),           Field("anchor", &S::anchor),
                      Field("bubble", &S::bubble), Field("name", &S::name),               Field("durationMin", &S::durationMin),
                      Field("durationMax", &S::durationMax), Field("prob", &S::prob)};
  }
};

}  // namespace lm
