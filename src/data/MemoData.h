#pragma once

#include <string>
#include <tuple>

#include "data/Enums.h"
#include "data/FieldList.h"

namespace lm {

// A letter or memory a cat leaves (key `id`), with the conditions under which it qualifies.
struct MemoData {
  int id = 0;
  MemoType type = MemoType::None;
  std::string bg;
  std::string catGroupId;
  int priority = 0;  // lowest value wins, ties to the earlier row
  std::string targetCatId;
  int catLv = 0;
  int achieveId = 0;
  int roomGrade = 0;  // 0: any; otherwise the room grade plus 1
  std::string comment;
  int key() const { return id; }
  static constexpr auto Fields() {
    using S = MemoData;
    return std::tuple{Field("id", &S::id),           Field("type", &S::type),
                      Field("bg", &S::bg),           Field("catGroupId", &S::catGroupId),
                      Field("priority", &S::priority), Field("targetCatId", &S::targetCatId),
                      Field("catLv", &S::catLv),     Field("achieveId", &S::achieveId),
                      Field("roomGrade", &S::roomGrade), Field("comment", &S::comment)};
  }
};

}  // namespace lm
