#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace lm {

// Copies the preference store's write-ahead log back into the main file on a thread of its own,
// with a connection of its own, so that a save costs one log append and never also a checkpoint
// (which syncs the main file as well). The main connection asks for one whenever the log has
// grown past a threshold (Nudge). Passive checkpoints never block the main connection; a crash
// during one is harmless, since the log stays valid until the next writer resets it.
class PrefsCheckpointer {
 public:
  static constexpr int kPagesBeforeCheckpoint = 256;

  // Nothing when the file cannot be opened a second time (the store then checkpoints inline).
  static std::unique_ptr<PrefsCheckpointer> Start(const std::filesystem::path& file);
  ~PrefsCheckpointer();
  PrefsCheckpointer(const PrefsCheckpointer&) = delete;
  PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

  void Nudge();

 private:
  explicit PrefsCheckpointer(sqlite3* db);
  void Loop();

  sqlite3* m_db;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_pending = false;
  bool m_stop = false;
  std::thread m_thread;
};

}  // namespace lm
