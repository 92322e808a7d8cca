#pragma once

// The saved texts of the state records: compact or indented JSON written in field order, read
// with exact key names. Brings in the JSON binding: include it from .cpp files only.

#include <string>
#include <string_view>

#include "data/JsonBind.h"

namespace lm {

class StateJson {
 public:
  template <Record T>
  static std::string Write(const T& record) { return json::ToText(record); }
  template <Record T>
  static std::string WriteIndented(const T& record) { return json::ToIndentedText(record); }
  // A default record filled from `text`; throws JsonError for text that is not such a record.
  template <Record T>
  static T Read(std::string_view text) {
    T record;
    json::ReadOptions exact;
    exact.caseInsensitiveNames = false;
    json::FromText(text, record, exact);
    return record;
  }
};

}  // namespace lm
