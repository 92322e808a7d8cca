#include "engine/io/Resources.h"
#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lm {
namespace {

// The lines of `text` laid out at 24 px in a box `chars` full-width characters wide.
std::vector<std::string> Lines(const std::string& text, int chars) {
  static Resources res;
  static FontCache fonts;
  const Font* font = res.DefaultFont();
  if (!font) return {};
  TTF_Font* face = fonts.Get(*font, 24);
  if (!face) return {};
  const TextLayout probe(face, {{"あ", {}}}, -1, 1.0f, 0);
  const TextLayout layout(face, {{text, {}}}, probe.width() * chars, 1.0f, 0);
  std::vector<std::string> out;
  for (const auto& line : layout.lines()) out.push_back(layout.text().substr(line.begin, line.end - line.begin));
  return out;
}

TEST(TextLayoutTest, JapaneseLinesNeitherStartWithClosingMarksNorEndWithOpeningOnes) {
  struct Case {
    std::string text;
    int chars;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"ねこです。", 4, {"ねこで", "す。"}},          // the full stop stays with the character before
      {"ごはんをたべた、ねこ", 7, {"ごはんをたべ", "た、ねこ"}},
      {"ちょっとまって", 2, {"ちょ", "っと", "まっ", "て"}},  // small kana stay too
      {"あいう「えお」", 4, {"あいう", "「えお」"}},  // an opening bracket goes with what follows
      {"ねこです", 4, {"ねこです"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = Lines(c.text, c.chars);
    if (lines.empty()) GTEST_SKIP() << "no font";
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

// A line's width is what drawing it whole takes (the block it is drawn into is that wide), at
// every pixel size: summing its words' widths came out a pixel or three short, which cut the
// last glyph.
TEST(TextLayoutTest, ALineIsAsWideAsItsRenderedText) {
  static Resources res;
  static FontCache fonts;
  const Font* font = res.DefaultFont();
  if (!font) GTEST_SKIP() << "no font";
  for (int px = 8; px <= 30; ++px) {
    TTF_Font* face = fonts.Get(*font, px);
    ASSERT_NE(face, nullptr);
    for (const char* s : {"Have 10 chats with your cats", "Earn 60,000 hearts from your cats", "a b"}) {
      const TextLayout layout(face, {{s, {}}}, -1, 1.0f, 0);
      SDL_Surface* run = TTF_RenderUTF8_Blended(face, s, SDL_Color{0, 0, 0, 255});
      ASSERT_NE(run, nullptr);
      EXPECT_GE(layout.width(), run->w) << s << " at " << px << " px";
      SDL_FreeSurface(run);
    }
  }
}

}  // namespace
}  // namespace lm
