#pragma once

// Reading the sandbox services' JSON files (included by their .cpp files only, so headers stay
// free of RapidJSON). Every problem throws std::runtime_error naming the member.

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/LocalizedText.h"

namespace lm::sandbox_json {

// Parses an object document; the iterative parser keeps deep nesting off the stack.
inline rapidjson::Document ParseObject(std::string_view text) {
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  if (doc.HasParseError()) {
    throw std::runtime_error("not JSON (" + std::string(rapidjson::GetParseError_En(doc.GetParseError())) +
                             " at byte " + std::to_string(doc.GetErrorOffset()) + ")");
  }
  if (!doc.IsObject()) throw std::runtime_error("not a JSON object");
  return doc;
}

inline const rapidjson::Value& Member(const rapidjson::Value& object, const char* name) {
  auto it = object.FindMember(name);
  if (it == object.MemberEnd()) throw std::runtime_error(std::string("\"") + name + "\" is missing");
  return it->value;
}

inline const rapidjson::Value& ObjectMember(const rapidjson::Value& object, const char* name) {
  const rapidjson::Value& v = Member(object, name);
  if (!v.IsObject()) throw std::runtime_error(std::string("\"") + name + "\" is not an object");
  return v;
}

inline std::string StringMember(const rapidjson::Value& object, const char* name) {
  const rapidjson::Value& v = Member(object, name);
  if (!v.IsString() || v.GetStringLength() == 0) {
    throw std::runtime_error(std::string("\"") + name + "\" is not a text");
  }
  return {v.GetString(), v.GetStringLength()};
}

// {"english": "...", "korean": "..."}: every member a text, English among them.
inline LocalizedText Texts(const rapidjson::Value& object, const char* name) {
  const rapidjson::Value& v = ObjectMember(object, name);
  LocalizedText out;
  for (const auto& m : v.GetObject()) {
    if (!m.value.IsString()) throw std::runtime_error(std::string("\"") + name + "\" holds a non-text");
    out.Set({m.name.GetString(), m.name.GetStringLength()}, {m.value.GetString(), m.value.GetStringLength()});
  }
  if (!out.HasFallback()) throw std::runtime_error(std::string("\"") + name + "\" has no English text");
  return out;
}

}  // namespace lm::sandbox_json
