#pragma once

#include <filesystem>
#include <optional>

namespace lm {

// Where the cloud folder is: `--cloud-dir` for this run, else the player's choice kept in the
// file "cloud-folder.txt" of the data folder, else the folder "cloud" in the data folder.
class CloudFolderSetting {
 public:
  static constexpr const char* kFileName = "cloud-folder.txt";

  static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& flag);
  // The kept choice: an absolute path on the file's first line, or none (no file, or a line that
  // is not an absolute path, which is logged).
  static std::optional<std::filesystem::path> Saved();
  // Keeps `folder` as the choice for later runs; false (logged) when the file cannot be written.
  static bool Save(const std::filesystem::path& folder);
};

}  // namespace lm
