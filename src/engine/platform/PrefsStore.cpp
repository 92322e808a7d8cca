#include "engine/platform/PrefsStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "engine/platform/DataDir.h"
#include "engine/platform/DataDirLock.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/DevLogFile.h"
#include "engine/platform/PrefsDatabase.h"

namespace lm {
namespace {

std::unique_ptr<PrefsStore>& CurrentSlot() {
  static std::unique_ptr<PrefsStore> store;
  return store;
}

// The log and shared-memory files beside a store file that did not exist before it was opened:
// a store left untouched removes those its failed open made.
class SideFiles {
 public:
  explicit SideFiles(const std::filesystem::path& file) {
    for (std::size_t i = 0; i < kSuffixes.size(); ++i) {
      m_paths[i] = file.string() + kSuffixes[i];
      m_existed[i] = ::access(m_paths[i].c_str(), F_OK) == 0;
    }
  }
  static void RemoveAll(const std::filesystem::path& file) {
    for (const char* suffix : kSuffixes) ::unlink((file.string() + suffix).c_str());
  }
  void RemoveNewOnes() const {
    for (std::size_t i = 0; i < kSuffixes.size(); ++i)
      if (!m_existed[i]) ::unlink(m_paths[i].c_str());
  }

 private:
  static constexpr std::array<const char*, 2> kSuffixes = {"-wal", "-shm"};
  std::array<std::string, 2> m_paths;
  std::array<bool, 2> m_existed{};
};

}  // namespace

// Constructor and destructor are defined here because the header only declares PrefsDatabase, and
// deleting it through unique_ptr needs the full type.
PrefsStore::PrefsStore() = default;

PrefsStore::~PrefsStore() { Flush(); }

std::unique_ptr<PrefsStore> PrefsStore::InMemory() { return std::unique_ptr<PrefsStore>(new PrefsStore); }

std::unique_ptr<PrefsStore> PrefsStore::OpenFile(const std::filesystem::path& file) {
  std::unique_ptr<PrefsStore> store(new PrefsStore);
  store->m_file = file;
  std::string error;
  const SideFiles sideFiles(file);
  store->m_db = PrefsDatabase::Open(file, &error);
  if (!store->m_db || !store->m_db->ReadAll(store->m_values, &error)) {
    store->m_db.reset();
    sideFiles.RemoveNewOnes();
    store->UseMemoryOnly("cannot open " + file.string() + ": " + error + "; the file is left untouched");
    return store;
  }
  store->NoteIdentity();
  if (store->m_db->readOnly()) {
    store->m_persistent = false;
    DevLog::Error("Prefs: cannot write " + file.string() + " (" + store->m_db->readOnlyReason() +
                  "); its saved values are read read-only, and saves fail until it can be written.");
  }
  return store;
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInDataDir() {
  std::string error;
  if (DataDir::Ensure(&error)) return OpenFile(DataDir::File(kFileName));
  std::unique_ptr<PrefsStore> store(new PrefsStore);
  store->m_file = DataDir::File(kFileName);
  store->UseMemoryOnly("cannot create the data folder " + DataDir::Path().string() + ": " + error);
  return store;
}

void PrefsStore::UseMemoryOnly(const std::string& reason) {
  m_db.reset();
  m_persistent = false;
  DevLog::Error("Prefs: " + reason + ". Saves and settings are kept in memory only and are lost at exit.");
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = m_values.find(key);
  return it != m_values.end() ? it->second : std::string(defaultValue);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
  const auto it = m_values.find(key);
  // Setting the same value again leaves the key clean, so it costs no write. A key that is absent
  // counts as changed even when the new value is empty.
  if (it != m_values.end() && it->second == value) return;
  m_values.insert_or_assign(std::string(key), std::string(value));
  m_dirty.emplace(key);
}

bool PrefsStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

std::vector<std::string> PrefsStore::Keys(std::string_view prefix) const {
  std::vector<std::string> keys;
  // Keys sharing a prefix lie next to each other, so the walk ends at the first that differs: for
  // "a." among "a", "a.x", "a.y" and "b" it returns "a.x" and "a.y". An empty prefix returns every
  // key.
  for (auto it = m_values.lower_bound(prefix); it != m_values.end() && it->first.starts_with(prefix); ++it)
    keys.push_back(it->first);
  return keys;
}

bool PrefsStore::Flush() {
  if (!m_db && !m_remake) {
    if (m_persistent) m_dirty.clear();  // the in-memory variant
    return m_persistent;
  }
  // Checked even with nothing pending: the values in memory are then the only copy.
  std::string error;
  if ((m_remake || FileVanished()) && !Remake(&error)) return Failed(error);
  if (m_dirty.empty()) return true;
  if (m_db->readOnly()) ReopenForWriting();
  std::vector<PrefsDatabase::Change> changes;
  changes.reserve(m_dirty.size());
  for (const std::string& key : m_dirty) changes.push_back({&key, &m_values.find(key)->second});
  if (!m_db->Write(changes, &error)) return Failed(error);
  if (m_failing) DevLog::Info("Prefs: " + m_file.string() + " takes writes again");
  m_failing = false;
  m_dirty.clear();
  return true;
}

bool PrefsStore::Failed(const std::string& error) {
  if (!m_failing)
    DevLog::Error("Prefs: cannot write " + m_file.string() + ": " + error +
                  "; changes are kept in memory and written at the next save");
  m_failing = true;
  return false;
}

void PrefsStore::NoteIdentity() {
  struct stat st {};
  if (::stat(m_file.c_str(), &st) != 0) return;
  m_device = st.st_dev;
  m_inode = st.st_ino;
}

// The open file keeps its inode number while it is open, so a path that names another inode (or
// none) no longer leads to it: it was removed, moved away or replaced.
bool PrefsStore::FileVanished() const {
  struct stat st {};
  if (::stat(m_file.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
  return m_inode != 0 && (st.st_dev != m_device || st.st_ino != m_inode);  // 0: not known
}

bool PrefsStore::Remake(std::string* error) {
  if (!m_remake) {
    // Closed before anything opens the path again: closing it later would remove the new log.
    m_db.reset();
    m_remake = true;
    m_failing = false;
  }
  // A log or shared-memory file left without its store belongs to the old file: a new store
  // would take the old log's pages for its own.
  if (::access(m_file.c_str(), F_OK) != 0) SideFiles::RemoveAll(m_file);
  const bool folderMade = DataDir::EnsureFolder(m_file.parent_path(), error);
  if (folderMade) {
    DataDirLock::RenewCurrent();
    DevLogFile::ReopenIfRemoved();  // a log kept in the data folder goes on in the new one
  }
  if (!m_reported) {
    DevLog::Error("Prefs: " + m_file.string() + " was removed or replaced while the game ran; it is made again with " +
                  "every saved value the game holds.");
    m_reported = true;
  }
  if (!folderMade) return false;
  m_db = PrefsDatabase::OpenReadWrite(m_file, error);
  if (!m_db) return false;
  NoteIdentity();
  m_remake = false;
  m_reported = false;
  m_persistent = true;
  for (const auto& [key, value] : m_values) m_dirty.insert(key);
  return true;
}

// A store opened read-only takes writes again once its file or folder can be written.
void PrefsStore::ReopenForWriting() {
  std::unique_ptr<PrefsDatabase> db = PrefsDatabase::OpenReadWrite(m_file, nullptr);
  // The read-only database stays in place, and the Write that follows in Flush reports the
  // failure.
  if (!db) return;
  m_db = std::move(db);
  m_persistent = true;
}

PrefsStore& PrefsStore::Current() {
  std::unique_ptr<PrefsStore>& slot = CurrentSlot();
  if (!slot) slot = InMemory();
  return *slot;
}

// The old store's destructor does the flush, so references taken from Current() before this call
// dangle afterwards.
void PrefsStore::SetCurrent(std::unique_ptr<PrefsStore> store) { CurrentSlot() = std::move(store); }

}  // namespace lm
