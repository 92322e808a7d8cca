// The default assets: the installed tree's beside the binary, else the source tree's.

#include <gtest/gtest.h>

#include "engine/platform/AssetFiles.h"
#include "support/TempDir.h"

namespace lm {
namespace {

TEST(AssetFilesTest, DefaultRootIsTheInstalledTreeBesideTheBinaryWhenItHoldsTables) {
  test::TempDir prefix;
  prefix.Write("installed/share/lindenmoor/Data/Common.json", "{}");
  prefix.Write("empty/share/lindenmoor/Atlas/a.svg", "<svg/>");
  struct Case {
    std::filesystem::path exe;
    std::filesystem::path expected;
  };
  // The root is found from the binary's path: installed/bin/lindenmoor leads to
  // installed/share/lindenmoor. The folder's existence is not enough: the "empty" prefix has one
  // with just a picture in it and gets the source assets, as does an empty path.
  const Case cases[] = {
      {prefix.path() / "installed/bin/lindenmoor", prefix.path() / "installed/share/lindenmoor"},
      {prefix.path() / "empty/bin/lindenmoor", LM_SOURCE_ASSETS},
      {prefix.path() / "nowhere/bin/lindenmoor", LM_SOURCE_ASSETS},
      {"", LM_SOURCE_ASSETS},
  };
  for (const Case& c : cases) EXPECT_EQ(AssetFiles::DefaultRootFor(c.exe), c.expected) << c.exe;
}

}  // namespace
}  // namespace lm
