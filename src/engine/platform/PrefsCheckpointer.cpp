/*
 * Runs passive log checkpoints on a background thread with its own SQLite connection. Nudge sets a
 * flag under the mutex and wakes Loop, which clears it and works with the mutex released, so
 * nudges arriving meanwhile merge into one further pass. The destructor stops and joins the thread
 * before it closes the connection.
 */
#include "engine/platform/PrefsCheckpointer.h"

#include <sqlite3.h>

namespace lm {

std::unique_ptr<PrefsCheckpointer> PrefsCheckpointer::Start(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    // SQLite normally hands back a handle even when opening fails, so it has to be closed here
    // too.
    sqlite3_close(db);
    return nullptr;
  }
  return std::unique_ptr<PrefsCheckpointer>(new PrefsCheckpointer(db));
}

// The thread is the last member declared, so the mutex, condition variable and flags exist before
// Loop uses them.
PrefsCheckpointer::PrefsCheckpointer(sqlite3* db) : m_db(db), m_thread([this] { Loop(); }) {}

PrefsCheckpointer::~PrefsCheckpointer() {
  {
    std::lock_guard lock(m_mutex);
    m_stop = true;
  }
  m_wake.notify_one();
  m_thread.join();
  sqlite3_close(m_db);
}

void PrefsCheckpointer::Nudge() {
  {
    std::lock_guard lock(m_mutex);
    m_pending = true;
  }
  m_wake.notify_one();
}

void PrefsCheckpointer::Loop() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_wake.wait(lock, [this] { return m_pending || m_stop; });
    // Stop wins over a pending nudge, which is then dropped.
    if (m_stop) return;
    m_pending = false;
    lock.unlock();
    sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
  }
}

}  // namespace lm
