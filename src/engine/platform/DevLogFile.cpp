#include "engine/platform/DevLogFile.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/platform/DataDir.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/OpenFileIdentity.h"

namespace lm {
namespace {

constexpr std::uintmax_t kRotateSize = 1u << 20;

struct FileSink {
  int fd = -1;
  int handle = 0;
  std::string path;
  // Lines that could not be written since the last one that could (a full disk), and why.
  unsigned long long lost = 0;
  std::string lostReason;
  bool partial = false;  // the last failed write left part of its line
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

std::string Formatted(DevLog::Level level, std::string_view line) {
  return Timestamp() + " [" + DevLog::LevelName(level) + "] " + std::string(line) + "\n";
}

// Writes all of `text`; false, with errno set, when the file takes not all of it.
bool WriteAll(int fd, std::string_view text, bool& partial) {
  partial = false;
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    partial = true;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  partial = false;
  return true;
}

// A line that cannot be written is counted; the first since the last success is said on stderr
// (the other outputs of the log still get every line).
void NoteLost(FileSink& s, bool partial) {
  if (s.lost++ == 0) {
    s.lostReason = std::strerror(errno);
    std::fprintf(stderr, "lindenmoor: cannot write the log file %s: %s; its lines are lost until it can be written\n",
                 s.path.c_str(), s.lostReason.c_str());
  }
  s.partial = s.partial || partial;
}

void WriteLine(DevLog::Level level, std::string_view line) {
  FileSink& s = Sink();
  if (s.fd < 0) return;
  std::string text = Formatted(level, line);
  if (s.lost > 0) {
    text = (s.partial ? "\n" : "") +
           Formatted(DevLog::Level::Warning, "DevLog: " + std::to_string(s.lost) + " lines could not be written here (" +
                                                 s.lostReason + ")") +
           text;
  }
  bool partial = false;
  if (!WriteAll(s.fd, text, partial)) return NoteLost(s, partial);
  s.lost = 0;
  s.partial = false;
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
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) {
    DevLog::Warning("DevLog: cannot open " + file.string() + ": " + std::strerror(errno) +
                    "; the log goes to stderr only");
    return false;
  }
  FileSink& s = Sink();
  s.fd = fd;
  s.path = file.string();
  s.handle = DevLog::AddSink(WriteLine);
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

void DevLogFile::ReopenIfRemoved() {
  const FileSink& s = Sink();
  if (s.fd < 0) return;
  if (PathNamesOpenFile(s.path, s.fd)) return;
  Open(std::filesystem::path(s.path));
}

void DevLogFile::Close() {
  FileSink& s = Sink();
  if (s.fd < 0) return;
  DevLog::RemoveSink(s.handle);
  if (s.lost > 0)
    std::fprintf(stderr, "lindenmoor: %llu lines could not be written to the log file %s (%s)\n", s.lost, s.path.c_str(),
                 s.lostReason.c_str());
  ::close(s.fd);
  s = {};
}

bool DevLogFile::IsOpen() { return Sink().fd >= 0; }

}  // namespace lm
