#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/FieldList.h"

namespace lm {

// A cat's texts: locale keys.
struct CatStringData {
  std::string defaultName;
  std::string number;
  std::string gender;
  std::string personality;
  std::vector<std::string> roomCommentz;  // indexed by the room grade
  std::vector<std::string> hobbyz;
  static constexpr auto Fields() {
    using S = CatStringData;
    return std::tuple{Field("defaultName", &S::defaultName), Field("number", &S::number), Field("gender", &S::gender),
                      Field("personality", &S::personality), Field("roomCommentz", &S::roomCommentz),
                      Field("hobbyz", &S::hobbyz)};
  }
};

// One row of the cat table (key `id`). Its position in the table is the cat's index.
struct CatData {
  std::string id;
  std::string refName;        // template of the cat's scene object; stem of its sprite names
  std::string eatSpriteName;
  int digestive = 0;          // scales how fast the hunger gauge falls
  std::string memoGroupId;    // not read
  std::string eventGroupId;   // not read
  std::string levelUpGroupId; // not read
  CatStringData stringGroup;
  const std::string& key() const { return id; }
  static constexpr auto Fields() {
    using S = CatData;
    return std::tuple{Field("id", &S::id),
                      Field("refName", &S::refName),
                      Field("eatSpriteName", &S::eatSpriteName),
                      Field("digestive", &S::digestive),
                      Field("memoGroupId", &S::memoGroupId),
                      Field("eventGroupId", &S::eventGroupId),
                      Field("levelUpGroupId", &S::levelUpGroupId),
                      Field("stringGroup", &S::stringGroup)};
  }
};

}  // namespace lm
