#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lm {

// The object paths of scripts: segments apart by "/", the first a root, each next a child of the
// one before. A segment is an exact name, or "#n" for the n-th (from 0) root or child whatever
// its name, so that cloned slots sharing a name can be told apart ("list/#3/Text"). A segment
// that begins with "#" is always an index.
class ScriptPath {
 public:
  static constexpr std::size_t kMaxIndex = 999999;

  static std::vector<std::string_view> Segments(std::string_view path);
  // The index of a "#n" segment; nothing for a name (or for a malformed index, see Check).
  static std::optional<std::size_t> Index(std::string_view segment);
  // Why the path cannot be looked up (a "#" segment that is not an index), or nothing.
  static std::optional<std::string> Check(std::string_view path);
};

}  // namespace lm
