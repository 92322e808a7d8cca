#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lm {

// Files of a resource folder under the assets root. A resource path that is absolute or climbs out
// of the root with ".." finds nothing (logged); the ".." that stay inside are worked out on the
// text before the file is looked for, so nothing outside the assets tree is ever opened. (Links
// inside the tree are followed: an assets folder may be assembled from links.)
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
  // "Atlas/Use/milk.svg" for a file under the assets root (for messages).
  static std::string Relative(const std::filesystem::path& file);
};

}  // namespace lm
