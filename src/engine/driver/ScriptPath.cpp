/*
 * Cuts a script's object path at its slashes and tells child indexes from names; Check uses both
 * steps to explain a malformed index.
 */
#include "engine/driver/ScriptPath.h"

#include <charconv>

namespace lm {

std::vector<std::string_view> ScriptPath::Segments(std::string_view path) {
  std::vector<std::string_view> out;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    // Empty segments are kept: "a//b" gives a, an empty one and b. The views point into `path`,
    // which must outlive them.
    out.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::optional<std::size_t> ScriptPath::Index(std::string_view segment) {
  if (segment.size() < 2 || segment.front() != '#' || segment[1] < '0' || segment[1] > '9') return std::nullopt;
  std::size_t n = 0;
  const char* end = segment.data() + segment.size();
  const auto [stop, ec] = std::from_chars(segment.data() + 1, end, n);
  // The digits must fill the segment and stay in range: #12 gives 12, while #1a and #1000000 give
  // nothing.
  if (ec != std::errc() || stop != end || n > kMaxIndex) return std::nullopt;
  return n;
}

std::optional<std::string> ScriptPath::Check(std::string_view path) {
  for (std::string_view segment : Segments(path)) {
    if (segment.empty() || segment.front() != '#' || Index(segment)) continue;
    return "\"" + std::string(segment) + "\" in \"" + std::string(path) +
           "\" is not a child index (#0, #1, ... up to #" + std::to_string(kMaxIndex) + ")";
  }
  return std::nullopt;
}

}  // namespace lm
