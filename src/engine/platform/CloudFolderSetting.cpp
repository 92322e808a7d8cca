/*
 * Picks the cloud folder from the first source that names one, and keeps the player's choice as a
 * line of text. Save writes the path followed by a newline; Saved takes the text up to the first
 * newline. Both go through AtomicFile.
 */
#include "engine/platform/CloudFolderSetting.h"

#include <string>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DevLog.h"

namespace lm {
namespace {

constexpr std::uintmax_t kMaxBytes = 4096;

}  // namespace

std::filesystem::path CloudFolderSetting::Resolve(const std::optional<std::filesystem::path>& flag) {
  if (flag) return *flag;
  if (auto saved = Saved()) return *saved;
  return DataDir::File("cloud");
}

std::optional<std::filesystem::path> CloudFolderSetting::Saved() {
  const std::filesystem::path file = DataDir::File(kFileName);
  const AtomicFile::ReadResult r = AtomicFile::Read(file, kMaxBytes);
  // Having no file just means no choice was made, so it is not logged.
  if (r.status == AtomicFile::ReadStatus::Absent) return std::nullopt;
  const std::string line = r.text.substr(0, r.text.find('\n'));
  // Any status but Ok leaves the text, and so the line, empty.
  if (r.status != AtomicFile::ReadStatus::Ok || line.empty() || line.front() != '/') {
    DevLog::Warning("Cloud: " + file.string() + " names no absolute folder" +
                    (r.error.empty() ? std::string() : " (" + r.error + ")") + "; the default folder is used");
    return std::nullopt;
  }
  return std::filesystem::path(line);
}

bool CloudFolderSetting::Save(const std::filesystem::path& folder) {
  std::string error;
  // The folder must exist first, since the temporary file is created in it.
  if (DataDir::Ensure(&error) && AtomicFile::Write(DataDir::File(kFileName), folder.string() + "\n", &error))
    return true;
  DevLog::Error("Cloud: cannot keep the folder setting: " + error);
  return false;
}

}  // namespace lm
