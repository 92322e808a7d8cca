/*
 * Guards a data folder with an flock on a file inside it. Construction tries the lock once and
 * records the outcome as the state; the open descriptor then carries the lock until destruction.
 * RenewCurrent runs the same locking step again when the path no longer names the file that is
 * locked.
 */
#include "engine/platform/DataDirLock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "engine/platform/DataDir.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/OpenFileIdentity.h"

namespace lm {
namespace {

// Opens the lock file without following a link or waiting on a FIFO; read-only where it cannot
// be written (flock works on either).
int OpenLockFile(const std::filesystem::path& file) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  // Only a refusal of write access leads to the read-only try; other errors, such as ELOOP for a
  // link, go to the caller with errno intact.
  if (fd >= 0 || (errno != EACCES && errno != EROFS)) return fd;
  return ::open(file.c_str(), O_RDONLY | kFlags);
}

}  // namespace

DataDirLock::DataDirLock(std::filesystem::path folder) : m_folder(std::move(folder)) {
  m_state = Take();
  s_current = this;
}

DataDirLock::~DataDirLock() {
  if (m_fd >= 0) ::close(m_fd);
  // A lock made later may have become the current one, and it must stay so.
  if (s_current == this) s_current = nullptr;
}

DataDirLock::State DataDirLock::Take() {
  const std::filesystem::path file = m_folder / kFileName;
  std::string error;
  if (!DataDir::EnsureFolder(m_folder, &error)) {
    m_problem = "cannot create the folder " + m_folder.string() + ": " + error;
    return State::Unavailable;
  }
  const int fd = OpenLockFile(file);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    m_problem = fd < 0 ? "cannot open " + file.string() + ": " + std::strerror(errno)
                       : file.string() + " is not a regular file";
    if (fd >= 0) ::close(fd);
    return State::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may change errno.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return State::HeldElsewhere;
    m_problem = "cannot lock " + file.string() + ": " + std::strerror(err);
    return State::Unavailable;
  }
  // The old descriptor goes only once the new lock is held, so a failed renewal keeps the earlier
  // lock.
  if (m_fd >= 0) ::close(m_fd);
  m_fd = fd;
  m_problem.clear();
  return State::Held;
}

void DataDirLock::RenewCurrent() {
  DataDirLock* lock = s_current;
  if (!lock || lock->m_state != State::Held || PathNamesOpenFile(lock->m_folder / kFileName, lock->m_fd)) return;
  if (lock->Take() == State::HeldElsewhere)
    DevLog::Error("Another copy of the game started on " + lock->m_folder.string() +
                  " while its folder was missing; both now save there, so quit one of them.");
}

}  // namespace lm
