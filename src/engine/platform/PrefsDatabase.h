#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lm {

// The SQLite file behind the preference store: one table
//   prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)
// in WAL mode with synchronous=FULL, so each committed write survives a crash or a power loss
// and an interrupted one leaves the previous rows. Other tools read this schema: it is part of
// the save format. Statements are prepared once, values always bound.
class PrefsDatabase {
 public:
  using Rows = std::map<std::string, std::string, std::less<>>;
  struct Change {
    const std::string* key;
    const std::string* value;
  };

  // Opens or creates the file for reading and writing; when that fails (a read-only file or
  // folder), opens it read-only with the reason in readOnlyReason(). Nothing, with the reason
  // in `error`, when it cannot be read at all or is not a preference store.
  static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file, std::string* error);
  // Read and write only: nothing, with the reason in `error`, when the file cannot be written.
  static std::unique_ptr<PrefsDatabase> OpenReadWrite(const std::filesystem::path& file, std::string* error);
  // Read-only, for a look at a store another process is using (nothing is written, no log is
  // folded); nothing, with the reason in `error`, when it cannot be read.
  static std::unique_ptr<PrefsDatabase> OpenForReading(const std::filesystem::path& file, std::string* error);
  // Whether the file and its log and shared-memory files beside it are regular files or absent.
  // SQLite would wait for ever on a FIFO and take a device or a folder for a file, so nothing is
  // opened otherwise; the reason, with the path, in `error`.
  static bool FilesAreRegular(const std::filesystem::path& file, std::string* error);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  bool readOnly() const { return !m_upsert; }
  // Why the file could not be opened for writing (empty when it was).
  const std::string& readOnlyReason() const { return m_readOnlyReason; }
  bool ReadAll(Rows& out, std::string* error);
  // Writes every change in one durable transaction, then folds the log into the main file so
  // that the next save writes the log from its start: the log never holds more than one save.
  // On failure nothing of it is kept.
  bool Write(const std::vector<Change>& changes, std::string* error);

 private:
  PrefsDatabase() = default;
  static std::unique_ptr<PrefsDatabase> OpenReadOnly(const std::filesystem::path& file, std::string* error);
  static std::unique_ptr<PrefsDatabase> OpenUri(const std::string& uri, std::string* error);
  bool OpenConnection(const std::string& name, int flags, std::string* error);
  bool SetUpForWriting(std::string* error);
  bool Exec(const char* sql, std::string* error);
  bool Prepare(const char* sql, sqlite3_stmt** stmt, std::string* error);
  bool Fail(std::string* error);
  bool WriteRows(const std::vector<Change>& changes, std::string* error);
  // Copies the log into the main file; `mode` is SQLITE_CHECKPOINT_RESTART (the next save
  // writes the log from its start) or SQLITE_CHECKPOINT_TRUNCATE (its space goes back too).
  void Checkpoint(int mode);

  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_select = nullptr;
  sqlite3_stmt* m_upsert = nullptr;  // none when read-only
  std::string m_readOnlyReason;
};

}  // namespace lm
