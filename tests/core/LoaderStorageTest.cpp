// What the boot loader keeps: sprite names it accepts, the first of two sprites of one name,
// and the lookups' answers for names it does not have.

#include <gtest/gtest.h>

#include "core/BootRun.h"
#include "core/DebugOverlay.h"
#include "core/Loader.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Sprite.h"
#include "lobby/LobbyOverlay.h"
#include "support/LogProbe.h"

namespace lm {
namespace {

// Checks which sprite names the loader accepts and what its lookups answer after a full boot.
// Square makes a plain SVG whose side length marks the file it came from. The boot test writes
// such files into a temporary asset tree, boots over it and then queries the Loader.
std::string Square(int size) {
  const std::string s = std::to_string(size);
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + s + R"(" height=")" + s + R"("><rect width=")" + s +
         R"(" height=")" + s + R"(" fill="#c04040"/></svg>)";
}

// The fourth name ends in an é, two bytes in UTF-8: a letter outside ASCII is refused, as is the
// empty name.
TEST(LoaderStorageTest, SpriteNamesOfLettersDigitsUnderscoreAndSpaceOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"cat1_face", true}, {"Btn OK 2", true}, {"bad-name", false}, {"caf\xC3\xA9", false}, {"a.b", false}, {"", false}};
  for (const auto& [name, ok] : cases) EXPECT_EQ(Loader::IsSpriteName(name), ok) << name;
}

TEST(LoaderStorageTest, TheEarlierFolderWinsOddNamesAreLeftOutAndUnknownNamesGiveNothing) {
  test::LogProbe quiet;
  test::TempAssets assets;
  // The two sizes tell the namesakes apart: a width of 10 means that Furniture won. Common comes
  // first in the alphabet, so the winner does not follow from alphabetical order.
  assets.Write("Atlas/Furniture/zz_twice.svg", Square(10));
  assets.Write("Atlas/Common/zz_twice.svg", Square(20));
  assets.Write("Atlas/Use/zz-hyphen.svg", Square(10));
  assets.Write("Atlas/Use/zz_caf\xC3\xA9.svg", Square(10));
  test::BootRun run(assets.path());
  ASSERT_TRUE(run.BootToEnd());
  const Loader& loader = *Loader::inst();
  ASSERT_NE(loader.GetSprite("zz_twice"), nullptr);
  EXPECT_EQ(loader.GetSprite("zz_twice")->size().x, 10.0f);
  EXPECT_EQ(loader.GetSprite("zz_twice")->path(), "Atlas/Furniture/zz_twice");
  EXPECT_EQ(loader.GetSprite("zz-hyphen"), nullptr);
  EXPECT_EQ(loader.GetSprite("zz_caf\xC3\xA9"), nullptr);
  EXPECT_EQ(loader.GetSprite(""), nullptr);
  EXPECT_EQ(loader.GetSprite("no_such_sprite"), nullptr);
  EXPECT_EQ(loader.GetPrefab("no_such_template"), nullptr);
  EXPECT_NE(loader.GetPrefab("def_rug"), nullptr);
  EXPECT_EQ(loader.GetFont("NoSuchFont"), nullptr);
  EXPECT_NO_THROW(loader.GetRootObject<Camera>());
  EXPECT_NO_THROW(loader.GetRootObject<LobbyOverlay>());
  // A missing root object throws, while a missing sprite, template or font gives null. The
  // exception is caught by hand so that its exact message can be compared.
  try {
    loader.GetRootObject<DebugOverlay>();
    ADD_FAILURE() << "no throw";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Root [DebugOverlay] is not exist");
  }
}

}  // namespace
}  // namespace lm
