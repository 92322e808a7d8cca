#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lm {

// Whole-file writes that never leave a part: the text goes to a temporary file beside the target
// (named ".<target>.tmp-<pid>-<n>", so two processes never share one), is synced, renamed over
// the target, and the folder is synced so that the rename itself is durable.
class AtomicFile {
 public:
  // False, with the reason in `error`, when the text could not be stored; the target is then
  // left as it was and no temporary file stays behind.
  static bool Write(const std::filesystem::path& file, std::string_view text, std::string* error = nullptr);
  // Removes `file` and syncs its folder; true when no such file remains.
  static bool Remove(const std::filesystem::path& file, std::string* error);

  enum class ReadStatus { Ok, Absent, TooLarge, Failed };
  struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::string text;   // Ok: the whole file
    std::string error;  // otherwise: why
  };
  // Reads a regular file of at most `maxBytes` (checked before reading).
  static ReadResult Read(const std::filesystem::path& file, std::uintmax_t maxBytes);
};

}  // namespace lm
