#include "engine/platform/PrefsDatabase.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <system_error>


namespace lm {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
constexpr const char* kSelect = "SELECT key, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// A log that one large save made longer is cut back to this when it starts again.
constexpr const char* kLogSizeLimit = "PRAGMA journal_size_limit=262144";

// SQLite's default limit on the length of a text.
constexpr std::size_t kMaxLength = 1'000'000'000;

// A URI for a file with one query parameter, percent-encoding what a URI path may not hold.
std::string FileUri(const std::filesystem::path& file, const char* query) {
  // A space or a '#' would change how SQLite reads the name: "/a b#1" with "mode=ro" becomes
  // "file:/a%20b%231?mode=ro".
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#' || static_cast<unsigned char>(c) < 0x21) {
      // Room for '%', two hex digits and the terminator.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      uri += buf;
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}

// Bytes in the write-ahead log beside `file` (0 when there is none).
std::uintmax_t LogBytes(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file.string() + "-wal", ec);
  return ec ? 0 : size;
}

// What a file that is not a regular one is, for the log ("a FIFO"); nothing for a regular file.
const char* KindOfNonRegular(mode_t mode) {
  if (S_ISREG(mode)) return nullptr;
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string Text(sqlite3_stmt* stmt, int column) {
  // The text is fetched before its byte count, so the count is that of the UTF-8 form; passing the
  // count also keeps zero bytes inside a value.
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string();
}

}  // namespace

bool PrefsDatabase::FilesAreRegular(const std::filesystem::path& file, std::string* error) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string path = file.string() + suffix;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) continue;  // absent (or unreadable: SQLite reports that)
    if (const char* kind = KindOfNonRegular(st.st_mode)) {
      if (error) *error = path + " is " + kind + ", not a regular file";
      return false;
    }
  }
  return true;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenForReading(const std::filesystem::path& file, std::string* error) {
  if (!FilesAreRegular(file, error)) return nullptr;
  return OpenUri(FileUri(file, "mode=ro"), error);
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::filesystem::path& file, std::string* error) {
  if (!FilesAreRegular(file, error)) return nullptr;
  std::string reason;
  if (std::unique_ptr<PrefsDatabase> db = OpenReadWrite(file, &reason)) return db;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    if (error) *error = reason;
    return nullptr;
  }
  std::string readError;
  std::unique_ptr<PrefsDatabase> db = OpenReadOnly(file, &readError);
  if (!db) {
    if (error) *error = reason == readError ? reason : reason + "; read-only: " + readError;
    return nullptr;
  }
  db->m_readOnlyReason = reason + db->m_readOnlyReason;
  return db;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenReadWrite(const std::filesystem::path& file, std::string* error) {
  if (!FilesAreRegular(file, error)) return nullptr;
  std::unique_ptr<PrefsDatabase> db(new PrefsDatabase);
  if (!db->OpenConnection(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error)) return nullptr;
  if (sqlite3_db_readonly(db->m_db, "main") == 1) {
    if (error) *error = "the file is read-only";
    return nullptr;
  }
  if (!db->SetUpForWriting(error)) return nullptr;
  // Folds in a log that a crash left; on a full volume the next save tries again.
  db->Checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
  return db;
}

// A read-only WAL file is read through its shared-memory file; a read-only folder that holds
// none cannot make one, so the file is then read as immutable, without its log.
std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenReadOnly(const std::filesystem::path& file, std::string* error) {
  // The reason of this first attempt is dropped; if both fail, the caller sees that of the
  // immutable one.
  if (std::unique_ptr<PrefsDatabase> db = OpenUri(FileUri(file, "mode=ro"), nullptr)) return db;
  std::unique_ptr<PrefsDatabase> db = OpenUri(FileUri(file, "immutable=1"), error);
  if (db && LogBytes(file) > 0) db->m_readOnlyReason = "; the latest saves, still in its log, cannot be read";
  return db;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenUri(const std::string& uri, std::string* error) {
  std::unique_ptr<PrefsDatabase> db(new PrefsDatabase);
  // SQLite puts off much of its file access until the first statement runs, so all rows are read
  // once here. A file that cannot be read then fails now, while OpenReadOnly can still try the
  // other way.
  Rows probe;
  if (!db->OpenConnection(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error) || !db->Prepare(kSelect, &db->m_select, error) ||
      !db->ReadAll(probe, error))
    return nullptr;
  return db;
}

PrefsDatabase::~PrefsDatabase() {
  // Statements go before the connection, since sqlite3_close refuses to close one that still has
  // any. Finalizing null does nothing, which covers objects that were only partly set up.
  sqlite3_finalize(m_select);
  sqlite3_finalize(m_upsert);
  sqlite3_close(m_db);
}

bool PrefsDatabase::OpenConnection(const std::string& name, int flags, std::string* error) {
  if (sqlite3_open_v2(name.c_str(), &m_db, flags, nullptr) == SQLITE_OK) {
    sqlite3_extended_result_codes(m_db, 1);
    // Waits up to 2000 ms for a lock held by another connection before giving up as busy.
    sqlite3_busy_timeout(m_db, 2000);
    return true;
  }
  return Fail(error);
}

bool PrefsDatabase::SetUpForWriting(std::string* error) {
  sqlite3_stmt* mode = nullptr;
  if (!Prepare("PRAGMA journal_mode=WAL", &mode, error)) return false;
  const bool wal = sqlite3_step(mode) == SQLITE_ROW && Text(mode, 0) == "wal";
  sqlite3_finalize(mode);
  if (!wal) {
    if (error) *error = "cannot switch the file to write-ahead logging";
    return false;
  }
  // The order matters: the table has to exist before statements that name it can be prepared. The
  // upsert comes last, so readOnly() turns false only when all else is in place.
  return Exec("PRAGMA synchronous=FULL", error) && Exec(kLogSizeLimit, error) && Exec(kCreateTable, error) &&
         Prepare(kSelect, &m_select, error) && Prepare(kUpsert, &m_upsert, error);
}

bool PrefsDatabase::Exec(const char* sql, std::string* error) {
  return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK || Fail(error);
}

bool PrefsDatabase::Prepare(const char* sql, sqlite3_stmt** stmt, std::string* error) {
  return sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK || Fail(error);
}

bool PrefsDatabase::Fail(std::string* error) {
  // A failed open usually still leaves a handle that carries the message; it is null only when
  // SQLite could not allocate one.
  if (error) *error = m_db ? sqlite3_errmsg(m_db) : "out of memory";
  return false;
}

// Replaces whatever `out` held. After an error midway it contains the rows read up to then, so the
// result counts only when this returns true.
bool PrefsDatabase::ReadAll(Rows& out, std::string* error) {
  out.clear();
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(m_select)) == SQLITE_ROW) out.insert_or_assign(Text(m_select, 0), Text(m_select, 1));
  sqlite3_reset(m_select);
  return rc == SQLITE_DONE || Fail(error);
}

bool PrefsDatabase::Write(const std::vector<Change>& changes, std::string* error) {
  if (readOnly()) {
    if (error) *error = "it is open read-only (" + m_readOnlyReason + ")";
    return false;
  }
  // Takes the write lock at once, so a competing writer shows up here and not halfway through the
  // rows.
  if (!Exec("BEGIN IMMEDIATE", error)) return false;
  if (!WriteRows(changes, error) || !Exec("COMMIT", error)) {
    // Some errors, such as a full disk, make SQLite roll back by itself; autocommit is then on
    // again and there is nothing to undo. The message was copied into `error` before this, so the
    // rollback cannot replace it.
    if (!sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  // The save is durable in the log. A fold that fails (a full volume) is done again after the
  // next save.
  Checkpoint(SQLITE_CHECKPOINT_RESTART);
  return true;
}

void PrefsDatabase::Checkpoint(int mode) { sqlite3_wal_checkpoint_v2(m_db, nullptr, mode, nullptr, nullptr); }

bool PrefsDatabase::WriteRows(const std::vector<Change>& changes, std::string* error) {
  for (const Change& c : changes) {
    // The limit also keeps the casts to int below in range: 1,000,000,000 is less than
    // 2,147,483,647.
    if (c.key->size() > kMaxLength || c.value->size() > kMaxLength) {
      if (error) *error = "a value is too large to store";
      return false;
    }
    // SQLITE_STATIC means SQLite keeps only the pointer, so the strings behind a Change must stay
    // unchanged until the bindings are cleared below.
    sqlite3_bind_text(m_upsert, 1, c.key->data(), static_cast<int>(c.key->size()), SQLITE_STATIC);
    sqlite3_bind_text(m_upsert, 2, c.value->data(), static_cast<int>(c.value->size()), SQLITE_STATIC);
    const int rc = sqlite3_step(m_upsert);
    sqlite3_reset(m_upsert);
    sqlite3_clear_bindings(m_upsert);
    if (rc != SQLITE_DONE) return Fail(error);
  }
  return true;
}

}  // namespace lm
