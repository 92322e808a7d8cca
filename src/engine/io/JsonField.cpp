/*
 * Parsed JSON values are converted to typed field values, and one that does not fit is refused
 * with a message. Read picks the conversion by field type; the vector types share Numbers for
 * checking size and elements, and enums have a reader of their own. NestsDeeperThan works on raw
 * text without a parser, and Show shortens a value for display.
 */
#include "engine/io/JsonField.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace lm {

namespace {

// `out` must have room for `max` floats. A false result may leave it partly written, so callers
// drop it then.
bool Numbers(const rapidjson::Value& v, std::size_t min, std::size_t max, float* out) {
  if (!v.IsArray() || v.Size() < min || v.Size() > max) return false;
  for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
    if (!v[i].IsNumber()) return false;
    out[i] = v[i].GetFloat();
  }
  return true;
}

// Takes a name, compared with case, or an index: with the names Left and Right, both "Right" and 1
// give 1. A failure lists the allowed names.
std::optional<FieldValue> ReadEnum(const rapidjson::Value& v, const std::vector<std::string>& names,
                                   std::string& error) {
  if (v.IsString()) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == v.GetString()) return static_cast<int>(i);
    }
  } else if (v.IsInt() && v.GetInt() >= 0 && static_cast<std::size_t>(v.GetInt()) < names.size()) {
    return v.GetInt();
  }
  error = "expected one of";
  for (std::size_t i = 0; i < names.size(); ++i) error += (i ? ", \"" : " \"") + names[i] + "\"";
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> JsonField::ReadVec2(const rapidjson::Value& v) {
  float f[2];
  if (!Numbers(v, 2, 2, f)) return std::nullopt;
  return Vec2{f[0], f[1]};
}

std::optional<Vec3> JsonField::ReadVec3(const rapidjson::Value& v, float z) {
  // The third element keeps the caller's z unless the array has one: [1, 2] with z = 5 gives {1,
  // 2, 5}.
  float f[3] = {0, 0, z};
  if (!Numbers(v, 2, 3, f)) return std::nullopt;
  return Vec3{f[0], f[1], f[2]};
}

std::optional<FieldValue> JsonField::Read(const rapidjson::Value& v, FieldType type,
                                          const std::vector<std::string>& enumNames,
                                          std::string& error) {
  switch (type) {
    case FieldType::Bool:
      if (v.IsBool()) return v.GetBool();
      break;
    case FieldType::Int:
      if (v.IsInt()) return v.GetInt();
      // Whole numbers written as decimals pass, so 3.0 gives 3 while 3.5 is refused. The bound
      // keeps the cast within the range of a 32-bit int.
      if (v.IsNumber() && std::floor(v.GetDouble()) == v.GetDouble() &&
          std::fabs(v.GetDouble()) < 2e9) {
        return static_cast<int>(v.GetDouble());
      }
      break;
    case FieldType::Number:
      if (v.IsNumber()) return v.GetFloat();
      break;
    case FieldType::Color:
      if (v.IsString()) {
        if (auto c = Color::ParseHex(v.GetString())) return *c;
      }
      break;
    case FieldType::Vec2:
      if (auto p = ReadVec2(v)) return *p;
      break;
    case FieldType::Vec3:
      if (auto p = ReadVec3(v, 0)) return *p;
      break;
    case FieldType::Vec4: {
      float f[4];
      if (Numbers(v, 4, 4, f)) return Vec4{f[0], f[1], f[2], f[3]};
      break;
    }
    case FieldType::Enum:
      // Returns directly, because the shared message at the end would overwrite the list of names.
      return ReadEnum(v, enumNames, error);
    case FieldType::String:
    case FieldType::Path:
    case FieldType::Sprite:
    case FieldType::Font:
    case FieldType::Clip:
      // The explicit length keeps any zero characters inside the string. Paths, sprites, fonts and
      // clips are taken as plain text, without checking that they exist.
      if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
      break;
  }
  error = std::string("expected ") + FieldTypeName(type);
  return std::nullopt;
}

// The scan is a loop, so deep input costs no stack. [[1]] exceeds 1 level but not 2, and brackets
// inside strings do not count.
bool JsonField::NestsDeeperThan(std::string_view json, int levels) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    char c = json[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > levels) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

std::string JsonField::Show(const rapidjson::Value& v) {
  rapidjson::StringBuffer buf;
  rapidjson::Writer<rapidjson::StringBuffer> w(buf);
  v.Accept(w);
  std::string s = buf.GetString();
  // 37 bytes and three dots keep the result at 40.
  if (s.size() > 40) s = s.substr(0, 37) + "...";
  return s;
}

}  // namespace lm
