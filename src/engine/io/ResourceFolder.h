#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lm {

// Files of a resource folder under the assets root. Only files inside the assets root are given:
// a resource path that climbs out of it, an absolute one, or a link that leads out of it finds
// nothing (the last two logged), so nothing outside the assets folder is ever opened.
class ResourceFolder {
 public:
  // The regular files directly in `folder` ("Atlas/Use") whose extension (lower case, with the
  // dot) is one of `extensions`, sorted by file name. Empty when the folder does not exist.
  static std::vector<std::filesystem::path> List(std::string_view folder,
                                                 std::span<const std::string_view> extensions);
  // The first existing file `path` + one of the extensions ("Audio/click" → ".../click.ogg").
  static std::filesystem::path Find(std::string_view path,
                                    std::span<const std::string_view> extensions);
  // Whether a resource path names a place inside the assets root by its text alone: relative,
  // and no ".." climbing above where it starts ("Audio/../Audio/click" does not).
  static bool StaysInside(std::string_view path);
  // Whether an existing file, links resolved, lies inside the assets root.
  static bool Contains(const std::filesystem::path& file);
  // "Atlas/Use/milk.svg" for a file under the assets root (for messages).
  static std::string Relative(const std::filesystem::path& file);
};

}  // namespace lm
