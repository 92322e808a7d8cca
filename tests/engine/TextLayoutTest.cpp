#include "engine/io/Resources.h"
#include "engine/platform/AssetFiles.h"
#include "engine/render/FontCache.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Font.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lm {
namespace {

// The shipped font descriptors, resolved as the game resolves them.
class ShippedFonts {
 public:
  ShippedFonts() : m_old(AssetFiles::Root()) { AssetFiles::SetRoot(LM_SOURCE_ASSETS); }
  ~ShippedFonts() { AssetFiles::SetRoot(m_old); }
  const Font* Get(const char* name) { return res.FindFont(name); }
  Resources res;

 private:
  std::filesystem::path m_old;
};

FontCache& Fonts() {
  static FontCache fonts;
  return fonts;
}

std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> out;
  for (const auto& line : layout.lines())
    out.push_back(layout.text().substr(line.begin, line.end - line.begin) + (line.hyphen ? "-" : ""));
  return out;
}

int WidthOf(const Font& font, const std::string& s) { return TextLayout(Fonts(), font, 24, {{s, {}}}, -1, 1, 0).width(); }

// Line breaking by script. The box is as wide as `probe` (or `chars` full-width characters) at 24 px.
TEST(TextLayoutTest, LinesBreakByTheRulesOfEachScript) {
  static Resources res;
  const Font* font = res.DefaultFont();
  if (!font) GTEST_SKIP() << "no font";
  struct Case {
    std::string text;
    std::string probe;  // the box is this wide; empty: `chars` times あ
    int chars;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // Latin: at spaces, after a hyphen inside a word, and a word wider than the line with a hyphen.
      {"a cat toy", "a cat", 0, {"a cat", "toy"}},
      {"Fish-on-a-Line", "Fish-on-a-Li", 0, {"Fish-on-a-", "Line"}},
      {"Fish-on-a-Line", "Fish-on-a-Line", 0, {"Fish-on-a-Line"}},
      {"aaaaaaaaaa", "aaaa-", 0, {"aaaa-", "aaaa-", "aa"}},
      // Han and kana: kinsoku.
      {"ごはんをたべた、ねこ", "", 7, {"ごはんをたべ", "た、ねこ"}},  // the comma stays with the character before
      {"ちょっとまって", "", 2, {"ちょ", "っと", "まっ", "て"}},   // small kana too
      {"あいう「えお」", "", 4, {"あいう", "「えお」"}},            // an opening bracket goes with what follows
      {"ねこです", "", 4, {"ねこです"}},
      // ... and no single character alone on a paragraph's last line.
      {"ねこです。", "", 4, {"ねこ", "です。"}},
      {"ブリキのお皿", "", 5, {"ブリキの", "お皿"}},
      {"溫熱貓咪牛奶", "", 5, {"溫熱貓咪", "牛奶"}},
      {"あったかミルク", "", 6, {"あったかミ", "ルク"}},
      {"ねこ\nブリキのお皿", "", 5, {"ねこ", "ブリキの", "お皿"}},
  };
  const int em = WidthOf(*font, "あ");
  for (const Case& c : cases) {
    const int box = c.probe.empty() ? em * c.chars : WidthOf(*font, c.probe);
    const TextLayout layout(Fonts(), *font, 24, {{c.text, {}}}, box, 1.0f, 0);
    EXPECT_EQ(LinesOf(layout), c.lines) << c.text;
    for (const auto& line : layout.lines()) EXPECT_LE(line.width, box) << c.text;
  }
}

// A line's width is what drawing it whole takes (the block it is drawn into is that wide), at
// every pixel size: summing its words' widths came out a pixel or three short, which cut the
// last glyph.
TEST(TextLayoutTest, ALineIsAsWideAsItsRenderedText) {
  static Resources res;
  const Font* font = res.DefaultFont();
  if (!font) GTEST_SKIP() << "no font";
  for (int px = 8; px <= 30; ++px) {
    for (const char* s : {"Have 10 chats with your cats", "Earn 60,000 hearts from your cats", "a b"}) {
      const TextLayout layout(Fonts(), *font, px, {{s, {}}}, -1, 1.0f, 0);
      SDL_Surface* run = TTF_RenderUTF8_Blended(Fonts().Get(*font, px), s, SDL_Color{0, 0, 0, 255});
      ASSERT_NE(run, nullptr);
      EXPECT_GE(layout.width(), run->w) << s << " at " << px << " px";
      SDL_FreeSurface(run);
    }
  }
}

// Each shipped font draws every script a name or a table may hold through its fallbacks: the
// Korean font has neither kana nor Han, and neither font has pictographs.
TEST(TextLayoutTest, ShippedFontsDrawEveryScriptThroughTheirFallbacks) {
  ShippedFonts shipped;
  for (const char* name : {"BMJUA", "NotoSansCJKkr-Black"}) {
    const Font* font = shipped.Get(name);
    ASSERT_NE(font, nullptr) << name;
    const std::string mixed = "한국어 日本語 繁體中文 简体中文 ねこ ミルク 貓咪 Crème brûlée ★♥♪ 🐱🐟 ❤️ 👍🏽";
    const TextLayout layout(Fonts(), *font, 24, {{mixed, {}}}, -1, 1, 0);
    EXPECT_EQ(layout.missing(), std::vector<char32_t>{}) << name;
    EXPECT_EQ(layout.text().find("\xEF\xBF\xBD"), std::string::npos) << name << ": no replacement mark";
  }
  const Font* korean = shipped.Get("BMJUA");
  ASSERT_FALSE(korean->Has(U'日')) << "the fixture needs a first font without Han";
  EXPECT_TRUE(korean->fallbacks.front()->Has(U'日'));
  EXPECT_EQ(korean->fallbacks.front()->family, "Noto Sans CJK KR") << "Korean forms of Han first";
}

// Every text of the locale table, in every language, draws without a replacement mark.
TEST(TextLayoutTest, EveryTableTextHasItsGlyphs) {
  ShippedFonts shipped;
  std::ifstream in(std::string(LM_SOURCE_ASSETS) + "/Data/Locale.json");
  std::stringstream json;
  json << in.rdbuf();
  rapidjson::Document doc;
  doc.Parse(json.str().c_str());
  ASSERT_FALSE(doc.HasParseError());
  const rapidjson::Value& rows = doc.IsArray() ? doc : doc.MemberBegin()->value;
  ASSERT_TRUE(rows.IsArray());
  std::string all;
  for (const auto& row : rows.GetArray())
    for (const auto& field : row.GetObject())
      if (field.value.IsString() && std::string_view(field.name.GetString()) != "id") all += field.value.GetString();
  ASSERT_GT(all.size(), 10000u);
  for (const char* name : {"BMJUA", "NotoSansCJKkr-Black"}) {
    const Font* font = shipped.Get(name);
    ASSERT_NE(font, nullptr);
    std::vector<char32_t> missing;
    for (std::size_t at = 0; at < all.size(); at += TextLayout::kMaxBytes / 2) {
      const TextLayout layout(Fonts(), *font, 12, {{all.substr(at, TextLayout::kMaxBytes / 2), {}}}, -1, 1, 0, 0);
      missing.insert(missing.end(), layout.missing().begin(), layout.missing().end());
    }
    EXPECT_EQ(missing, std::vector<char32_t>{}) << name;
  }
}

TEST(TextLayoutTest, ACharacterNoFontHasIsOneReplacementMark) {
  ShippedFonts shipped;
  const Font* font = shipped.Get("BMJUA");
  ASSERT_NE(font, nullptr);
  const TextLayout layout(Fonts(), *font, 24, {{"a\U0010FFFD\U0010FFFDb", {}}}, -1, 1, 0);
  EXPECT_EQ(layout.missing(), std::vector<char32_t>{0x10FFFD}) << "listed once";
  EXPECT_EQ(layout.text(), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b") << "each drawn as one mark";
  auto pixels = layout.Rasterize();
  ASSERT_NE(pixels, nullptr);
  EXPECT_GT(layout.width(), WidthOf(*font, "ab")) << "the marks take room";
}

// One face per font file: sizes are set on it per use, and measuring after many sizes gives what
// a freshly opened face gives.
TEST(TextLayoutTest, ManySizesOfAFontOpenOneFace) {
  ShippedFonts shipped;
  const Font* font = shipped.Get("NotoSansCJKkr-Black");
  ASSERT_NE(font, nullptr);
  FontCache fonts;
  for (int px = 10; px <= 40; ++px) ASSERT_NE(fonts.Get(*font, px), nullptr);
  Font same = *font;
  same.name = "another descriptor of the same face";
  ASSERT_NE(fonts.Get(same, 18), nullptr);
  EXPECT_EQ(fonts.faceCount(), 1u);
  const TextLayout resized(fonts, *font, 22, {{"Crate Side Table 木箱のサイドテーブル", {}}}, -1, 1, 0);
  FontCache fresh;
  fresh.Get(*font, 22);
  const TextLayout opened(fresh, *font, 22, {{"Crate Side Table 木箱のサイドテーブル", {}}}, -1, 1, 0);
  EXPECT_EQ(resized.width(), opened.width());
  EXPECT_EQ(resized.fontHeight(), opened.fontHeight());
}

// Markup parsing looks at each byte a bounded number of times, whatever the text: a name of a
// megabyte of '<' took the old parser minutes (it searched from every '<' to the end).
TEST(TextLayoutTest, MarkupParsingIsLinearInTheText) {
  const std::size_t n = 1 << 20;
  struct Case {
    const char* what;
    std::string text;
  };
  auto repeated = [n](const std::string& unit) {
    std::string s;
    while (s.size() < n) s += unit;
    return s;
  };
  const Case cases[] = {{"'<'", std::string(n, '<')},
                        {"'A'", std::string(n, 'A')},
                        {"unclosed tags", repeated("<color=#ff0000ff")},
                        {"open tags", repeated("<color=#ff0000ff>x")},
                        {"close tags", repeated("</color>")}};
  for (const Case& c : cases) {
    std::size_t examined = 0;
    const auto runs = RichText::Parse(c.text, {}, true, &examined);
    EXPECT_LE(examined, (RichText::kMaxTag + 1) * c.text.size()) << c.what;
    std::size_t shown = 0;
    for (const auto& r : runs) shown += r.text.size();
    EXPECT_LE(shown, c.text.size()) << c.what;
  }
  const auto runs = RichText::Parse("a<color=#ff0000>b</color>c<d", {}, true);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_EQ(runs[2].text, "c<d");
}

// A hostile text of megabytes lays out a bounded part: what the box can show.
TEST(TextLayoutTest, AHugeTextLaysOutOnlyWhatCanShow) {
  static Resources res;
  const Font* font = res.DefaultFont();
  if (!font) GTEST_SKIP() << "no font";
  const std::string huge(4 << 20, 'A');
  const TextLayout layout(Fonts(), *font, 20, {{huge, {}}}, 200, 1, 0, 100);
  EXPECT_LE(layout.text().size(), TextLayout::kMaxBytes);
  EXPECT_LE(layout.Height(), 100 + 2 * layout.lineStep());
  const TextLayout line(Fonts(), *font, 20, {{huge, {}}}, -1, 1, 0);
  auto pixels = line.Rasterize();
  ASSERT_NE(pixels, nullptr);
  EXPECT_LE(pixels->w, TextLayout::kMaxBlockPixels);
}

}  // namespace
}  // namespace lm
