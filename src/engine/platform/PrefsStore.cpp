/*
 * Keeps the preferences in a sorted map and the keys changed since the last successful save in a
 * dirty set. Reads use the map alone; Flush turns the dirty keys into one database write and
 * empties the set only when that succeeds. Without a database, m_persistent tells the intended
 * in-memory variant, whose Flush succeeds, from a store whose file could not be used, whose Flush
 * reports false.
 */
#include "engine/platform/PrefsStore.h"

#include "engine/platform/DataDir.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/PrefsDatabase.h"

namespace lm {
namespace {

std::unique_ptr<PrefsStore>& CurrentSlot() {
  static std::unique_ptr<PrefsStore> store;
  return store;
}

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
  store->m_db = PrefsDatabase::Open(file, &error);
  if (!store->m_db || !store->m_db->ReadAll(store->m_values, &error)) {
    store->UseMemoryOnly("cannot open " + file.string() + ": " + error + "; the file is left untouched");
  } else if (store->m_db->readOnly()) {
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
  if (!m_db) {
    if (m_persistent) m_dirty.clear();  // the in-memory variant
    return m_persistent;
  }
  if (m_dirty.empty()) return true;
  if (m_db->readOnly()) ReopenForWriting();
  std::vector<PrefsDatabase::Change> changes;
  changes.reserve(m_dirty.size());
  // Each dirty key is in m_values, as SetString puts it there first and nothing erases it. The
  // pointers stay valid because neither container changes until Write returns.
  for (const std::string& key : m_dirty) changes.push_back({&key, &m_values.find(key)->second});
  std::string error;
  if (!m_db->Write(changes, &error)) {
    if (!m_failing) DevLog::Error("Prefs: cannot write " + m_file.string() + ": " + error + "; changes are kept in memory and written at the next save");
    m_failing = true;
    return false;
  }
  if (m_failing) DevLog::Info("Prefs: " + m_file.string() + " takes writes again");
  m_failing = false;
  m_dirty.clear();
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
