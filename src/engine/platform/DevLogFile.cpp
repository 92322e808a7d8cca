/*
 * Attaches a log file to DevLog as a sink and detaches it again. Opening closes the earlier file,
 * moves an overlarge one aside, opens for append and registers `WriteLine`, which then receives
 * the log's lines. The file and its sink handle share one state that `Close` resets, so at most
 * one file is attached.
 */
#include "engine/platform/DevLogFile.h"

#include <time.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/platform/DataDir.h"
#include "engine/platform/DevLog.h"

namespace lm {
namespace {

constexpr std::uintmax_t kRotateSize = 1u << 20;

struct FileSink {
  std::FILE* file = nullptr;
  int handle = 0;
};

FileSink& Sink() {
  static FileSink sink;
  return sink;
}

// The real local time of the line, even when the game runs on a virtual clock.
std::string Timestamp() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  char buf[48];
  const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  // Appended right after the seconds; the division truncates, so 987,654,321 ns gives ".987".
  std::snprintf(buf + n, sizeof buf - n, ".%03ld", now.tv_nsec / 1'000'000);
  return buf;
}

void WriteLine(DevLog::Level level, std::string_view line) {
  std::FILE* f = Sink().file;
  if (!f) return;
  std::fprintf(f, "%s [%s] %.*s\n", Timestamp().c_str(), DevLog::LevelName(level), static_cast<int>(line.size()),
               line.data());
  std::fflush(f);
}

void RotateIfLarge(const std::filesystem::path& file) {
  std::error_code ec;
  // On an error, such as a missing file, file_size returns the largest value, so the size test
  // fails and `ec` ends the call.
  if (std::filesystem::file_size(file, ec) <= kRotateSize || ec) return;
  // The rename replaces an older ".1", so one previous log is kept. If it fails, the large file is
  // simply appended to.
  std::filesystem::rename(file, file.string() + ".1", ec);
}

}  // namespace

bool DevLogFile::Open(const std::filesystem::path& file) {
  Close();
  RotateIfLarge(file);
  std::FILE* f = std::fopen(file.c_str(), "a");
  if (!f) {
    DevLog::Warning("DevLog: cannot open " + file.string() + ": " + std::strerror(errno) +
                    "; the log goes to stderr only");
    return false;
  }
  Sink().file = f;
  Sink().handle = DevLog::AddSink(WriteLine);
  return true;
}

bool DevLogFile::OpenInFolder(const std::filesystem::path& dir) {
  std::string error;
  if (!DataDir::EnsureFolder(dir, &error)) {
    DevLog::Warning("DevLog: cannot create the log folder " + dir.string() + ": " + error);
    return false;
  }
  return Open(dir / kFileName);
}

void DevLogFile::Close() {
  FileSink& s = Sink();
  if (!s.file) return;
  // Detach before closing, or a later line would be written to a closed file.
  DevLog::RemoveSink(s.handle);
  std::fclose(s.file);
  s = {};
}

bool DevLogFile::IsOpen() { return Sink().file != nullptr; }

}  // namespace lm
