#pragma once

// Reads and writes the records of FieldList.h as JSON with RapidJSON.
//
// Reading fills an existing object: each field takes the member of the exact name, else the first
// member whose name matches ignoring letter case (when the options allow it); members that match
// no field are ignored and missing members leave the constructor's value. Enumerations are read
// by name or by number, and only their defined values. Strings are kept as well-formed UTF-8 (an
// ill-formed sequence reads as U+FFFD). A value of the wrong form throws JsonError naming the
// member path. The text is parsed by JsonReader: no recursion, bounded depth.
//
// Writing emits every field in declaration order; enumerations as integers, floats in the
// shortest text that reads back to the same float, strings as well-formed UTF-8.

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/FieldList.h"
#include "data/JsonReader.h"
#include "data/ValidUtf8.h"

namespace lm {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace json {

struct ReadOptions {
  bool caseInsensitiveNames = true;
};

// The member path of the value being read, for error messages ("stockz[3].type").
class Trail {
 public:
  explicit Trail(const Trail* parent, std::string_view name, int index = -1)
      : m_parent(parent), m_name(name), m_index(index) {}
  std::string Text() const {
    std::string head = m_parent ? m_parent->Text() : std::string();
    if (m_index >= 0) return head + "[" + std::to_string(m_index) + "]";
    if (m_name.empty()) return head;
    return head.empty() ? std::string(m_name) : head + "." + std::string(m_name);
  }

 private:
  const Trail* m_parent;
  std::string_view m_name;
  int m_index;
};

[[noreturn]] inline void Fail(const Trail& at, std::string_view what) {
  const std::string where = at.Text();
  throw JsonError((where.empty() ? std::string("(top)") : where) + ": " + std::string(what));
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

inline const rapidjson::Value* FindMember(const rapidjson::Value& obj, std::string_view name,
                                          const ReadOptions& opt) {
  for (auto it = obj.MemberBegin(); it != obj.MemberEnd(); ++it)
    if (std::string_view(it->name.GetString(), it->name.GetStringLength()) == name) return &it->value;
  if (!opt.caseInsensitiveNames) return nullptr;
  for (auto it = obj.MemberBegin(); it != obj.MemberEnd(); ++it)
    if (EqualsIgnoreCase(std::string_view(it->name.GetString(), it->name.GetStringLength()), name))
      return &it->value;
  return nullptr;
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
void Read(const rapidjson::Value& v, T& out, const Trail& at, const ReadOptions& opt);

template <Record T>
void ReadRecord(const rapidjson::Value& v, T& out, const Trail& at, const ReadOptions& opt) {
  if (!v.IsObject()) Fail(at, "expected an object");
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              if (const rapidjson::Value* m = FindMember(v, field.name, opt)) {
                Trail here(&at, field.name);
                Read(*m, out.*(field.member), here, opt);
              }
            }(),
            ...);
      },
      T::Fields());
}

template <NamedEnum E>
E ReadEnum(const rapidjson::Value& v, const Trail& at) {
  if (v.IsInt()) {
    const int number = v.GetInt();
    for (const EnumName& n : EnumNames<E>::kNames)
      if (n.value == number) return static_cast<E>(number);
    Fail(at, "enumerator " + std::to_string(number) + " is not defined");
  }
  if (v.IsString()) {
    const std::string_view s(v.GetString(), v.GetStringLength());
    for (const EnumName& n : EnumNames<E>::kNames)
      if (n.name == s) return static_cast<E>(n.value);
    Fail(at, "unknown enumerator \"" + std::string(s) + "\"");
  }
  Fail(at, "expected an enumerator name or number");
}

template <class T>
void Read(const rapidjson::Value& v, T& out, const Trail& at, const ReadOptions& opt) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!v.IsBool()) Fail(at, "expected true or false");
    out = v.GetBool();
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    if (!v.IsInt64()) Fail(at, "expected a 64-bit integer");
    out = v.GetInt64();
  } else if constexpr (std::is_same_v<T, int>) {
    if (!v.IsInt()) Fail(at, "expected a 32-bit integer");
    out = v.GetInt();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!v.IsNumber()) Fail(at, "expected a number");
    out = static_cast<T>(v.GetDouble());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (v.IsNull()) {
      out.clear();
    } else {
      if (!v.IsString()) Fail(at, "expected a string");
      const std::string_view text(v.GetString(), v.GetStringLength());
      if (ValidUtf8::IsValid(text))
        out.assign(text);
      else
        out = ValidUtf8::Repaired(text);
    }
  } else if constexpr (NamedEnum<T>) {
    out = ReadEnum<T>(v, at);
  } else if constexpr (IsOptional<T>::value) {
    if (v.IsNull()) {
      out.reset();
    } else {
      out.emplace();
      Read(v, *out, at, opt);
    }
  } else if constexpr (IsVector<T>::value) {
    out.clear();
    if (v.IsNull()) return;
    if (!v.IsArray()) Fail(at, "expected an array");
    out.resize(v.Size());
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
      Trail item(&at, {}, static_cast<int>(i));
      Read(v[i], out[i], item, opt);
    }
  } else if constexpr (Record<T>) {
    if (v.IsNull()) return;  // a null record keeps what the constructor made
    ReadRecord(v, out, at, opt);
  } else {
    static_assert(sizeof(T) == 0, "field type without a JSON form");
  }
}

// Parses `text` and fills `out`; throws JsonError on invalid JSON or a value of the wrong form.
template <Record T>
void FromText(std::string_view text, T& out, const ReadOptions& opt = {}) {
  rapidjson::Document doc;
  JsonReader::Parse(text, doc);
  Trail top(nullptr, {});
  ReadRecord(doc, out, top, opt);
}

template <class W, class T>
void Write(W& w, const T& value);

template <class W, Record T>
void WriteRecord(W& w, const T& value) {
  w.StartObject();
  std::apply(
      [&](const auto&... field) {
        ((w.Key(field.name.data(), static_cast<rapidjson::SizeType>(field.name.size())),
          Write(w, value.*(field.member))),
         ...);
      },
      T::Fields());
  w.EndObject();
}

template <class W>
void WriteFloat(W& w, double value, bool single) {
  if (!std::isfinite(value)) value = 0;  // JSON has no NaN or infinity
  char buf[32];
  const auto res = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value))
                          : std::to_chars(buf, buf + sizeof buf, value);
  w.RawValue(buf, static_cast<std::size_t>(res.ptr - buf), rapidjson::kNumberType);
}

template <class W, class T>
void Write(W& w, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    w.Bool(value);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    w.Int64(value);
  } else if constexpr (std::is_same_v<T, int>) {
    w.Int(value);
  } else if constexpr (std::is_same_v<T, float>) {
    WriteFloat(w, value, true);
  } else if constexpr (std::is_same_v<T, double>) {
    WriteFloat(w, value, false);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (ValidUtf8::IsValid(value)) {
      w.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    } else {
      const std::string repaired = ValidUtf8::Repaired(value);
      w.String(repaired.data(), static_cast<rapidjson::SizeType>(repaired.size()));
    }
  } else if constexpr (std::is_enum_v<T>) {
    w.Int(static_cast<int>(value));
  } else if constexpr (IsOptional<T>::value) {
    if (value) Write(w, *value); else w.Null();
  } else if constexpr (IsVector<T>::value) {
    w.StartArray();
    for (const auto& e : value) Write(w, e);
    w.EndArray();
  } else if constexpr (Record<T>) {
    WriteRecord(w, value);
  } else {
    static_assert(sizeof(T) == 0, "field type without a JSON form");
  }
}

// Compact text: no white space between tokens.
template <Record T>
std::string ToText(const T& value) {
  rapidjson::StringBuffer buf;
  rapidjson::Writer<rapidjson::StringBuffer> w(buf);
  WriteRecord(w, value);
  return std::string(buf.GetString(), buf.GetSize());
}

// Indented text (the cloud copy); read back the same as the compact form.
template <Record T>
std::string ToIndentedText(const T& value) {
  rapidjson::StringBuffer buf;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buf);
  w.SetIndent(' ', 4);
  WriteRecord(w, value);
  return std::string(buf.GetString(), buf.GetSize());
}

}  // namespace json
}  // namespace lm
