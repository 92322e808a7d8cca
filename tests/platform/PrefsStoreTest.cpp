// The preference store: values survive a reopen only through Flush, the file keeps its
// documented schema, and a store whose file or folder is unusable goes on in memory.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include <fstream>
#include <sstream>

#include "ScopedEnv.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/PrefsStore.h"
#include "FileText.h"
#include "QuotaVfs.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

namespace lm {
namespace {

// One text of a raw query on the store file, read with a connection of its own.
std::string QueryText(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
      out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return out;
}

class PrefsStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return m_dir.path() / PrefsStore::kFileName; }
  // A store in the new folder `data` holding Account = "saved"; its file.
  static std::filesystem::path SavedInFolder(const std::filesystem::path& data) {
    std::filesystem::create_directory(data);
    const std::filesystem::path file = data / PrefsStore::kFileName;
    auto store = PrefsStore::OpenFile(file);
    store->SetString("Account", "saved");
    EXPECT_TRUE(store->Flush());
    return file;
  }

  test::TempDir m_dir;
  test::LogProbe m_log;
};

TEST_F(PrefsStoreTest, FlushedValuesSurviveAReopenExactly) {
  const std::string big(200'000, 'q');
  const std::pair<std::string, std::string> values[] = {
      {"Account", R"({"name":"Mo\"chi","m_hunger":12.5})"},
      {"x'); DROP TABLE prefs;--", "still a plain key"},
      {"Config", ""},
      {"猫の名前", "ミケ 🐈"},
      {"Big", big},
  };
  {
    auto store = PrefsStore::OpenFile(File());
    EXPECT_TRUE(store->persistent());
    for (const auto& [k, v] : values) store->SetString(k, v);
    store->SetString("Account", "overwritten before the flush");
    store->SetString("Account", values[0].second);
    EXPECT_EQ(store->GetString("Account"), values[0].second);
    EXPECT_TRUE(store->Flush());
  }
  auto reopened = PrefsStore::OpenFile(File());
  for (const auto& [k, v] : values) {
    EXPECT_TRUE(reopened->HasKey(k)) << k;
    EXPECT_EQ(reopened->GetString(k, "default"), v) << k;
  }
  EXPECT_EQ(reopened->GetString("Missing", "default"), "default");
  EXPECT_FALSE(reopened->HasKey("Missing"));
  EXPECT_TRUE(m_log.lines.empty());
}

TEST_F(PrefsStoreTest, ChangesReachTheFileOnlyAtFlush) {
  auto store = PrefsStore::OpenFile(File());
  store->SetString("Account", "first");
  EXPECT_TRUE(store->Flush());
  store->SetString("Account", "second");
  EXPECT_EQ(PrefsStore::OpenFile(File())->GetString("Account"), "first");
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(PrefsStore::OpenFile(File())->GetString("Account"), "second");
}

TEST_F(PrefsStoreTest, FileHasTheDocumentedSchemaInWriteAheadMode) {
  PrefsStore::OpenFile(File())->SetString("Account", "{}");  // written by the destructor's flush
  EXPECT_EQ(QueryText(File(), "SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
  EXPECT_EQ(QueryText(File(), "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(QueryText(File(), "SELECT value FROM prefs WHERE key = 'Account'"), "{}");
}

TEST_F(PrefsStoreTest, KeysListsAPrefixInOrder) {
  auto store = PrefsStore::InMemory();
  for (const char* k : {"Account.damaged.2026-03-02T10:00:00Z", "Account", "Config", "Account.damaged.2026-03-01T09:00:00Z",
                        "Account.damagex"})
    store->SetString(k, "v");
  EXPECT_EQ(store->Keys("Account.damaged."),
            (std::vector<std::string>{"Account.damaged.2026-03-01T09:00:00Z", "Account.damaged.2026-03-02T10:00:00Z"}));
  EXPECT_EQ(store->Keys("").size(), 5u);
  EXPECT_TRUE(store->Keys("Zzz").empty());
  EXPECT_TRUE(store->Flush());
}

TEST_F(PrefsStoreTest, DamagedFileIsLeftUntouchedAndTheGameGoesOnInMemory) {
  const std::string garbage(4096, 'G');
  m_dir.Write(PrefsStore::kFileName, garbage);
  auto store = PrefsStore::OpenFile(File());
  EXPECT_FALSE(store->persistent());
  EXPECT_TRUE(m_log.Contains("cannot open " + File().string()));
  store->SetString("Account", "kept in memory");
  EXPECT_EQ(store->GetString("Account"), "kept in memory");
  EXPECT_FALSE(store->Flush());
  store.reset();
  EXPECT_EQ(test::FileText(File()), garbage);
}

// A store cut short reads as damaged; it is left as it was, with no log or shared-memory file
// made beside it.
TEST_F(PrefsStoreTest, ATruncatedStoreIsLeftUntouchedWithNothingMadeBesideIt) {
  {
    auto store = PrefsStore::OpenFile(File());
    for (int i = 0; i < 40; ++i) store->SetString("key" + std::to_string(i), std::string(3000, 'v'));
    ASSERT_TRUE(store->Flush());
  }
  const std::string whole = test::FileText(File());
  const std::string cut = whole.substr(0, whole.size() / 2);
  std::filesystem::remove(File());
  m_dir.Write(PrefsStore::kFileName, cut);
  auto store = PrefsStore::OpenFile(File());
  EXPECT_FALSE(store->persistent());
  EXPECT_TRUE(m_log.Contains("the file is left untouched"));
  store.reset();
  EXPECT_EQ(test::FileText(File()), cut);
  EXPECT_FALSE(std::filesystem::exists(File().string() + "-wal"));
  EXPECT_FALSE(std::filesystem::exists(File().string() + "-shm"));
}

// A FIFO, a folder, a socket or a device (through a link) in place of the store or of its log
// is never opened: SQLite would wait on the FIFO for ever, and take /dev/null for an empty store
// that keeps nothing. The game goes on in memory; the log names the path.
TEST_F(PrefsStoreTest, OnlyARegularFileIsOpened) {
  const auto fifo = [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); };
  const auto folder = [](const std::filesystem::path& p) { std::filesystem::create_directory(p); };
  const auto device = [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/null", p); };
  const auto socketFile = [](const std::filesystem::path& p) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    ASSERT_LT(p.string().size(), sizeof addr.sun_path);
    std::strcpy(addr.sun_path, p.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
  };
  const struct {
    const char* suffix;
    std::function<void(const std::filesystem::path&)> make;
    const char* kind;
  } cases[] = {{"", fifo, "a FIFO"},       {"", folder, "a folder"}, {"", device, "a device"},
               {"", socketFile, "a socket"}, {"-wal", fifo, "a FIFO"}};
  for (const auto& c : cases) {
    test::TempDir dir;
    test::LogProbe log;
    const std::filesystem::path file = dir.path() / PrefsStore::kFileName;
    const std::filesystem::path odd = file.string() + c.suffix;
    c.make(odd);
    auto store = PrefsStore::OpenFile(file);
    EXPECT_FALSE(store->persistent()) << odd << " as " << c.kind;
    EXPECT_TRUE(log.Contains(odd.string() + " is " + c.kind + ", not a regular file")) << odd << " as " << c.kind;
    store->SetString("Account", "in memory");
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(store->GetString("Account"), "in memory");
  }
}

// The data folder removed while the game runs (the whole folder, only the store's files, or the
// store replaced by another file): the next flush makes the folder and a new store and writes
// every value held, the kept-aside records too, with one error line for the player; nothing is
// lost, and a flush with nothing pending does it as well.
TEST_F(PrefsStoreTest, AStoreRemovedWhileTheGameRunsIsMadeAgainWithEveryValue) {
  const std::filesystem::path data = m_dir.path() / "data";
  const std::filesystem::path file = data / PrefsStore::kFileName;
  const auto removeFolder = [&] { std::filesystem::remove_all(data); };
  const auto removeStoreFiles = [&] {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  };
  const auto replaceStore = [&] {
    m_dir.Write("other.sqlite3", "");
    std::filesystem::rename(m_dir.path() / "other.sqlite3", file);
  };
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"the folder", removeFolder}, {"the store's files", removeStoreFiles}, {"a file put in its place", replaceStore}};
  for (const auto& [what, remove] : cases) {
    removeFolder();
    std::filesystem::create_directory(data);
    test::LogProbe log;
    {
      auto store = PrefsStore::OpenFile(file);
      store->SetString("Account.damaged.2026-03-01T09:00:00Z", "kept aside");
      store->SetString("Config", "{\"localeType\":1}");
      store->SetString("Account", "first");
      ASSERT_TRUE(store->Flush());
      remove();
      ASSERT_TRUE(store->Flush()) << what << ": nothing pending";
      store->SetString("Account", "second");
      EXPECT_TRUE(store->Flush()) << what;
      EXPECT_TRUE(store->persistent()) << what;
    }
    auto reopened = PrefsStore::OpenFile(file);
    EXPECT_EQ(reopened->GetString("Account"), "second") << what;
    EXPECT_EQ(reopened->GetString("Config"), "{\"localeType\":1}") << what;
    EXPECT_EQ(reopened->GetString("Account.damaged.2026-03-01T09:00:00Z"), "kept aside") << what;
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("was removed or replaced") != std::string::npos; }),
              1)
        << what;
  }
}

// A folder that cannot be made again keeps every value pending; the save lands once it can be.
TEST_F(PrefsStoreTest, AStoreWhoseFolderCannotBeMadeAgainKeepsItsValuesUntilItCan) {
  const std::filesystem::path data = m_dir.path() / "data";
  const std::filesystem::path file = SavedInFolder(data);
  auto store = PrefsStore::OpenFile(file);
  std::filesystem::remove_all(data);
  m_dir.Write("data", "a file in the folder's place");
  store->SetString("Config", "{}");
  EXPECT_FALSE(store->Flush());
  EXPECT_TRUE(m_log.Contains("cannot write " + file.string()));
  std::filesystem::remove(data);
  EXPECT_TRUE(store->Flush());
  store.reset();
  auto reopened = PrefsStore::OpenFile(file);
  EXPECT_EQ(reopened->GetString("Account"), "saved");
  EXPECT_EQ(reopened->GetString("Config"), "{}");
}

// A first start on a full disk can leave an empty file behind; the next start takes it as a new
// store and saves land in it.
TEST_F(PrefsStoreTest, EmptyFileIsANewStore) {
  m_dir.Write(PrefsStore::kFileName, "");
  {
    auto store = PrefsStore::OpenFile(File());
    EXPECT_TRUE(store->persistent());
    EXPECT_FALSE(store->HasKey("Account"));
    store->SetString("Account", "saved");
    EXPECT_TRUE(store->Flush());
  }
  EXPECT_EQ(PrefsStore::OpenFile(File())->GetString("Account"), "saved");
}

TEST_F(PrefsStoreTest, DataFolderThatCannotBeMadeIsReportedAndValuesStayInMemory) {
  m_dir.Write("not-a-folder", "x");
  const std::filesystem::path old = DataDir::Path();
  DataDir::SetPath(m_dir.path() / "not-a-folder" / "lindenmoor");
  auto store = PrefsStore::OpenInDataDir();
  DataDir::SetPath(old);
  EXPECT_FALSE(store->persistent());
  EXPECT_TRUE(m_log.Contains("cannot create the data folder"));
  store->SetString("Config", "{}");
  EXPECT_EQ(store->GetString("Config"), "{}");
  EXPECT_FALSE(store->Flush());
}

TEST_F(PrefsStoreTest, OpenInDataDirCreatesTheFolder) {
  const std::filesystem::path old = DataDir::Path();
  DataDir::SetPath(m_dir.path() / "a" / "b");
  PrefsStore::OpenInDataDir()->SetString("k", "v");
  DataDir::SetPath(old);
  EXPECT_TRUE(std::filesystem::is_regular_file(m_dir.path() / "a/b" / PrefsStore::kFileName));
}

// A save written before the folder became read-only is still read; changes stay in memory.
// Root ignores file modes, so as root the check runs as the unprivileged user "nobody".
TEST_F(PrefsStoreTest, ReadOnlyFolderStillReadsAndKeepsChangesInMemory) {
  const std::filesystem::path data = m_dir.path() / "data";
  const std::filesystem::path file = SavedInFolder(data);
  ASSERT_EQ(chmod(m_dir.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);
  ASSERT_EQ(chmod(data.c_str(), 0555), 0);
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        test::LogProbe log;
        auto store = PrefsStore::OpenFile(file);
        bool ok = store->GetString("Account") == "saved" && !store->persistent() && log.Contains("read-only");
        store->SetString("Account", "changed");
        ok = ok && !store->Flush() && store->GetString("Account") == "changed";
        _exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  chmod(data.c_str(), 0755);
  EXPECT_EQ(PrefsStore::OpenFile(file)->GetString("Account"), "saved");
}

// A file its owner may write, in a folder nobody may write: the saved values are read, saves
// fail with a logged error and stay in memory, and once the folder is writable again the next
// save lands. As root (who ignores file modes) the check runs as the user "nobody".
TEST_F(PrefsStoreTest, WritableFileInReadOnlyFolderIsReadAndSavesLandOnceItIsWritable) {
  const std::filesystem::path data = m_dir.path() / "data";
  const std::filesystem::path file = SavedInFolder(data);
  const bool root = geteuid() == 0;
  ASSERT_EQ(chmod(m_dir.path().c_str(), 0755), 0);
  if (root) {
    ASSERT_EQ(chown(data.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(chmod(file.c_str(), 0644), 0);
  ASSERT_EQ(chmod(data.c_str(), 0555), 0);
  EXPECT_EXIT(
      {
        if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        test::LogProbe log;
        auto store = PrefsStore::OpenFile(file);
        if (store->GetString("Account") != "saved" || store->persistent() || !log.Contains("cannot write")) _exit(3);
        store->SetString("Account", "changed");
        if (store->Flush() || !log.Contains("read-only") || store->GetString("Account") != "changed") _exit(4);
        if (chmod(data.c_str(), 0755) != 0 || !store->Flush() || !store->persistent()) _exit(5);
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(PrefsStore::OpenFile(file)->GetString("Account"), "changed");
}

// A full disk (here: a file-size limit) fails the Flush without a crash; the change stays
// pending and the next Flush after space is back writes it.
TEST_F(PrefsStoreTest, FullDiskFailsTheFlushAndTheNextOneCatchesUp) {
  const std::filesystem::path file = File();
  const std::string large(1 << 20, 'x');
  EXPECT_EXIT(
      {
        signal(SIGXFSZ, SIG_IGN);
        test::LogProbe log;
        auto store = PrefsStore::OpenFile(file);
        store->SetString("Account", "small");
        bool ok = store->Flush();
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit tight = old;
        tight.rlim_cur = 256 * 1024;
        setrlimit(RLIMIT_FSIZE, &tight);
        store->SetString("Account", large);
        ok = ok && !store->Flush() && log.Contains("cannot write") && store->GetString("Account") == large;
        setrlimit(RLIMIT_FSIZE, &old);
        ok = ok && store->Flush() && log.Contains("takes writes again");
        _exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(PrefsStore::OpenFile(file)->GetString("Account"), large);
}

// About 40 KB of account-like text; `n` changes it throughout.
std::string AccountLike(int n) {
  std::string text = "{\"catz\":[";
  for (int cat = 0; cat < 1800; ++cat) text += "{\"id\":\"cat" + std::to_string(cat) + "\",\"v\":" + std::to_string(n) + "},";
  return text + "{}]}";
}

// On a small volume every save lands: the log is folded back into the main file after each save,
// so the volume needs room for the main file and one save's log (here about 185 KB), not for a
// log that grows until the volume is full.
TEST_F(PrefsStoreTest, SmallVolumeKeepsTakingSaves) {
  for (const std::int64_t quota : {std::int64_t{512} << 10, std::int64_t{192} << 10}) {
    const std::filesystem::path file = m_dir.path() / ("small-" + std::to_string(quota) + ".sqlite3");
    test::QuotaVfs volume(quota);
    auto store = PrefsStore::OpenFile(file);
    ASSERT_TRUE(store->persistent());
    int saved = 0;
    while (saved < 300) {
      store->SetString("Account", AccountLike(saved));
      if (!store->Flush()) break;
      ++saved;
    }
    EXPECT_EQ(saved, 300) << "volume of " << quota << " bytes";
    EXPECT_FALSE(m_log.Contains("cannot write")) << "volume of " << quota << " bytes";
    EXPECT_LE(volume.peakBytes(), quota);
    store.reset();
    EXPECT_EQ(PrefsStore::OpenFile(file)->GetString("Account"), AccountLike(saved - 1));
  }
}

TEST_F(PrefsStoreTest, CurrentStoreIsInMemoryUntilOneIsSet) {
  PrefsStore::Current().SetString("probe", "1");
  EXPECT_TRUE(PrefsStore::Current().Flush());
  PrefsStore::SetCurrent(PrefsStore::OpenFile(File()));
  EXPECT_FALSE(PrefsStore::Current().HasKey("probe"));
  PrefsStore::Current().SetString("probe", "2");
  PrefsStore::SetCurrent(PrefsStore::InMemory());  // flushes and closes the file store
  EXPECT_EQ(PrefsStore::OpenFile(File())->GetString("probe"), "2");
}

}  // namespace
}  // namespace lm
