// Every name a player can enter (1 to 16 bytes of UTF-8) shows whole on each text of the shipped
// layouts that shows a cat's name, in every language and at several window sizes. Names are
// measured the way the renderer lays them out: the font and fitting that SetLocaleText gives the
// language, the pixel size and rectangle at that window's scale, wrapping and line height. A name
// must neither run past its rectangle nor need more lines than the rectangle holds.

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/CoreComponents.h"
#include "core/Global.h"
#include "data/ConstValue.h"
#include "data/TableLoader.h"
#include "data/Tables.h"
#include "engine/io/Resources.h"
#include "engine/platform/AssetFiles.h"
#include "engine/render/FontCache.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Font.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"
#include "state/ConfigInfo.h"
#include "ui/UiServices.h"
#include "ui/ViewExtension.h"

namespace lm {
namespace {

constexpr int kMaxNameBytes = 16;
constexpr LocaleType kLocales[] = {LocaleType::Korean, LocaleType::English, LocaleType::Japanese,
                                   LocaleType::T_Chinese, LocaleType::S_Chinese};
// 9:16 windows from the default one up; fonts and rectangles round to whole pixels differently at
// each scale, so a name that fits at one may not at another.
constexpr std::array<int, 2> kWindows[] = {{540, 960}, {591, 1051}, {643, 1143}, {720, 1280}, {900, 1600}, {1080, 1920}};
const char* const kLobbyFloors = "Root/pnl_rooms/Scroll View/Viewport/Content";
const char* const kRoomTitle = "Root/TopPnl/tpnl_roominfo/pnl_catname/txt_catname";

std::string Utf8Of(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

int Advance(TTF_Font* face, char32_t c) {
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  TTF_GlyphMetrics32(face, c, &minX, &maxX, &minY, &maxY, &advance);
  return advance;
}

// The widest character of each UTF-8 length (index 1 to 4) in a face. A character the font lacks
// draws its missing-glyph box, so the first lacking code point of a length stands for all of them.
std::array<char32_t, 5> WidestCharacters(TTF_Font* face) {
  struct Range {
    char32_t first, last;
  };
  const Range ranges[5] = {{0, 0}, {0x20, 0x7E}, {0xA0, 0x7FF}, {0x800, 0xFFFD}, {0x10000, 0x2FFFF}};
  std::array<char32_t, 5> widest{};
  for (int n = 1; n <= 4; ++n) {
    int best = -1;
    bool lackingSeen = false;
    for (char32_t c = ranges[n].first; c <= ranges[n].last; ++c) {
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      bool provided = TTF_GlyphIsProvided32(face, c) != 0;
      if (!provided && std::exchange(lackingSeen, true)) continue;
      int w = Advance(face, c);
      if (w > best) {
        best = w;
        widest[n] = c;
      }
    }
  }
  return widest;
}

// The widest name of `budget` bytes made of the widest characters: every mix of lengths is tried.
std::string WidestName(TTF_Font* face, const std::array<char32_t, 5>& widest, int budget) {
  int bestWidth = -1;
  std::string best;
  for (int four = 0; 4 * four <= budget; ++four) {
    for (int three = 0; 4 * four + 3 * three <= budget; ++three) {
      for (int two = 0; 4 * four + 3 * three + 2 * two <= budget; ++two) {
        const int counts[5] = {0, budget - 4 * four - 3 * three - 2 * two, two, three, four};
        std::string name;
        for (int n = 4; n >= 1; --n)
          for (int i = 0; i < counts[n]; ++i) name += Utf8Of(widest[n]);
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(face, name.c_str(), &w, &h);
        if (w > bestWidth) {
          bestWidth = w;
          best = name;
        }
      }
    }
  }
  return best;
}

// The hardest names for a font: the widest 16 bytes on one line, and one narrow word before the
// widest 14 bytes, which pushes them whole onto the next line. Then names as players write them.
std::vector<std::string> HardNames(FontCache& fonts, const Font& font) {
  TTF_Font* face = fonts.Get(font, 100);
  if (!face) return {};
  std::array<char32_t, 5> widest = WidestCharacters(face);
  return {WidestName(face, widest, kMaxNameBytes),
          Utf8Of(widest[1]) + " " + WidestName(face, widest, kMaxNameBytes - 2),
          "WWWWWWWWWWWWWWWW",
          "Marshmallowwwwww",
          "W WWWWWWWWWWWWWW",
          "\xE9\xBE\x98\xE9\xBE\x98\xE9\xBE\x98\xE9\xBE\x98\xE9\xBE\x98W",  // 龘龘龘龘龘W
          "\xE3\x81\xB5\xE3\x82\x8F\xE3\x81\xB5\xE3\x82\x8F\xE3\x83\x9E",   // ふわふわマ
          "\xEB\x98\xA0\xEB\x98\xA0\xEB\x98\xA0\xEB\x98\xA0\xEB\x98\xA0W"};  // 똠똠똠똠똠W
}

// Why the text's current string would be cut in its rectangle as last placed, or "" if it fits.
std::string Misfit(FontCache& fonts, const Text& text) {
  const RectTransform& rt = text.sceneObject()->rectTransform();
  const int w = static_cast<int>(std::lround(rt.screenRect().w));
  const int h = static_cast<int>(std::lround(rt.screenRect().h));
  // Best fit falls back to its smallest size when nothing fits, so that size must fit.
  const int size = text.bestFit() ? text.minSize() : text.fontSize();
  TTF_Font* face = fonts.Get(*text.font(), static_cast<int>(std::lround(size * rt.screenScale().y)));
  if (!face) return "no face for " + text.font()->name;
  const bool wrap = text.horizontalOverflow() == Text::HorizontalOverflow::Wrap;
  TextLayout layout(face, RichText::Parse(text.text(), text.color(), text.richText()), wrap ? w : -1,
                    text.lineSpacing(), 0);
  const bool cutBelow = text.verticalOverflow() == Text::VerticalOverflow::Truncate && layout.Height() > h;
  if (layout.width() <= w && !cutBelow) return "";
  std::ostringstream why;
  why << '"' << text.text() << "\" at size " << size << " is " << layout.width() << "x" << layout.Height()
      << " px in " << layout.lines().size() << " line(s), the rectangle " << w << "x" << h;
  return why.str();
}

class NameFitTest : public ::testing::Test {
 protected:
  NameFitTest() : m_oldRoot(AssetFiles::Root()), m_oldLocale(Global::config().localeType) {
    AssetFiles::SetRoot(LM_SOURCE_ASSETS);
    cats = TableLoader::ReadTable<CatTable>();
    locales = TableLoader::ReadTable<LocaleTable>();
    RegisterCoreComponents();
    m_oldGetFont = UiServices::Get().getFont;
    UiServices::Get().getFont = [this](std::string_view name) { return resources.FindFont(name); };
    for (const char* scene : {"Lobby", "Room"}) {
      LayoutResult read = resources.ReadScene(scene);
      EXPECT_EQ(read.errors, std::vector<std::string>{}) << scene;
      for (auto& root : read.roots) world.AddRoot(std::move(root));
    }
  }
  ~NameFitTest() override {
    UiServices::Get().getFont = m_oldGetFont;
    Global::config().localeType = m_oldLocale;
    AssetFiles::SetRoot(m_oldRoot);
  }

  // The texts that show a cat's name: every lobby door's name plate and the room's title.
  std::vector<Text*> NameTexts() {
    std::vector<Text*> out;
    SceneObject* floors = world.FindRoot("LobbyOverlay")->Find(kLobbyFloors);
    for (const auto& floor : floors->children())
      for (const auto& door : floor->children())
        if (SceneObject* plate = door->Find("pnl_nametag/Text")) out.push_back(plate->GetComponent<Text>());
    out.push_back(world.FindRoot("RoomOverlay")->Find(kRoomTitle)->GetComponent<Text>());
    return out;
  }

  // The names of `locale` to try: the hardest for its font, and the cats' own default names.
  std::vector<std::string> NamesFor(LocaleType locale) {
    const Font* font = resources.FindFont(ConstValue::localeFont().GetVal(locale));
    auto [hard, added] = m_hardNames.try_emplace(font);
    if (added) hard->second = HardNames(fonts, *font);
    std::vector<std::string> names = hard->second;
    for (const CatData& cat : *cats->stockz)
      for (const LocaleData& text : *locales->stockz)
        if (text.id == cat.stringGroup.defaultName) names.push_back(text.GetVal(locale));
    return names;
  }

  std::filesystem::path m_oldRoot;
  LocaleType m_oldLocale;
  std::function<const Font*(std::string_view)> m_oldGetFont;
  std::map<const Font*, std::vector<std::string>> m_hardNames;  // scanning a font takes a while
  Resources resources;
  World world;
  FontCache fonts;
  std::shared_ptr<CatTable> cats;
  std::shared_ptr<LocaleTable> locales;
};

TEST_F(NameFitTest, EveryNameShowsWholeOnEveryPlateAndTitle) {
  const std::vector<Text*> texts = NameTexts();
  ASSERT_EQ(texts.size(), 10u);  // nine doors and the room's title
  for (Text* text : texts)
    for (SceneObject* o = text->sceneObject(); o; o = o->parent()) o->SetActive(true);
  ASSERT_TRUE(cats && locales);
  LayoutPass pass;
  std::vector<std::string> misfits;
  for (LocaleType locale : kLocales) {
    Global::config().localeType = locale;
    const std::vector<std::string> names = NamesFor(locale);
    ASSERT_GE(names.size(), 9u);
    for (const auto& [width, height] : kWindows) {
      pass.Run(world, Vec2{static_cast<float>(width), static_cast<float>(height)});
      for (Text* text : texts) {
        for (const std::string& name : names) {
          ViewExtension::SetLocaleText(*text, name);
          ASSERT_NE(text->font(), nullptr) << "no font for locale " << static_cast<int>(locale);
          std::string why = Misfit(fonts, *text);
          if (!why.empty())
            misfits.push_back(text->sceneObject()->Path() + ", locale " + std::to_string(static_cast<int>(locale)) +
                              ", window " + std::to_string(width) + "x" + std::to_string(height) + ": " + why);
        }
      }
    }
  }
  std::ostringstream shown;
  for (std::size_t i = 0; i < misfits.size() && i < 20; ++i) shown << misfits[i] << "\n";
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " names would be cut, among them:\n" << shown.str();
}

}  // namespace
}  // namespace lm
