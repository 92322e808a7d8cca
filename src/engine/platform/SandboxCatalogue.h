#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/platform/LocalizedText.h"

namespace lm {

// The test store's catalogue file (assets "Sandbox/Store.json", resource "Sandbox/Store"): per product its name and
// local price in each language, and the confirmation sheet's own texts.
//
//   {"sheet": {"title": {...}, "notice": {...}, "buy": {...}, "cancel": {...}},
//    "products": [{"id": "...", "name": {"english": "60 gems", ...}, "price": {...}}, ...]}
class SandboxCatalogue {
 public:
  struct Entry {
    LocalizedText name;
    LocalizedText price;
  };
  struct Sheet {
    LocalizedText title, notice, buy, cancel;
  };

  static constexpr std::string_view kResource = "Sandbox/Store";

  // Reads the text; throws std::runtime_error naming the problem when it is damaged.
  static SandboxCatalogue Parse(std::string_view json);

  // The product of that id, or null when the file lists none.
  const Entry* Find(std::string_view id) const;
  const Sheet& sheet() const { return m_sheet; }

 private:
  std::map<std::string, Entry, std::less<>> m_products;
  Sheet m_sheet;
};

}  // namespace lm
