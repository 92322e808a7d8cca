#pragma once

#include "engine/scene/FieldValue.h"

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lm {

// Reads the plain JSON value types of layout files (everything but paths and resource names).
class JsonField {
 public:
  // The value for a field of that type, or nothing with `error` set. Path, Sprite, Font and Clip
  // fields give their string.
  static std::optional<FieldValue> Read(const rapidjson::Value& v, FieldType type,
                                        const std::vector<std::string>& enumNames,
                                        std::string& error);
  // Whether arrays and objects in the JSON text nest more than `levels` deep (strings are
  // skipped, so brackets inside them do not count). One pass, no recursion, for any input.
  static bool NestsDeeperThan(std::string_view json, int levels);
  // A JSON value shortened for a message.
  static std::string Show(const rapidjson::Value& v);
  static std::optional<Vec2> ReadVec2(const rapidjson::Value& v);
  // [x, y] or [x, y, z]; a missing z takes `z`.
  static std::optional<Vec3> ReadVec3(const rapidjson::Value& v, float z);
};

}  // namespace lm
