#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lm {

// Files of a resource folder under the assets root.
class ResourceFolder {
 public:
  // The regular files directly in `folder` ("Atlas/Use") whose extension (lower case, with the
  // dot) is one of `extensions`, sorted by file name. Empty when the folder does not exist.
  static std::vector<std::filesystem::path> List(std::string_view folder,
                                                 std::span<const std::string_view> extensions);
  // The first existing file `path` + one of the extensions ("Audio/click" → ".../click.ogg").
  static std::filesystem::path Find(std::string_view path,
                                    std::span<const std::string_view> extensions);
  // "Atlas/Use/milk.svg" for a file under the assets root (for messages).
  static std::string Relative(const std::filesystem::path& file);
};

}  // namespace lm
