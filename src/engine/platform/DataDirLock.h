#pragma once

#include <filesystem>
#include <string>

namespace lm {

// One copy of the game per data folder: an advisory flock on kFileName in the folder, held for
// the whole run. The kernel drops it with the process, so a crash leaves nothing to clean up. The
// lock file holds nothing; it is never removed (removing it would let a third copy lock a new
// file while the second still holds the old one).
class DataDirLock {
 public:
  static constexpr const char* kFileName = "lindenmoor.lock";
  enum class State {
    Held,           // this process holds the lock
    HeldElsewhere,  // another process holds it: the folder is in use
    Unavailable,    // no lock can be taken here (see problem()); the game runs without one
  };

  // Makes the folder when missing and takes the lock without waiting. The last one made is the
  // process's current lock until it is destroyed.
  explicit DataDirLock(std::filesystem::path folder);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  State state() const { return m_state; }
  // Why the lock is unavailable (empty otherwise).
  const std::string& problem() const { return m_problem; }
  const std::filesystem::path& folder() const { return m_folder; }

  // After the folder was removed and made again: the current lock, if held, is taken again on a
  // new lock file, so that a copy started now finds the folder in use. Logs an error when another
  // copy took the new file first. Nothing when no lock is current.
  static void RenewCurrent();

 private:
  State Take();

  std::filesystem::path m_folder;
  int m_fd = -1;
  State m_state = State::Unavailable;
  std::string m_problem;
  inline static DataDirLock* s_current = nullptr;
};

}  // namespace lm
