#pragma once

#include <filesystem>

namespace lm {

// The developer log's file sink: every line of DevLog, with local time and level, appended to a
// file (the app opens lindenmoor.log in the state folder at start). A file over 1 MiB at opening
// is moved to "<file>.1" first, so the log never grows without bound. Lines are written as they
// come, so a crash loses none. A line the file cannot take (a full disk) is counted: the first is
// said on stderr, and the next line written says how many were lost.
class DevLogFile {
 public:
  static constexpr const char* kFileName = "lindenmoor.log";

  // Opens `file` (closing any file open before). False, with a warning on the log, on failure.
  static bool Open(const std::filesystem::path& file);
  // Opens kFileName in `dir`, creating the folder.
  static bool OpenInFolder(const std::filesystem::path& dir);
  // When the open file's path no longer names it (its folder was removed and made again), opens
  // the path anew, so that later lines are kept; nothing otherwise.
  static void ReopenIfRemoved();
  static void Close();
  static bool IsOpen();
};

}  // namespace lm
