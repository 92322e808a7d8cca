#pragma once

#include <gtest/gtest.h>

#include "data/Enums.h"
#include "data/Tables.h"
#include "engine/io/Resources.h"
#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/World.h"
#include "support/TextFit.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lm {

class Text;

// The shipped lobby and room layouts in a world, with the game's components and its fonts, and
// their texts laid out the way the renderer lays them out: the font and fitting SetLocaleText
// gives the language, the face and pixel size at the rectangle's scale as last placed (best fit
// falls back to its smallest size when nothing fits, so that size counts), wrapping and line
// spacing. The asset root, the language and the font lookup are restored at the end.
class TextFitFixture : public ::testing::Test {
 protected:
  static constexpr LocaleType kLocales[] = {LocaleType::Korean, LocaleType::English, LocaleType::Japanese,
                                            LocaleType::T_Chinese, LocaleType::S_Chinese};
  // 9:16 windows from the first-start size on a 1366×768 laptop (409×728, and 393×700 inside a
  // window manager's frame) up: fonts and rectangles round to whole pixels differently
  // at each scale, so a text that fits at one may not at another. Then a taller and a wider window
  // (the window is resizable): the canvas then matches neither side, and stretched rectangles
  // become narrower or lower.
  static constexpr std::array<int, 2> kWindows[] = {{393, 700},  {409, 728},   {540, 960},  {591, 1051},
                                                    {643, 1143}, {720, 1280},  {900, 1600}, {1080, 1920},
                                                    {540, 1170}, {640, 960}};

  using Laid = test::Laid;
  // The strings a text shows in a language.
  using Shown = std::function<std::vector<std::string>(LocaleType, const Text&)>;

  TextFitFixture();
  ~TextFitFixture() override;

  // The text's current string laid out in its rectangle as last placed.
  Laid LayOut(const Text& text);
  // Why the text's current string would not fit its rectangle as last placed, or "" if it fits: a
  // line wider than the rectangle, or more lines than its height holds (the renderer cuts them, or
  // with vertical overflow lets them cover what lies below; the first line always shows whole).
  std::string Misfit(const Text& text);
  // Each text showing each string `shown` gives it, in every language and window (its ancestors
  // switched on): where and why a string would not fit.
  std::vector<std::string> Misfits(const std::vector<Text*>& texts, const Shown& shown);
  // A text of the room overlay by path (a failure when it is missing).
  Text* RoomText(const std::string& path);
  // The locale text of a key in a language (a failure when the key is missing).
  std::optional<std::string> LocaleTextOf(std::string_view key, LocaleType locale);
  // The first misfits, one a line.
  static std::string Listed(const std::vector<std::string>& misfits);

  std::shared_ptr<LocaleTable> locales;
  Resources resources;
  World world;
  FontCache fonts;

 private:
  std::filesystem::path m_oldRoot;
  LocaleType m_oldLocale;
  std::function<const Font*(std::string_view)> m_oldGetFont;
};

}  // namespace lm
