/*
 * Replaces, removes and reads whole text files, reporting failures as messages built mostly from
 * errno. A write fills a temporary file beside the target, syncs and closes it, renames it over
 * the target and then syncs the folder, so the path names either the old text or the complete new
 * one, and the rename itself reaches the disk. TempBeside and IsTemporaryName share one name
 * pattern and must change together, while IsLeftover judges only an entry's kind and age.
 */
#include "engine/platform/AtomicFile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace lm {
namespace {

// Reads errno, so it must run before any other call that could change it.
std::string Reason(const char* what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Closes the descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : m_fd(fd) {}
  ~Fd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return m_fd; }
  // Closes now; false when the close reports a failed write.
  bool Close() {
    // The descriptor is forgotten first so that the destructor does not close it again, when its
    // number may already belong to another file.
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // A write may take only part of the text: 4 of 10 bytes taken leaves 6 for the next round.
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool SyncFolder(const std::filesystem::path& folder, std::string* error) {
  Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
    if (error) *error = Reason("cannot sync the folder", folder);
    return false;
  }
  return true;
}

// Staying in the target's folder keeps the rename within one file system. For "save.json" in
// process 41 the first name is ".save.json.tmp-41-0"; the counter keeps threads of one process
// apart.
std::filesystem::path TempBeside(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  return file.parent_path() / ("." + file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                               std::to_string(counter++));
}

bool AllDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool AtomicFile::IsTemporaryName(std::string_view name) {
  const std::size_t tmp = name.rfind(".tmp-");
  if (name.size() < 2 || name[0] != '.' || tmp == std::string_view::npos || tmp < 2) return false;
  const std::string_view suffix = name.substr(tmp + 5);
  const std::size_t dash = suffix.find('-');
  return dash != std::string_view::npos && AllDigits(suffix.substr(0, dash)) && AllDigits(suffix.substr(dash + 1));
}

bool AtomicFile::IsLeftover(const std::filesystem::directory_entry& entry) {
  std::error_code ec;
  // is_regular_file follows links, so a link to a regular file has to be ruled out separately.
  if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) return false;
  const auto written = entry.last_write_time(ec);
  return !ec && std::filesystem::file_time_type::clock::now() - written > kLeftoverAge;
}

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view text, std::string* error) {
  const std::filesystem::path temp = TempBeside(file);
  Fd out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (out.get() < 0) {
    if (error) *error = Reason("cannot create", temp);
    return false;
  }
  const bool written = WriteAll(out.get(), text) && ::fsync(out.get()) == 0;
  // Closing may overwrite errno, so the cause of a failed write or sync is kept and put back
  // before the message is built.
  const int writeErrno = errno;
  const bool closed = out.Close();
  if (!written || !closed) {
    if (!written) errno = writeErrno;
    if (error) *error = Reason("cannot write", temp);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    if (error) *error = Reason("cannot rename the new text to", file);
    ::unlink(temp.c_str());
    return false;
  }
  // When only this sync fails the result is false although the file already holds the new text.
  return SyncFolder(file.parent_path(), error);
}

bool AtomicFile::Remove(const std::filesystem::path& file, std::string* error) {
  if (::unlink(file.c_str()) != 0) {
    // A file that is already absent counts as removed, and the folder is not synced.
    if (errno == ENOENT) return true;
    if (error) *error = Reason("cannot remove", file);
    return false;
  }
  return SyncFolder(file.parent_path(), error);
}

AtomicFile::ReadResult AtomicFile::Read(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  ReadResult r;
  // Without O_NONBLOCK, opening a named pipe would wait for a writer before fstat could turn it
  // away.
  Fd in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (in.get() < 0) {
    r.status = errno == ENOENT ? ReadStatus::Absent : ReadStatus::Failed;
    r.error = Reason("cannot open", file);
    return r;
  }
  struct stat st {};
  if (::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    r.error = file.string() + " is not a regular file";
    return r;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    r.status = ReadStatus::TooLarge;
    r.error = file.string() + " holds " + std::to_string(st.st_size) + " bytes, more than the " +
              std::to_string(maxBytes) + " a text may have";
    return r;
  }
  // The file may grow while it is read: never take more than the limit.
  std::string text;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(in.get(), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.error = Reason("cannot read", file);
      return r;
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    if (text.size() > maxBytes) {
      r.status = ReadStatus::TooLarge;
      r.error = file.string() + " grew past the " + std::to_string(maxBytes) + " bytes a text may have";
      return r;
    }
  }
  r.status = ReadStatus::Ok;
  r.text = std::move(text);
  return r;
}

}  // namespace lm
