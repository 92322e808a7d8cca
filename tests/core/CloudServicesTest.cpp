// The cloud of a run: the folder store and sign-in installed for the game, and the folder setting.

#include <gtest/gtest.h>

#include <fstream>

#include "core/CloudServices.h"
#include "engine/platform/CloudFolderSetting.h"
#include "engine/platform/CloudStore.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/SignInService.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

namespace lm {
namespace {

// Points the process-wide data folder into a temporary directory before each test and puts the
// previous path back afterwards, so a store built with default options writes under tmp. The tests
// build a CloudServices, reach what it installed through DeviceServices, and follow its folder
// through refused changes, an accepted one and a second instance that picks up the saved choice.
class CloudServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    before = DataDir::Path();
    DataDir::SetPath(tmp.path() / "data");
  }
  void TearDown() override { DataDir::SetPath(before); }

  test::TempDir tmp;
  std::filesystem::path before;
};

TEST_F(CloudServicesTest, InstallsTheFolderOfTheDataFolderOrTheFlagAndUninstalls) {
  {
    // The inner block ends this object's life before the null checks below: its destructor is what
    // takes the store, the sign-in and the folder out of DeviceServices.
    CloudServices cloud(PlatformOptions{});
    EXPECT_EQ(cloud.Folder(), (tmp.path() / "data" / "cloud").string());
    ASSERT_TRUE(DeviceServices::cloud() && DeviceServices::signIn());
    EXPECT_EQ(DeviceServices::cloudFolder(), &cloud);
    DeviceServices::cloud()->Initialize();
    ASSERT_TRUE(DeviceServices::cloud()->SetString("k", "v"));
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "data" / "cloud" / "k"));
  }
  EXPECT_EQ(DeviceServices::cloud(), nullptr);
  EXPECT_EQ(DeviceServices::signIn(), nullptr);
  EXPECT_EQ(DeviceServices::cloudFolder(), nullptr);
  PlatformOptions options;
  options.cloudDir = tmp.path() / "flag";
  CloudServices cloud(options);
  EXPECT_EQ(cloud.Folder(), (tmp.path() / "flag").string());
}

TEST_F(CloudServicesTest, ChangingTheFolderKeepsTheChoiceAndSignsInAgain) {
  CloudServices cloud(PlatformOptions{});
  ISignInService& signIn = *DeviceServices::signIn();
  signIn.Authenticate({});
  cloud.Poll();
  ASSERT_TRUE(signIn.IsAuthenticated());

  test::LogProbe log;
  for (const char* bad : {"", "relative/dir"}) EXPECT_FALSE(cloud.ChangeFolder(bad)) << bad;
  EXPECT_TRUE(log.Contains("is not an absolute path"));
  {
    std::ofstream((tmp.path() / "a-file").string()) << "x";
  }
  // The first path has a regular file as its parent; the second is one name of 300 characters,
  // beyond the 255 that common file systems allow. Creating either folder fails.
  for (const std::filesystem::path& bad : {tmp.path() / "a-file" / "cloud", tmp.path() / std::string(300, 'n')})
    EXPECT_FALSE(cloud.ChangeFolder(bad.string())) << bad;
  EXPECT_TRUE(log.Contains("cannot create the folder"));
  EXPECT_EQ(cloud.Folder(), (tmp.path() / "data" / "cloud").string()) << "the folder that works stays";
  EXPECT_TRUE(signIn.IsAuthenticated()) << "a refused folder changes nothing";

  const std::filesystem::path sync = tmp.path() / "sync" / "lindenmoor";
  // The "." in the middle must be normalised away, since Folder() is compared with the plain path.
  ASSERT_TRUE(cloud.ChangeFolder((tmp.path() / "sync" / "." / "lindenmoor").string()));
  EXPECT_EQ(cloud.Folder(), sync.string());
  EXPECT_TRUE(std::filesystem::is_directory(sync));
  EXPECT_FALSE(signIn.IsAuthenticated()) << "the new folder needs a sign-in of its own";
  EXPECT_EQ(CloudFolderSetting::Saved(), sync);
  // Built with empty options, so the saved choice must win over the default "cloud" folder of the
  // data folder.
  CloudServices nextRun(PlatformOptions{});
  EXPECT_EQ(nextRun.Folder(), sync.string());
}

}  // namespace
}  // namespace lm
