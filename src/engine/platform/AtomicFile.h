#pragma once

#include <chrono>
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
  // Temporary files older than this are left by an interrupted write (a write takes
  // milliseconds), never by one in progress.
  static constexpr std::chrono::minutes kLeftoverAge{10};
  // Whether `name` is one of our temporary files (".<target>.tmp-<pid>-<n>").
  static bool IsTemporaryName(std::string_view name);
  // Removes the regular files directly in `folder` whose name passes `isOurs` and that were last
  // written more than kLeftoverAge ago; their count. Other files, links and folders stay.
  template <class IsOurs>
  static int RemoveLeftovers(const std::filesystem::path& folder, IsOurs isOurs);
  // The same for our temporary files.
  static int RemoveLeftovers(const std::filesystem::path& folder) { return RemoveLeftovers(folder, IsTemporaryName); }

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

 private:
  static bool IsLeftover(const std::filesystem::directory_entry& entry);
};

template <class IsOurs>
int AtomicFile::RemoveLeftovers(const std::filesystem::path& folder, IsOurs isOurs) {
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (isOurs(it->path().filename().string()) && IsLeftover(*it) && std::filesystem::remove(it->path(), ec)) ++removed;
    ec.clear();
  }
  return removed;
}

}  // namespace lm
