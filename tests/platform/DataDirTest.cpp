// The game's folders follow the XDG variables: absolute values only, the home folder otherwise;
// the pictures folder comes from user-dirs.dirs the way xdg-user-dir reads it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ScopedEnv.h"
#include "engine/platform/DataDir.h"
#include "support/TempDir.h"

namespace lm {
namespace {

// One value goes into both variables, so each row shows that the two folders differ only in their
// fallback, .local/share against .local/state. An empty or relative value counts as unset.
TEST(DataDirTest, DataAndStateFoldersFollowTheirXdgVariableWhenAbsolute) {
  struct Case {
    std::optional<std::string> xdg;
    const char* data;
    const char* state;
  };
  const Case cases[] = {
      {"/var/xdg", "/var/xdg/lindenmoor", "/var/xdg/lindenmoor"},
      {"relative/xdg", "/home/cat/.local/share/lindenmoor", "/home/cat/.local/state/lindenmoor"},
      {"", "/home/cat/.local/share/lindenmoor", "/home/cat/.local/state/lindenmoor"},
      {std::nullopt, "/home/cat/.local/share/lindenmoor", "/home/cat/.local/state/lindenmoor"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so no variable carries over from the row before.
    test::ScopedEnv env;
    env.Set("HOME", "/home/cat");
    env.Set("XDG_DATA_HOME", c.xdg);
    env.Set("XDG_STATE_HOME", c.xdg);
    EXPECT_EQ(DataDir::Default(), c.data) << c.xdg.value_or("(unset)");
    EXPECT_EQ(DataDir::StateDefault(), c.state) << c.xdg.value_or("(unset)");
  }
}

TEST(DataDirTest, PicturesFolderFromUserDirsElseTheDataFolder) {
  struct Case {
    const char* name;
    std::optional<std::string> userDirs;  // the file's text; nothing: no file
    std::optional<std::string> env;       // XDG_PICTURES_DIR in the environment
    std::string expected;                 // "" for the data folder
  };
  // The value must be quoted and either absolute or start with $HOME. The escaped row reads as
  // $HOME/My \"Pics\" between its quotes and yields /home/cat/My "Pics". XDG_PICTURES_DIRX checks
  // that the whole name is compared, not just its beginning. The home folder itself means that no
  // pictures folder is wanted.
  const Case cases[] = {
      {"home relative", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", {}, "/home/cat/Bilder"},
      {"absolute, indented", "  XDG_PICTURES_DIR=\"/srv/pics\"\n", {}, "/srv/pics"},
      {"escaped quote and space", "XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"\n", {}, "/home/cat/My \"Pics\""},
      {"last line wins", "XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"\n", {}, "/b"},
      {"other folders only", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIRX=\"/x\"\n", {}, ""},
      {"set to home: switched off", "XDG_PICTURES_DIR=\"$HOME/\"\n", {}, ""},
      {"set to $HOME alone", "XDG_PICTURES_DIR=\"$HOME\"\n", {}, ""},
      {"relative value ignored", "XDG_PICTURES_DIR=\"Pictures\"\n", {}, ""},
      {"unclosed quote ignored", "XDG_PICTURES_DIR=\"$HOME/Pictures\n", {}, ""},
      {"commented out", "#XDG_PICTURES_DIR=\"/a\"\n", {}, ""},
      {"no file", {}, {}, ""},
      {"file before environment", "XDG_PICTURES_DIR=\"/file\"\n", "/env", "/file"},
      {"environment when the file lacks it", "", "/env", "/env"},
  };
  // The data path is shared by the whole process, so it is kept here and put back at the end for
  // the tests that follow.
  const std::filesystem::path old = DataDir::Path();
  DataDir::SetPath("/data/lindenmoor");
  for (const Case& c : cases) {
    // A new folder per case, so the "no file" row cannot find the file of an earlier one.
    test::TempDir config;
    if (c.userDirs) config.Write("user-dirs.dirs", *c.userDirs);
    test::ScopedEnv env;
    env.Set("HOME", "/home/cat");
    env.Set("XDG_CONFIG_HOME", config.path().string());
    env.Set("XDG_PICTURES_DIR", c.env);
    // An empty expectation stands for the data folder set above, the last resort when neither the
    // file nor the environment gives a usable folder.
    EXPECT_EQ(DataDir::PicturesDir(), c.expected.empty() ? "/data/lindenmoor" : c.expected) << c.name;
  }
  DataDir::SetPath(old);
}

TEST(DataDirTest, PicturesFolderReadsUserDirsUnderHomeWithoutXdgConfigHome) {
  test::TempDir home;
  home.Write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n");
  test::ScopedEnv env;
  env.Set("HOME", home.path().string());
  // With this unset, the file is looked for in .config under HOME. The temporary folder is HOME
  // here, so $HOME inside the file expands to it as well.
  env.Set("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(DataDir::PicturesDir(), home.path() / "Pictures");
}

}  // namespace
}  // namespace lm
