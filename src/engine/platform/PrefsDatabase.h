#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lm {

class PrefsCheckpointer;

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

  // Opens or creates the file. Nothing, with the reason in `error`, when it cannot be opened
  // or is not a preference store. A file that can be read but not written opens read-only.
  static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file, std::string* error);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  bool readOnly() const { return m_readOnly; }
  bool ReadAll(Rows& out, std::string* error);
  // Writes every change in one transaction; on failure nothing of it is kept.
  bool Write(const std::vector<Change>& changes, std::string* error);

 private:
  PrefsDatabase() = default;
  bool OpenConnection(const std::string& name, int flags, std::string* error);
  bool SetUpForWriting(std::string* error);
  bool Exec(const char* sql, std::string* error);
  bool Prepare(const char* sql, sqlite3_stmt** stmt, std::string* error);
  bool Fail(std::string* error);
  bool WriteRows(const std::vector<Change>& changes, std::string* error);
  void StartCheckpointer(const std::filesystem::path& file);

  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_select = nullptr;
  sqlite3_stmt* m_upsert = nullptr;
  bool m_readOnly = false;
  std::unique_ptr<PrefsCheckpointer> m_checkpointer;  // declared last: stopped first
};

}  // namespace lm
