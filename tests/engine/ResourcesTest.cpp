#include "FixtureAssets.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

#include "engine/audio/AudioClip.h"
#include "engine/io/FontResolver.h"
#include "engine/io/Resources.h"
#include "engine/io/SpriteRasterizer.h"
#include "engine/io/SvgSize.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/DevLog.h"
#include "engine/scene/Font.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lm {
namespace {

using test::LogProbe;

// Depends on the machine: the faces that the descriptors name must be installed.
TEST(Resources, TheGamesFontDescriptorsResolveToInstalledFaces) {
  Resources res;  // the game's own assets
  std::vector<const Font*> fonts = res.LoadFontFolder("Locale/Font");
  ASSERT_EQ(fonts.size(), 2u);
  const Font* jua = res.FindFont("BMJUA");
  const Font* noto = res.FindFont("NotoSansCJKkr-Black");
  ASSERT_NE(jua, nullptr);
  ASSERT_NE(noto, nullptr);
  // The descriptor's name is only a key. BMJUA resolves to a file of another font, so the path is
  // checked for that font's name.
  EXPECT_NE(jua->file.find("nanum"), std::string::npos) << jua->file;
  EXPECT_NE(noto->file.find(".ttc"), std::string::npos) << noto->file;
  // A .ttc file holds several faces, and the file name alone does not tell which one is meant; the
  // index does.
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
  // rfind with position 0 tests for a prefix, so whatever follows in the message is left open. The
  // error string is reused, so it has to be checked before the next call overwrites it.
  EXPECT_EQ(error.rfind("style \"UltraThin\" of Noto Sans CJK KR is not installed", 0), 0u) << error;
  EXPECT_FALSE(FontResolver::Resolve(R"({"name": "x", "family": "Comic Nonsense", "style": "Bold", "lang": "ko"})", error));
  EXPECT_EQ(error.rfind("family \"Comic Nonsense\" is not installed", 0), 0u) << error;
  // A descriptor lacking a field is refused with a message about the field, before any face is
  // looked for.
  EXPECT_FALSE(FontResolver::Resolve(R"({"name": "x"})", error));
  EXPECT_EQ(error, "\"family\" must be a non-empty string");
}

// LogProbe's Contains tells only that a line is there; "logged once" needs the number of lines.
int CountLines(const LogProbe& log, const std::string& part) {
  int n = 0;
  for (const std::string& line : log.lines) n += line.find(part) != std::string::npos;
  return n;
}

TEST(Resources, SpriteFoldersLoadByStemAndDrawEachSpriteAtItsFirstUse) {
  LogProbe log;
  FixtureAssets assets;
  Resources res;
  // The scale affects pixels, not layout: red_box keeps its size of 40×20 and is rasterised at
  // 20×10.
  res.SetRasterScale(0.5f);
  std::vector<const Sprite*> sprites = res.LoadSpriteFolder("Atlas/Test");
  std::vector<std::string> names;
  for (const Sprite* s : sprites) names.push_back(s->name());
  // Names are file stems in alphabetical order, without folder or extension, and the two broken
  // files are missing.
  EXPECT_EQ(names, (std::vector<std::string>{"dot", "frame", "red_box"}));
  EXPECT_TRUE(log.Contains("Sprite: cannot read Atlas/Test/broken.png: ")) << "the broken file is left out";
  EXPECT_TRUE(log.Contains("Sprite: cannot read Atlas/Test/broken.svg: ")) << "a truncated SVG too, at load";
  for (const Sprite* s : sprites) EXPECT_FALSE(s->drawn()) << s->name() << ": nothing drawn at load";

  const Sprite* box = res.FindSprite("red_box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size(), (Vec2{40, 20}));
  EXPECT_EQ(box->path(), "Atlas/Test/red_box");
  EXPECT_FALSE(box->drawn()) << "the size is known without drawing";
  // This call does the drawing, which is why drawn() is false just before it and true after.
  ASSERT_NE(box->pixels(), nullptr);
  EXPECT_EQ(box->pixels()->w, 20) << "SVGs are rasterised at the scale";
  EXPECT_EQ(box->pixels()->h, 10);
  EXPECT_TRUE(box->drawn());
  EXPECT_FALSE(res.FindSprite("frame")->drawn()) << "only the sprite used";
  // The same pointer comes back, so a second load of the folder neither reads the files again nor
  // replaces sprites already in use.
  EXPECT_EQ(res.LoadSpriteFolder("Atlas/Test").front(), sprites.front()) << "loaded once";
  EXPECT_EQ(res.LoadSprite("Atlas/Test/nothing"), nullptr);
  EXPECT_TRUE(log.Contains("Sprite: cannot read Atlas/Test/nothing: no .svg or .png file"));
}

TEST(Resources, ASpriteThatCannotBeDrawnAtItsFirstUseIsLoggedOnceAndDrawsNothing) {
  LogProbe log;
  test::TempDir dir;
  dir.Write("Atlas/Gone/red_box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#ff0000"/></svg>)");
  FixtureAssets assets(dir.path());
  Resources res;
  const Sprite* box = res.LoadSprite("Atlas/Gone/red_box");
  ASSERT_NE(box, nullptr);
  // Loading has read the size, but the pixels are taken from the file at first use, so removing it
  // in between makes the drawing fail.
  std::filesystem::remove(dir.path() / "Atlas/Gone/red_box.svg");
  EXPECT_EQ(box->pixels(), nullptr);
  EXPECT_EQ(box->pixels(), nullptr);
  // drawn() says that the drawing was tried, not that it worked. That is what keeps the second
  // pixels() call from trying and logging again.
  EXPECT_TRUE(box->drawn());
  EXPECT_EQ(CountLines(log, "Sprite: cannot read Atlas/Gone/red_box.svg: "), 1) << "logged once";
  EXPECT_EQ(box->size(), (Vec2{40, 20}));
}

// nanosvg reads past the stops of a gradient with fewer than two: such an SVG never reaches it,
// at the folder load (stated size or not) nor at a first use after the file changed.
TEST(Resources, AnSvgGradientWithFewerThanTwoStopsNeverReachesTheRasteriser) {
  const auto svg = [](const std::string& root, const std::string& defs) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\"" + root + "><defs>" + defs +
           "</defs><rect width=\"8\" height=\"8\" fill=\"url(#g)\"/></svg>";
  };
  const std::string one = R"(<linearGradient id="g"><stop offset="0" stop-color="#ff0000"/></linearGradient>)";
  const std::string two = R"(<linearGradient id="a"><stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/></linearGradient>)"
                          R"(<linearGradient id="g" href="#a"/>)";
  LogProbe log;
  test::TempDir dir;
  dir.Write("Atlas/Stops/one.svg", svg(R"( width="8" height="8")", one));
  dir.Write("Atlas/Stops/none.svg", svg("", R"(<radialGradient id="g"/>)"));
  dir.Write("Atlas/Stops/two.svg", svg(R"( width="8" height="8")", two));
  dir.Write("Atlas/Stops/later.svg", svg(R"( width="8" height="8")", two));
  FixtureAssets assets(dir.path());
  Resources res;
  std::vector<std::string> names;
  for (const Sprite* s : res.LoadSpriteFolder("Atlas/Stops")) names.push_back(s->name());
  EXPECT_EQ(names, (std::vector<std::string>{"later", "two"}));
  for (const char* name : {"one", "none"})
    EXPECT_TRUE(log.Contains(std::string("Sprite: cannot read Atlas/Stops/") + name +
                             ".svg: a gradient has fewer than two stops"))
        << name;
  ASSERT_NE(res.FindSprite("two")->pixels(), nullptr) << "a gradient taking its stops by href is drawn";

  dir.Write("Atlas/Stops/later.svg", svg(R"( width="8" height="8")", one));
  const Sprite* later = res.FindSprite("later");
  EXPECT_EQ(later->pixels(), nullptr) << "drawn as missing";
  EXPECT_EQ(later->pixels(), nullptr);
  EXPECT_EQ(CountLines(log, "Sprite: cannot read Atlas/Stops/later.svg: a gradient has fewer than two stops"), 1);
}

// The size read off an SVG's root element is the size the rasteriser draws it at; where the
// root does not state it plainly the file is rasterised to learn it.
TEST(Resources, SvgSizesAreReadOffTheRootAsTheRasteriserDrawsThem) {
  // stated is the size that SvgSize must read from the text; nullopt means that the root does not
  // settle it and the file has to be rasterised.
  struct Case {
    const char* what;
    const char* svg;
    std::optional<Vec2> stated;
  };
  const char* rect = R"(<rect x="1" y="2" width="7" height="5" fill="#00ff00"/>)";
  const std::vector<Case> cases = {
      {"whole pixels", R"(<svg width="40" height="20" viewBox="0 0 40 20">)", Vec2{40, 20}},
      {"fractions round up", R"(<svg width="40.5" height="19.25">)", Vec2{41, 20}},
      {"px", R"(<svg width="30px" height="10px">)", Vec2{30, 10}},
      {"a viewBox alone", R"(<svg viewBox="-5,-5,25.5,12">)", Vec2{26, 12}},
      {"a zero width takes the viewBox's", R"(<svg width="0" height="12" viewBox="0 0 30 40">)", Vec2{30, 12}},
      {"a later attribute wins", R"(<svg width="3" height="4" width="9">)", Vec2{9, 4}},
      {"quotes, lines, a declaration and a comment",
       "<?xml version=\"1.0\"?>\n<!-- <svg width=\"99\" height=\"99\"> -->\n<svg\n  width='16'\n  height='8'>",
       Vec2{16, 8}},
      {"inches", R"(<svg width="1in" height="0.5in">)", std::nullopt},
      {"percentages", R"(<svg width="100%" height="50%" viewBox="0 0 10 10">)", std::nullopt},
      {"exponents", R"(<svg width="1e1" height="5">)", std::nullopt},
      {"no size: the drawing's bounds", R"(<svg>)", std::nullopt},
      {"a nested svg", R"(<svg width="10" height="10"><svg width="20" height="30"></svg>)", std::nullopt},
      {"a short viewBox", R"(<svg viewBox="0 0 10" width="5" height="5">)", std::nullopt},
      {"a negative width", R"(<svg width="-4" height="5">)", std::nullopt},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = std::string(c.svg) + rect + "</svg>";
    // Checks the reader alone first; the rest of the loop compares Measure with a real drawing at
    // scale 1. For "a viewBox alone" the width 25.5 and height 12 give 26×12, and the drawn
    // surface has to have those dimensions too.
    EXPECT_EQ(SvgSize::Of(text), c.stated);
    dir.Write("s.svg", text);
    std::string error;
    std::shared_ptr<SDL_Surface> drawn = SpriteRasterizer::Draw(dir.path() / "s.svg", {}, 1, error);
    std::optional<Vec2> measured = SpriteRasterizer::Measure(dir.path() / "s.svg", error);
    // Either both succeed or both fail: a size for a file that cannot be drawn would be as wrong
    // as none for one that can.
    ASSERT_EQ(measured.has_value(), drawn != nullptr) << error;
    if (drawn) {
      EXPECT_EQ(*measured, (Vec2{static_cast<float>(drawn->w), static_cast<float>(drawn->h)}));
    }
  }
  using namespace std::literals;
  // The sv literal keeps the NUL and the text after it, which a plain C string would lose. The
  // second <svg> would make the size unclear, as in the nested case, if it were read.
  EXPECT_EQ(SvgSize::Of("<svg width=\"4\" height=\"4\">\0<svg>"sv), (Vec2{4, 4})) << "the text ends at a NUL";
  EXPECT_EQ(SvgSize::Of(std::string(5000, ' ') + "<svg width=\"4\" height=\"4\">"), std::nullopt)
      << "SDL_image does not take it for an SVG";
}

TEST(Resources, OversizedSpritesAreDrawnScaledDownOrRefusedWithALogLine) {
  LogProbe log;
  test::TempDir dir;
  dir.Write("Atlas/Big/wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20000" height="10000">)"
                                  R"(<rect width="20000" height="10000" fill="#ff0000"/></svg>)");
  // Only the header of a 20000x20000 PNG: its size is read off it, nothing is decoded.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 29);
  // The length of 29 is passed explicitly because the header contains zero bytes, at which a plain
  // C string would end.
  dir.Write("Atlas/Big/huge.png", png);
  FixtureAssets assets(dir.path());
  Resources res;
  // Scale 2 would ask for 40000×20000, so the limit decides: 4096 / 20000 = 0.2048, and 10000 *
  // 0.2048 = 2048 keeps the proportions.
  res.SetRasterScale(2);
  std::vector<const Sprite*> sprites = res.LoadSpriteFolder("Atlas/Big");
  // The two oversized files are treated differently: an SVG can be drawn smaller, while the PNG is
  // refused, which leaves one sprite.
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_TRUE(log.Contains("Sprite: Atlas/Big/huge.png is 20000x20000, over 4096 pixels a side: not loaded"));
  EXPECT_TRUE(log.Contains("Sprite: Atlas/Big/wide.svg declares 20000x10000: drawn at 4096x2048, the most for 4096 pixels a side"));

  const Sprite& wide = *sprites[0];
  EXPECT_EQ(wide.size(), (Vec2{20000, 10000})) << "laid out at the size it declares";
  SDL_Surface* px = wide.pixels();
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(px->w, 4096);
  EXPECT_EQ(px->h, 2048);
  // Some surfaces expose their pixels only while locked, so the lock comes before the read.
  ASSERT_EQ(SDL_LockSurface(px), 0);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  // Reads the middle pixel, column 2048 of row 1024. The pitch is in bytes, so it is divided by 4
  // to count 32-bit pixels.
  SDL_GetRGBA(static_cast<Uint32*>(px->pixels)[1024 * px->pitch / 4 + 2048], px->format, &r, &g, &b, &a);
  SDL_UnlockSurface(px);
  EXPECT_EQ(std::vector<int>({r, g, b, a}), std::vector<int>({255, 0, 0, 255}));

  // A drawing that fails at its reduced size never falls back to its full size.
  std::string error;
  std::filesystem::remove(dir.path() / "Atlas/Big/wide.svg");
  dir.Write("Atlas/Big/wide.svg", "<svg");
  // 0.2 of the declared size is 4000×2000, which is within the limit, so it is the cut-off file
  // that makes this fail.
  EXPECT_EQ(SpriteRasterizer::Draw(dir.path() / "Atlas/Big/wide.svg", {20000, 10000}, 0.2f, error), nullptr);
  EXPECT_EQ(error, "it cannot be drawn within 4096 pixels a side");
}

TEST(Resources, TemplatesClipsAndScenesComeFromTheirFolders) {
  LogProbe log;
  FixtureAssets assets;
  Resources res;
  std::vector<SceneObject*> templates = res.LoadTemplateFolder("Prefabs/Slots");
  ASSERT_EQ(templates.size(), 1u);
  EXPECT_EQ(templates[0]->name(), "list") << "named by the file stem";
  // A template belongs to no world; it is only the pattern that objects are made from.
  EXPECT_EQ(templates[0]->world(), nullptr);

  const AudioClip* tick = res.LoadClip("Audio/tick");
  ASSERT_NE(tick, nullptr);
  EXPECT_EQ(tick->name(), "Audio/tick");
  EXPECT_EQ(res.LoadClip("Audio/none"), nullptr);
  EXPECT_TRUE(log.Contains("Audio: cannot read Audio/none: no .ogg or .wav file"));

  // A missing scene is reported in the result's errors, whereas a missing clip gives a null
  // pointer and a log line.
  LayoutResult missing = res.ReadScene("Nowhere");
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_EQ(missing.errors[0], "Scenes/Nowhere.json: cannot read the file");
}

}  // namespace
}  // namespace lm
