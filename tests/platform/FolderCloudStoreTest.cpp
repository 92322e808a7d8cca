// The cloud folder store, its local sign-in and the folder setting.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/CloudFolderSetting.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/FolderCloudStore.h"
#include "engine/platform/FolderSignIn.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

namespace lm {
namespace {

namespace fs = std::filesystem;

// Exercises the cloud folder store on a real temporary folder, where each key is one file, and
// lists that folder to see exactly which files are left. Initialize has to run before the store
// reads anything; it makes the folder and clears out old temporary files. FolderSignIn works on
// top of a store: Authenticate queues a callback, and DeliverPending answers it later.
// CloudFolderSetting decides which folder is used and keeps the choice in a file in the data
// folder.
std::vector<std::string> FilesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The members depend on their order: `folder` is built from `tmp` and `store` from `folder`, and
// on destruction the store goes before the directory it works in. The store is not initialized
// here, so a test can first arrange what Initialize will find.
class FolderCloudStoreTest : public ::testing::Test {
 protected:
  test::TempDir tmp;
  fs::path folder = tmp.path() / "sync" / "cloud";
  FolderCloudStore store{folder};
};

TEST_F(FolderCloudStoreTest, StoresReadsReplacesAndRemovesOneFilePerKey) {
  EXPECT_EQ(store.GetString("k"), std::nullopt) << "reads before Initialize answer none";
  store.Initialize();
  EXPECT_TRUE(store.IsReachable());
  EXPECT_EQ(store.GetString("Lindenmoor_userdata"), std::nullopt);
  ASSERT_TRUE(store.SetString("Lindenmoor_userdata", "{\n \"a\": 1\n}"));
  ASSERT_TRUE(store.SetString("Lindenmoor_userdata", "second"));
  EXPECT_EQ(store.GetString("Lindenmoor_userdata"), "second");
  ASSERT_TRUE(store.SetString("empty", ""));
  EXPECT_EQ(store.GetString("empty"), "") << "an empty text is a text, not none";
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"Lindenmoor_userdata", "empty"}))
      << "no temporary file stays behind";
  EXPECT_TRUE(store.Remove("Lindenmoor_userdata"));
  EXPECT_EQ(store.GetString("Lindenmoor_userdata"), std::nullopt);
  EXPECT_TRUE(store.Remove("Lindenmoor_userdata")) << "removing an absent key leaves it absent";
}

TEST_F(FolderCloudStoreTest, NoKeyReachesOutsideTheFolder) {
  store.Initialize();
  // "a/b" and "a%2Fb" are both here because an encoding that escapes the slash but not the percent
  // sign would give them the same file. The explicit length 8 keeps the text after the zero byte,
  // which a plain C string would cut to "nul".
  const std::vector<std::string> keys = {"../escape", "../../escape", "/tmp/abs", "a/b", "a%2Fb", ".hidden",
                                         "..", ".", "dir\\name", std::string("nul\0byte", 8), "ключ", "a b"};
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(store.SetString(key, "text of " + key));
    EXPECT_EQ(store.GetString(key), "text of " + key);
  }
  const std::vector<std::string> files = FilesIn(folder);
  EXPECT_EQ(files.size(), keys.size()) << "every key has a file of its own";
  // Names starting with a dot belong to temporary and probe files, so a key such as ".hidden" must
  // not produce one, or its text could be taken for a leftover.
  for (const std::string& f : files) EXPECT_NE(f.front(), '.') << f;
  // Unescaped, "../../escape" would land here and "../escape" one level down, in sync.
  EXPECT_EQ(FilesIn(tmp.path()), std::vector<std::string>{"sync"});
  EXPECT_EQ(FilesIn(tmp.path() / "sync"), std::vector<std::string>{"cloud"});

  test::LogProbe log;
  // Neither key can be a file name: one is empty, the other is over the usual limit of 255 bytes.
  for (const std::string& key : {std::string(), std::string(300, 'k')}) {
    EXPECT_FALSE(store.SetString(key, "x"));
    EXPECT_EQ(store.GetString(key), std::nullopt);
    EXPECT_FALSE(store.Remove(key));
  }
  EXPECT_TRUE(log.Contains("too long for a file name"));
}

TEST_F(FolderCloudStoreTest, RefusesAnOverlargeFileBeforeReadingItAndSaysSoOnce) {
  store.Initialize();
  // One byte over the limit, the smallest size that is refused. It is written directly to the
  // folder, as another program syncing it might do.
  tmp.Write("sync/cloud/big", std::string(FolderCloudStore::kMaxTextBytes + 1, 'x'));
  test::LogProbe log;
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(store.GetString("big"), std::nullopt);
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                          [](const std::string& l) { return l.find("more than the") != std::string::npos; }),
            1)
      << "polled every frame, the refusal is logged once";
  // Writing has the same limit as reading, so the store does not save a text it would later refuse
  // to read.
  EXPECT_FALSE(store.SetString("big", std::string(FolderCloudStore::kMaxTextBytes + 1, 'x')));
}

// Another game process writing the same key while this one reads: the rename of a synced
// temporary file of its own means a read sees one whole text or the other, never a part.
TEST_F(FolderCloudStoreTest, ConcurrentWritersNeverLeaveAPartOfAText) {
  store.Initialize();
  // The texts differ in both letter and length, so a mixture or a shortened text equals neither.
  const std::string a(120000, 'a');
  const std::string b(80000, 'b');
  ASSERT_TRUE(store.SetString("k", a));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child uses a store of its own. Its Initialize may run while the parent is writing, and
    // the parent's temporary file survives that because it is too new to be a leftover.
    FolderCloudStore other(folder);
    other.Initialize();
    bool ok = true;
    // SetString stands before `&& ok`, so the remaining writes still happen after one has failed.
    for (int i = 0; i < 60; ++i) ok = other.SetString("k", i % 2 ? a : b) && ok;
    ::_exit(ok ? 0 : 1);
  }
  int torn = 0;
  for (int i = 0; i < 120; ++i) {
    const auto text = store.GetString("k");
    // A missing text counts as torn too: a rename replaces the file in one step, so the key is
    // there at every moment.
    if (!text || (*text != a && *text != b)) ++torn;
    ASSERT_TRUE(store.SetString("k", i % 2 ? a : b));
  }
  int status = 0;
  // The child must have ended before the folder is listed, as a write in progress would show its
  // temporary file.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"k"});
}

// A regular file where the folder should be: no user, root included, can make the folder.
TEST_F(FolderCloudStoreTest, AFolderThatCannotBeMadeFailsEveryWriteAndTheSignIn) {
  tmp.Write("sync", "a file, not a folder");
  test::LogProbe log;
  store.Initialize();
  EXPECT_TRUE(log.Contains("cannot create the folder"));
  EXPECT_FALSE(store.IsReachable());
  EXPECT_FALSE(store.SetString("k", "x"));
  EXPECT_EQ(store.GetString("k"), std::nullopt);

  FolderSignIn signIn(store);
  std::vector<bool> answers;
  signIn.Authenticate([&](bool ok) { answers.push_back(ok); });
  EXPECT_TRUE(answers.empty()) << "the answer comes from the frame loop";
  signIn.DeliverPending();
  // The second call has nothing left to deliver and must not repeat the answer.
  signIn.DeliverPending();
  EXPECT_EQ(answers, std::vector<bool>{false}) << "answered once";
  EXPECT_FALSE(signIn.IsAuthenticated());
  EXPECT_EQ(signIn.UserName(), "");
  EXPECT_TRUE(log.Contains("Cloud sign-in failed"));
}

TEST_F(FolderCloudStoreTest, SignInCreatesTheFolderAndNamesTheAccount) {
  // The store has not been initialized; signing in is what makes the folder.
  FolderSignIn signIn(store);
  int calls = 0;
  // A failure adds 100, so the total is 2 only when both callbacks ran once with success; one of
  // each would give 101.
  signIn.Authenticate([&](bool ok) { calls += ok ? 1 : 100; });
  signIn.Authenticate([&](bool ok) { calls += ok ? 1 : 100; });
  signIn.DeliverPending();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(signIn.IsAuthenticated());
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(FilesIn(folder).empty()) << "the probe file is removed";
  EXPECT_EQ(signIn.UserName(), FolderSignIn::AccountName());
  EXPECT_FALSE(signIn.UserName().empty());
  signIn.SignOut();
  EXPECT_FALSE(signIn.IsAuthenticated());
}

// What interrupted writes and sign-in probes left is removed when the store starts, once it is
// older than a write can take; other files, folders and links stay, whatever their names.
TEST_F(FolderCloudStoreTest, StartingRemovesOnlyOurOldTemporaryFiles) {
  // Made by hand, since the leftovers must be in place before Initialize runs.
  fs::create_directories(folder);
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  const auto put = [&](const std::string& name, bool isOld) {
    // The path is given to Write relative to the temporary root, for example sync/cloud/.probe-77.
    tmp.Write((folder / name).lexically_relative(tmp.path()).string(), "x");
    if (isOld) fs::last_write_time(folder / name, old);
  };
  // The three forms to remove: a key's temporary file (dot, name, .tmp- and two numbers), a
  // sign-in probe (.probe- and a number), and the temporary file of a probe.
  for (const char* name : {".Lindenmoor_userdata.tmp-4242-3", ".probe-77", "..probe-77.tmp-77-0"}) put(name, true);
  put(".Lindenmoor_userdata.tmp-4242-4", false);  // a write in progress
  // Old enough to go, but each misses the pattern somewhere: no number, a letter after the number,
  // no name before .tmp-, no leading dot, or only one number.
  for (const char* name : {"Lindenmoor_userdata", ".probe-", ".probe-7x", ".tmp-1-2", "notes.tmp-1-2", ".a.tmp-1-2b",
                           ".a.tmp-1"})
    put(name, true);
  fs::create_directory(folder / ".d.tmp-1-2");
  // The link leads to an old regular file, so a check that followed it would be looking at the
  // target and not at the link.
  fs::create_symlink(folder / "Lindenmoor_userdata", folder / ".l.tmp-1-2");
  test::LogProbe log;
  store.Initialize();
  // In byte order, as FilesIn sorts: the dot comes before letters and capitals before small
  // letters.
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{".Lindenmoor_userdata.tmp-4242-4", ".a.tmp-1", ".a.tmp-1-2b",
                                                       ".d.tmp-1-2", ".l.tmp-1-2", ".probe-", ".probe-7x", ".tmp-1-2",
                                                       "Lindenmoor_userdata", "notes.tmp-1-2"}));
  EXPECT_TRUE(log.Contains("removed 3 temporary files left in " + folder.string()));
}

TEST(FolderSignInTest, TheFullNameIsTheGecosTextBeforeTheFirstComma) {
  const std::pair<const char*, const char*> cases[] = {
      {"Ada Lovelace,Room 1,555,", "Ada Lovelace"}, {"  Ada  ", "Ada"}, {",,,", ""}, {"", ""}, {"root", "root"}};
  for (const auto& [gecos, full] : cases) EXPECT_EQ(FolderSignIn::FullNameOf(gecos), full) << gecos;
}

TEST(CloudFolderSettingTest, TheFlagBeatsTheKeptChoiceWhichBeatsTheDefault) {
  test::TempDir tmp;
  const fs::path before = DataDir::Path();
  DataDir::SetPath(tmp.path());
  EXPECT_EQ(CloudFolderSetting::Resolve(std::nullopt), tmp.path() / "cloud");
  ASSERT_TRUE(CloudFolderSetting::Save("/srv/sync/lindenmoor"));
  EXPECT_EQ(CloudFolderSetting::Resolve(std::nullopt), fs::path("/srv/sync/lindenmoor"));
  EXPECT_EQ(CloudFolderSetting::Resolve(fs::path("/flag")), fs::path("/flag"));
  // A kept file that names no absolute folder is logged and the default folder is used.
  const std::string damaged[] = {"relative/path\n", "", "\n/srv/second-line\n", std::string(5000, '/'),
                                 std::string("\0/srv\xFF", 6)};
  // In turn: a relative path, an empty file, a path only on the second line, an absolute path
  // longer than Linux's 4096 bytes, and a zero byte before the slash.
  for (const std::string& text : damaged) {
    // A new probe for each text, so that a line logged for one cannot satisfy the check for the
    // next.
    test::LogProbe log;
    tmp.Write(CloudFolderSetting::kFileName, text);
    EXPECT_EQ(CloudFolderSetting::Resolve(std::nullopt), tmp.path() / "cloud") << text.size() << " bytes";
    EXPECT_TRUE(log.Contains("names no absolute folder")) << text.size() << " bytes";
  }
  fs::remove(tmp.path() / CloudFolderSetting::kFileName);
  // A folder under the setting's name can be neither read as a file nor replaced by one, so both
  // Resolve and Save meet a failure, even when run as root.
  fs::create_directory(tmp.path() / CloudFolderSetting::kFileName);
  test::LogProbe log;
  EXPECT_EQ(CloudFolderSetting::Resolve(std::nullopt), tmp.path() / "cloud") << "a folder in the file's place";
  EXPECT_TRUE(log.Contains("names no absolute folder"));
  EXPECT_FALSE(CloudFolderSetting::Save("/srv/sync/lindenmoor"));
  EXPECT_TRUE(log.Contains("cannot keep the folder setting"));
  DataDir::SetPath(before);
}

}  // namespace
}  // namespace lm
