#pragma once

#include <rapidjson/fwd.h>

#include <optional>
#include <string>
#include <string_view>

namespace lm {

// Parses the JSON texts the game reads (tables, the account, the settings) without recursion
// and with a bounded nesting depth, so that no text, however deep, can exhaust the stack, here or
// in any later walk of the document.
class JsonReader {
 public:
  // Objects and arrays nested deeper than this are refused. The deepest record the game writes
  // nests under ten levels.
  static constexpr int kMaxDepth = 64;

  // Fills `doc` with the first JSON value of `text` (what follows it is ignored). Throws
  // JsonError for invalid JSON or a value nested deeper than `maxDepth`. A \u escape of an
  // unpaired UTF-16 surrogate reads as U+FFFD instead of failing the text.
  static void Parse(std::string_view text, rapidjson::Document& doc, int maxDepth = kMaxDepth);

  // `text` with every unpaired surrogate escape replaced by \uFFFD (same length, so error
  // offsets still point into the original); nullopt when there is none.
  static std::optional<std::string> WithoutLoneSurrogates(std::string_view text);
};

}  // namespace lm
