#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lm {

class PrefsDatabase;

// The preference store: string values under string keys, kept in memory and written to
// prefs.sqlite3 in the data folder. SetString only changes memory; Flush writes every change
// since the last Flush in one durable transaction, so a crash leaves the old or the new values,
// never a mix; the file's log is kept a few saves long, also on a small volume. A file that can
// be read but not written is read read-only; only a regular file is opened. A store that cannot
// be opened or written says so on the developer log and goes on with the values in memory:
// nothing here throws or stops the game. Before each write the store checks that its path still
// names the file it opened; when the file (or its folder) was removed or replaced, it makes the
// folder and the file again and writes every value it holds. Main thread only.
class PrefsStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Opens (or creates) a store file. Never fails: an unusable file gives a memory-only store.
  static std::unique_ptr<PrefsStore> OpenFile(const std::filesystem::path& file);
  // Opens kFileName in the data folder, creating the folder.
  static std::unique_ptr<PrefsStore> OpenInDataDir();
  // A store without a file (tests); its Flush always succeeds.
  static std::unique_ptr<PrefsStore> InMemory();
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  // Every key that starts with `prefix`, in byte order.
  std::vector<std::string> Keys(std::string_view prefix) const;
  // Writes the pending changes. True when every value is stored durably (always for the
  // in-memory variant); false when the file cannot take them (a full volume, a read-only file):
  // they stay pending for the next Flush, and the failure is logged once until a Flush succeeds
  // again. A read-only store tries to open its file for writing again at each Flush; a store
  // whose file vanished makes it again first (an error line says so once).
  bool Flush();
  // False when changes are kept only in memory because the file could not be opened, or only
  // read.
  bool persistent() const { return m_persistent; }
  const std::filesystem::path& file() const { return m_file; }

  // The process-wide store (an in-memory one until SetCurrent is called).
  static PrefsStore& Current();
  // Replaces the process-wide store; the previous one is flushed and closed.
  static void SetCurrent(std::unique_ptr<PrefsStore> store);

 private:
  PrefsStore();
  void UseMemoryOnly(const std::string& reason);
  void ReopenForWriting();
  // The device and inode the path named when the file was opened.
  void NoteIdentity();
  // The path no longer names the file that is open (removed, or another file in its place).
  bool FileVanished() const;
  // Closes the vanished file, makes the folder and a new file, and marks every value for
  // writing. False, with the reason, when the new file cannot be opened for writing.
  bool Remake(std::string* error);
  bool Failed(const std::string& error);

  // Flush writes every value into a new file before anything else (the old one vanished).
  bool m_remake = false;
  bool m_reported = false;  // the player was told of the vanished file
  unsigned long long m_device = 0, m_inode = 0;

  std::unique_ptr<PrefsDatabase> m_db;
  std::map<std::string, std::string, std::less<>> m_values;
  std::set<std::string, std::less<>> m_dirty;
  std::filesystem::path m_file;
  bool m_persistent = true;
  bool m_failing = false;
};

}  // namespace lm
