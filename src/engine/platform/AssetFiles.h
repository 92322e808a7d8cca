#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lm {

// Where the game's resources live on disk. A resource path ("Data/Cat") names a file under the
// assets root without its extension; text resources are ".json" files ("assets/Data/Cat.json").
class AssetFiles {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();
  // The installed assets beside the running binary if present, else the source tree's folder.
  static std::filesystem::path DefaultRoot();
  // The same for the binary `exe`: <prefix>/share/lindenmoor for <prefix>/bin/lindenmoor (the
  // install layout's relative path), when that folder holds the tables.
  static std::filesystem::path DefaultRootFor(const std::filesystem::path& exe);

  // The file of a text resource, or nothing when no such file exists.
  static std::optional<std::filesystem::path> FindText(std::string_view resourcePath);
  // The whole text of a text resource; nothing when the file is missing or unreadable.
  static std::optional<std::string> ReadText(std::string_view resourcePath);
};

}  // namespace lm
