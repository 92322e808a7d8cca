// The data folder's lock: one holder at a time (another open of the lock file counts as another
// copy, in this process as in another), released with its holder, taken again on a new file
// after the folder was removed, and reported as unavailable where no lock can be taken.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/DataDirLock.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

namespace lm {
namespace {

TEST(DataDirLockTest, OneHolderAtATimeUntilItGoes) {
  test::TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  {
    const DataDirLock first(data);
    EXPECT_EQ(first.state(), DataDirLock::State::Held);
    EXPECT_TRUE(std::filesystem::is_regular_file(data / DataDirLock::kFileName));
    EXPECT_EQ(DataDirLock(data).state(), DataDirLock::State::HeldElsewhere);
    EXPECT_EQ(DataDirLock(dir.path() / "other").state(), DataDirLock::State::Held);
  }
  EXPECT_EQ(DataDirLock(data).state(), DataDirLock::State::Held);
}

TEST(DataDirLockTest, AFolderMadeAgainIsLockedAgain) {
  test::TempDir dir;
  test::LogProbe log;
  const std::filesystem::path data = dir.path() / "data";
  const DataDirLock lock(data);
  std::filesystem::remove_all(data);
  std::filesystem::create_directory(data);
  DataDirLock::RenewCurrent();
  // The current lock is the last one made: the copy below, which finds the folder in use.
  EXPECT_EQ(DataDirLock(data).state(), DataDirLock::State::HeldElsewhere);
  EXPECT_TRUE(log.lines.empty());
}

TEST(DataDirLockTest, WhereNoLockCanBeTakenTheProblemIsNamed) {
  test::TempDir dir;
  dir.Write("file", "x");
  const DataDirLock inFile(dir.path() / "file" / "data");
  EXPECT_EQ(inFile.state(), DataDirLock::State::Unavailable);
  EXPECT_NE(inFile.problem().find("cannot create the folder"), std::string::npos) << inFile.problem();
  std::filesystem::create_directory(dir.path() / "odd");
  std::filesystem::create_directory(dir.path() / "odd" / DataDirLock::kFileName);
  const DataDirLock folderInPlace(dir.path() / "odd");
  EXPECT_EQ(folderInPlace.state(), DataDirLock::State::Unavailable);
  EXPECT_NE(folderInPlace.problem().find(DataDirLock::kFileName), std::string::npos) << folderInPlace.problem();
}

}  // namespace
}  // namespace lm
