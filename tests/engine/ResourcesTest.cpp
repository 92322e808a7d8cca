#include "FixtureAssets.h"
#include "support/LogProbe.h"

#include "engine/io/FontResolver.h"
#include "engine/io/Resources.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/DevLog.h"
#include "engine/scene/AudioClip.h"
#include "engine/scene/Font.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lm {
namespace {

using test::LogProbe;

TEST(Resources, TheGamesFontDescriptorsResolveToInstalledFaces) {
  Resources res;  // the game's own assets
  std::vector<const Font*> fonts = res.LoadFontFolder("Locale/Font");
  ASSERT_EQ(fonts.size(), 2u);
  const Font* jua = res.FindFont("BMJUA");
  const Font* noto = res.FindFont("NotoSansCJKkr-Black");
  ASSERT_NE(jua, nullptr);
  ASSERT_NE(noto, nullptr);
  EXPECT_NE(jua->file.find("nanum"), std::string::npos) << jua->file;
  EXPECT_NE(noto->file.find(".ttc"), std::string::npos) << noto->file;
  EXPECT_GT(noto->faceIndex, 0) << "the Korean face of the collection, not its first face";
  ASSERT_NE(res.DefaultFont(), nullptr);
}

TEST(Resources, ADescriptorForAMissingFaceIsAnError) {
  LogProbe log;
  Resources res;
  std::string error;
  std::optional<Font> f =
      FontResolver::Match({"x", "Noto Sans CJK KR", "UltraThin", "ko"}, error);
  EXPECT_FALSE(f);
  EXPECT_EQ(error.rfind("style \"UltraThin\" of Noto Sans CJK KR is not installed", 0), 0u) << error;
  EXPECT_FALSE(FontResolver::Resolve(R"({"name": "x", "family": "Comic Nonsense", "style": "Bold", "lang": "ko"})", error));
  EXPECT_EQ(error.rfind("family \"Comic Nonsense\" is not installed", 0), 0u) << error;
  EXPECT_FALSE(FontResolver::Resolve(R"({"name": "x"})", error));
  EXPECT_EQ(error, "\"family\" must be a non-empty string");
}

TEST(Resources, SpriteFoldersLoadByStemAtTheRasterScale) {
  LogProbe log;
  FixtureAssets assets;
  Resources res;
  res.SetRasterScale(0.5f);
  std::vector<const Sprite*> sprites = res.LoadSpriteFolder("Atlas/Test");
  std::vector<std::string> names;
  for (const Sprite* s : sprites) names.push_back(s->name());
  EXPECT_EQ(names, (std::vector<std::string>{"dot", "frame", "red_box"}));
  EXPECT_TRUE(log.Contains("Sprite: cannot read Atlas/Test/broken.png: ")) << "the broken file is left out";

  const Sprite* box = res.FindSprite("red_box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size(), (Vec2{40, 20}));
  EXPECT_EQ(box->pixels()->w, 20) << "SVGs are rasterised at the scale";
  EXPECT_EQ(box->path(), "Atlas/Test/red_box");
  EXPECT_EQ(res.LoadSpriteFolder("Atlas/Test").front(), sprites.front()) << "loaded once";
  EXPECT_EQ(res.LoadSprite("Atlas/Test/nothing"), nullptr);
  EXPECT_TRUE(log.Contains("Sprite: cannot read Atlas/Test/nothing: no .svg or .png file"));
}

TEST(Resources, TemplatesClipsAndScenesComeFromTheirFolders) {
  LogProbe log;
  FixtureAssets assets;
  Resources res;
  std::vector<SceneObject*> templates = res.LoadTemplateFolder("Prefabs/Slots");
  ASSERT_EQ(templates.size(), 1u);
  EXPECT_EQ(templates[0]->name(), "list") << "named by the file stem";
  EXPECT_EQ(templates[0]->world(), nullptr);

  const AudioClip* tick = res.LoadClip("Audio/tick");
  ASSERT_NE(tick, nullptr);
  EXPECT_EQ(tick->name(), "Audio/tick");
  EXPECT_EQ(res.LoadClip("Audio/none"), nullptr);
  EXPECT_TRUE(log.Contains("Audio: cannot read Audio/none: no .ogg or .wav file"));

  LayoutResult missing = res.ReadScene("Nowhere");
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_EQ(missing.errors[0], "Scenes/Nowhere.json: cannot read the file");
}

}  // namespace
}  // namespace lm
