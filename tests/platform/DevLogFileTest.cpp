// The developer log file: timestamped lines with their level, and a large old log moved aside.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/platform/DevLog.h"
#include "engine/platform/DevLogFile.h"
#include "FileText.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

namespace lm {
namespace {

TEST(DevLogFileTest, WritesEachLineWithTimeAndLevelUntilClosed) {
  test::TempDir dir;
  test::LogProbe quiet;
  const auto file = dir.path() / DevLogFile::kFileName;
  ASSERT_TRUE(DevLogFile::Open(file));
  DevLog::Info("boot started");
  DevLog::Error("Table [Cat] is not exist");
  DevLogFile::Close();
  // Logged after Close, so it must not appear in the file; the comparison at the end covers this.
  DevLog::Warning("after closing");
  const std::string text = test::FileText(file);
  const std::regex line(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[(info|warning|error)\] .*)");
  std::istringstream lines(text);
  std::vector<std::string> got;
  for (std::string l; std::getline(lines, l);) {
    EXPECT_TRUE(std::regex_match(l, line)) << l;
    // Cuts off the time: 10 characters of date, a space, 12 of time with milliseconds, and a space
    // make 24. What is left begins with the level in brackets.
    got.push_back(l.substr(24));
  }
  EXPECT_EQ(got, (std::vector<std::string>{"[info] boot started", "[error] Table [Cat] is not exist"}));
}

TEST(DevLogFileTest, MovesALargeLogAsideAndReportsAnUnopenableOne) {
  test::TempDir dir;
  test::LogProbe log;
  const auto file = dir.path() / DevLogFile::kFileName;
  // Ten bytes over 1 MiB, 1048586 in all. Opening moves the old file whole to the same name with
  // ".1" added, so its size must be unchanged there, while new lines go to a fresh file.
  dir.Write(DevLogFile::kFileName, std::string((1 << 20) + 10, 'o'));
  ASSERT_TRUE(DevLogFile::Open(file));
  DevLog::Info("fresh");
  DevLogFile::Close();
  EXPECT_EQ(std::filesystem::file_size(file.string() + ".1"), (1u << 20) + 10);
  EXPECT_NE(test::FileText(file).find("[info] fresh"), std::string::npos);

  // The parent folder does not exist and Open does not create it; the failure is both returned and
  // logged.
  EXPECT_FALSE(DevLogFile::Open(dir.path() / "missing" / "x.log"));
  EXPECT_FALSE(DevLogFile::IsOpen());
  EXPECT_TRUE(log.Contains("DevLog: cannot open"));
}

// A full disk (here: a file-size limit) loses lines of the file, never silently: the first lost
// line is said on stderr, and once the file takes lines again it says how many were lost.
TEST(DevLogFileTest, LinesAFullDiskLosesAreSaidOnStderrAndCountedOnceTheFileTakesLinesAgain) {
  test::TempDir dir;
  const auto file = dir.path() / DevLogFile::kFileName;
  EXPECT_EXIT(
      {
        signal(SIGXFSZ, SIG_IGN);
        // The size limit would stop stderr too where it is a file: it goes through a pipe.
        const int realStderr = dup(2);
        int pipeFds[2];
        if (pipe(pipeFds) != 0 || dup2(pipeFds[1], 2) < 0) _exit(3);
        test::LogProbe quiet;
        if (!DevLogFile::Open(file)) _exit(2);
        DevLog::Info("before");
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit tight = old;
        tight.rlim_cur = std::filesystem::file_size(file);
        setrlimit(RLIMIT_FSIZE, &tight);
        for (int i = 0; i < 3; ++i) DevLog::Info("lost " + std::to_string(i));
        setrlimit(RLIMIT_FSIZE, &old);
        DevLog::Info("after");
        DevLogFile::Close();
        dup2(realStderr, 2);
        close(pipeFds[1]);
        char said[4096];
        const ssize_t n = read(pipeFds[0], said, sizeof said);
        if (n > 0 && write(2, said, static_cast<std::size_t>(n)) != n) _exit(4);
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "cannot write the log file .*lindenmoor.log: File too large; its lines are lost");
  const std::string text = test::FileText(file);
  EXPECT_NE(text.find("[info] before"), std::string::npos);
  EXPECT_EQ(text.find("lost 0"), std::string::npos);
  const std::size_t note = text.find("[warning] DevLog: 3 lines could not be written here (File too large)");
  EXPECT_NE(note, std::string::npos);
  EXPECT_LT(note, text.find("[info] after"));
}

}  // namespace
}  // namespace lm
