// Smaller device services: opening addresses, reachability, deployment settings, the version.

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "FileText.h"
#include "ScopedEnv.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/DevLogFile.h"
#include "engine/platform/PlatformSession.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/RealWallClock.h"
#include "engine/platform/MemoryCollector.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/UrlOpener.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

namespace lm {
namespace {

// Checks the small services through the process-wide settings that steer them: the opener's
// program and handler, the forced-offline switch, the data folder and the current clock and
// preference store. A test that changes such a setting puts it back before it ends, since later
// tests in the same process would see it. The PlatformSession tests then run those services
// together: a session is built from options, used, and destroyed, and the files and settings it
// leaves are examined afterwards.
TEST(UrlOpenerTest, OnlyPlainHttpAddressesAreOpenable) {
  struct Case {
    const char* url;
    bool openable;
  };
  const Case cases[] = {
      {"https://store.example/app?id=org.lindenmoor.game", true},
      {"HTTP://example.org/", true},
      {"http://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--x", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsOpenable(c.url), c.openable) << c.url;
}

// The opener gets the address as one argument: nothing in it is read by a shell.
TEST(UrlOpenerTest, StartsTheProgramWithTheAddressAsItsOnlyArgument) {
  test::TempDir dir;
  test::LogProbe log;
  const auto out = dir.path() / "args";
  // The script records its argument count and first argument. It writes to a .tmp name and renames
  // it, so the wait below, which looks only for `out` to exist, cannot read a half-written file.
  dir.Write("opener", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + out.string() + ".tmp\" && mv \"" +
                          out.string() + ".tmp\" \"" + out.string() + "\"\n");
  chmod((dir.path() / "opener").c_str(), 0755);
  UrlOpener::SetProgram((dir.path() / "opener").string());
  // ${IFS} stands where a shell command would have a space, because an address with a real space
  // is not openable and would never reach the program.
  const std::string url = "https://example.org/?q=$(touch${IFS}pwned);touch${IFS}pwned2&x=`id`|tee${IFS}pwned";
  EXPECT_TRUE(UrlOpener::Open(url));
  // The script runs as a process of its own, so its output is awaited, for about five seconds at
  // the least before giving up.
  for (int i = 0; i < 5000 && !std::filesystem::exists(out); ++i) usleep(1000);
  UrlOpener::SetProgram("xdg-open");
  EXPECT_EQ(test::FileText(out), "1|" + url);
  // A shell reading the address would have run touch and left this file in the working directory.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned2"));

  EXPECT_FALSE(UrlOpener::Open("ftp://example.org/"));
  EXPECT_TRUE(log.Contains("refused"));
  // A program that does not exist must make Open itself return false, not fail unnoticed in the
  // started process.
  UrlOpener::SetProgram((dir.path() / "no-such-program").string());
  EXPECT_FALSE(UrlOpener::Open("https://example.org/"));
  EXPECT_TRUE(log.Contains("cannot start"));
  UrlOpener::SetProgram("xdg-open");
}

TEST(UrlOpenerTest, HandlerReplacesSpawning) {
  std::vector<std::string> opened;
  UrlOpener::SetHandler([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  EXPECT_TRUE(UrlOpener::Open("https://example.org/"));
  // The handler refers to the local `opened`, so it has to be taken out before this test returns.
  UrlOpener::SetHandler({});
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
}

TEST(NetworkReachabilityTest, ForcedOfflineWinsOverTheInterfaces) {
  // Holds only while offline is not forced, so it comes before the switch is set.
  EXPECT_EQ(NetworkReachability::IsReachable(), NetworkReachability::HasActiveInterface());
  NetworkReachability::SetForcedOffline(true);
  EXPECT_FALSE(NetworkReachability::IsReachable());
  NetworkReachability::SetForcedOffline(false);
}

TEST(AppVersionTest, IsTheBuildsVersion) {
  EXPECT_EQ(AppVersion::String(), LM_VERSION);
  // The literal pins the number itself, so a version change in the build has to be made here too.
  EXPECT_EQ(AppVersion::String(), "0.1.0");
  MemoryCollector::Collect();  // a request only; must be callable at any time
}

}  // namespace
}  // namespace lm

namespace lm {
namespace {

TEST(PlatformSessionTest, HeadlessRunUsesItsDataFolderVirtualClockAndRecordsAddresses) {
  test::TempDir dir;
  test::LogProbe log;
  // The session points DataDir at its own folder, and the test puts the earlier path back itself
  // after the session is gone.
  const std::filesystem::path old = DataDir::Path();
  PlatformOptions options;
  options.dataDir = dir.path() / "data";
  options.clock = LocalDateTime{2026, 3, 1, 9};
  options.offline = true;
  options.headless = true;
  // A temporary file an interrupted write left in the data folder goes at the start; a newer one
  // (a write in progress) stays.
  dir.Write("data/.window.json.tmp-99-1", "{");
  dir.Write("data/.window.json.tmp-99-2", "{");
  std::filesystem::last_write_time(dir.path() / "data/.window.json.tmp-99-1",
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  {
    // The session lives in an inner scope because the checks below it are about what its end does:
    // the real clock is current again, offline is no longer forced, and preferences and log are in
    // their files.
    PlatformSession session(options);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data/.window.json.tmp-99-1"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/.window.json.tmp-99-2"));
    ASSERT_NE(session.virtualClock(), nullptr);
    // The options give only the hour, so minutes and seconds are zero.
    EXPECT_EQ(WallClock::Current().Now().ToString(), "2026-03-01T09:00:00");
    EXPECT_FALSE(NetworkReachability::IsReachable());
    // No Flush follows; the value is found in the file later because ending the session saves it.
    PrefsStore::Current().SetString("Account", "{}");
    // In a headless run the address is noted in openedUrls and Open still reports success.
    EXPECT_TRUE(UrlOpener::Open("https://store.example/app"));
    EXPECT_EQ(session.openedUrls(), std::vector<std::string>{"https://store.example/app"});
    DevLog::Info("inside the session");
  }
  DataDir::SetPath(old);
  EXPECT_EQ(&WallClock::Current(), &RealWallClock::Instance());
  EXPECT_FALSE(NetworkReachability::IsForcedOffline());
  EXPECT_EQ(PrefsStore::OpenFile(dir.path() / "data" / PrefsStore::kFileName)->GetString("Account"), "{}");
  EXPECT_NE(test::FileText(dir.path() / "data" / DevLogFile::kFileName).find("[info] inside the session"),
            std::string::npos);
}

TEST(PlatformSessionTest, LogGoesToTheStateFolderUnlessADataFolderIsGiven) {
  test::TempDir dir;
  test::ScopedEnv env;
  // Sends the default log location into the temporary folder, away from the state folder of the
  // user who runs the tests.
  env.Set("XDG_STATE_HOME", (dir.path() / "state").string());
  const std::filesystem::path old = DataDir::Path();
  // The folder is set on DataDir and not in the options: only a folder given in the options moves
  // the log, while the preferences follow DataDir either way.
  DataDir::SetPath(dir.path() / "data");
  { PlatformSession session(PlatformOptions{}); DevLog::Info("default folders"); }
  DataDir::SetPath(old);
  EXPECT_NE(test::FileText(dir.path() / "state/lindenmoor" / DevLogFile::kFileName).find("default folders"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / DevLogFile::kFileName));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / PrefsStore::kFileName));
}

}  // namespace
}  // namespace lm
