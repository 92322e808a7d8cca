// Every name a player can enter (1 to 16 bytes of UTF-8) shows whole on each text of the shipped
// layouts that shows a cat's name, in every language and at several window sizes. Names are
// measured the way the renderer lays them out: the font and fitting that SetLocaleText gives the
// language, the pixel size and rectangle at that window's scale, wrapping and line height. A name
// must neither run past its rectangle nor need more lines than the rectangle holds.

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/TextFitFixture.h"
#include "data/ConstValue.h"
#include "data/EventData.h"
#include "data/MemoData.h"
#include "data/Localization.h"
#include "data/TableLoader.h"
#include "data/Tables.h"
#include "engine/render/FontCache.h"
#include "engine/scene/Font.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "state/ConfigInfo.h"
#include "ui/ViewExtension.h"

namespace lm {
namespace {

constexpr int kMaxNameBytes = 16;
const char* const kLobbyFloors = "Root/pnl_rooms/Scroll View/Viewport/Content";
const char* const kLobbyNameEntry = "Root/forTutorial/LobbyTutorial1/tuto1_pnl_buttler (2)/InputField/Text";
const char* const kRoomNameTexts[] = {
    "Root/TopPnl/tpnl_roominfo/pnl_catname/txt_catname",
    "Root/TopPnl/tpnl_roominfo/pnl_profile/pnl_head/info_cat/pbl_catname/txt_right/txt_catname",
    "Root/TopPnl/tpnl_roominfo/pnl_profile/pnl_detail/pnl_list (8)/txt_right/Text",  // best friend
    "Root/TopPnl/tpnl_roominfo/pnl_profile/pnl_detail/pnl_list (9)/txt_right/Text",  // worst friend
    "Root/CenPnl/popup_talk/pnl_for_talk/slot_potrait/img_nametag/txt_name",
    "Root/CenPnl/popup_food/pnl_foodfeedback/slot_potrait/img_nametag/txt_name",
    "Root/CenPnl/popup_furniture_feedback/pnl_for_furniture_feedback/slot_potrait/img_nametag/txt_name",
    "Root/CenPnl/popup_cat_naming/pnl_for_input/InputField/Text",
    // the cloud panel's first cats and player names
    "Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_cloud/pnl_cloud_popout/pnl_andro/pnl_device/row_cat/txt_value",
    "Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_cloud/pnl_cloud_popout/pnl_andro/pnl_device/row_player/txt_value",
    "Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_cloud/pnl_cloud_popout/pnl_andro/pnl_cloud/row_cat/txt_value",
    "Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_cloud/pnl_cloud_popout/pnl_andro/pnl_cloud/row_player/txt_value",
};
const char* const kLetterRow =
    "Root/TopPnl/tpnl_roominfo/pnl_profile/pnl_letterlist/img_bg/Scroll View_1/Viewport/Content/slot_letter/txt_letter";
const char* const kAnswerText = "Root/CenPnl/popup_talk/pnl_for_talk/pnl_selection/btn_selection/txt_selection";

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

class NameFitTest : public TextFitFixture {
 protected:
  NameFitTest() { cats = TableLoader::ReadTable<CatTable>(); }

  // The texts that show a cat's or the player's name: every lobby door's name plate, the room's
  // title, the first start's name entry, the profile's name and friend rows, the name tags of the dialogs a cat speaks from and
  // the rename field.
  std::vector<Text*> NameTexts() {
    std::vector<Text*> out;
    SceneObject* floors = world.FindRoot("LobbyOverlay")->Find(kLobbyFloors);
    for (const auto& floor : floors->children())
      for (const auto& door : floor->children())
        if (SceneObject* plate = door->Find("pnl_nametag/Text")) out.push_back(plate->GetComponent<Text>());
    if (SceneObject* entry = world.FindRoot("LobbyOverlay")->Find(kLobbyNameEntry)) out.push_back(entry->GetComponent<Text>());
    for (const char* path : kRoomNameTexts) out.push_back(RoomText(path));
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

  std::map<const Font*, std::vector<std::string>> m_hardNames;  // scanning a font takes a while
  std::shared_ptr<CatTable> cats;
};

TEST_F(NameFitTest, EveryNameShowsWholeOnEveryTextThatShowsOne) {
  const std::vector<Text*> texts = NameTexts();
  ASSERT_EQ(texts.size(), 25u);  // twelve doors, the first start's name entry and twelve texts of the room
  ASSERT_TRUE(cats && locales);
  const std::vector<std::string> misfits = Misfits(texts, [this](LocaleType locale, const Text&) {
    std::vector<std::string> names = NamesFor(locale);
    EXPECT_GE(names.size(), 9u);
    return names;
  });
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " names would be cut, among them:\n" << Listed(misfits);
}

// A talk answer fills the player's or the cat's name into its sentence: the longest answer of the
// event table holds the widest name on its button in every language.
TEST_F(NameFitTest, EveryTalkAnswerShowsWholeWithAnyName) {
  Text* answer = RoomText(kAnswerText);
  ASSERT_NE(answer, nullptr);
  const auto events = TableLoader::ReadTable<EventTable>();
  ASSERT_TRUE(events && cats && locales);
  std::map<std::string, const LocaleData*> byKey;
  for (const LocaleData& text : *locales->stockz) byKey[text.id] = &text;
  int tagged = 0;
  const std::vector<std::string> misfits = Misfits({answer}, [&](LocaleType locale, const Text&) {
    const std::vector<std::string> names = NamesFor(locale);
    std::vector<std::string> answers;
    for (const EventData& event : *events->stockz) {
      for (const EventChoiseData& choice : event.choisez) {
        if (choice.title.empty()) continue;  // a walk's single answer has no button
        auto found = byKey.find(choice.title);
        if (found == byKey.end()) {
          ADD_FAILURE() << "no locale text " << choice.title;
          continue;
        }
        const std::string title = found->second->GetVal(locale);
        if (title.find(ConstValue::PLAYER_TAG) == std::string::npos &&
            title.find(ConstValue::CAT_TAG) == std::string::npos) {
          answers.push_back(title);
          continue;
        }
        ++tagged;
        for (const std::string& name : names) {
          std::string shown = title;
          Localization::FillName(shown, ConstValue::PLAYER_TAG, name);
          Localization::FillName(shown, ConstValue::CAT_TAG, name);
          answers.push_back(shown);
        }
      }
    }
    return answers;
  });
  EXPECT_GT(tagged, 0) << "no answer names the player or the cat";
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " answers would be cut, among them:\n" << Listed(misfits);
}

// The profile's rows that show a sentence or a word of the cat table (the cat's personality, its
// hobbies and its comment on its room at every grade) show it whole in every language.
TEST_F(NameFitTest, EveryProfileTextOfTheCatTableShowsWhole) {
  ASSERT_TRUE(cats && locales);
  std::map<std::string, const LocaleData*> byKey;
  for (const LocaleData& text : *locales->stockz) byKey[text.id] = &text;
  using Keys = std::function<std::vector<std::string>(const CatStringData&)>;
  const struct {
    const char* row;
    Keys keys;
  } rows[] = {
      {"pnl_list (1)", [](const CatStringData& c) { return std::vector<std::string>{c.personality}; }},
      {"pnl_list (4)", [](const CatStringData& c) { return c.hobbyz; }},
      {"pnl_list (7)", [](const CatStringData& c) { return c.roomCommentz; }},
  };
  std::vector<std::string> misfits;
  for (const auto& r : rows) {
    Text* text = RoomText(std::string("Root/TopPnl/tpnl_roominfo/pnl_profile/pnl_detail/") + r.row + "/txt_right/Text");
    ASSERT_NE(text, nullptr) << r.row;
    const std::vector<std::string> cut = Misfits({text}, [&](LocaleType locale, const Text&) {
      std::vector<std::string> shown;
      for (const CatData& cat : *cats->stockz)
        for (const std::string& key : r.keys(cat.stringGroup)) {
          const auto found = byKey.find(key);
          if (found == byKey.end()) ADD_FAILURE() << "no locale text " << key;
          else shown.push_back(found->second->GetVal(locale));
        }
      return shown;
    });
    misfits.insert(misfits.end(), cut.begin(), cut.end());
  }
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " profile texts would be cut, among them:\n" << Listed(misfits);
}

// A row of the letter list shows the letter's text cut at the row's bottom. A letter's first line
// is often just its greeting ("Dear Robin,"), so a row shows two lines, and no two letters of a cat
// look the same.
TEST_F(NameFitTest, LetterRowsOfACatShowDifferentTexts) {
  Text* row = RoomText(kLetterRow);
  ASSERT_NE(row, nullptr);
  for (SceneObject* o = row->sceneObject(); o; o = o->parent()) o->SetActive(true);
  const auto memos = TableLoader::ReadTable<MemoTable>();
  ASSERT_TRUE(memos && locales);
  std::map<std::string, const LocaleData*> byKey;
  for (const LocaleData& text : *locales->stockz) byKey[text.id] = &text;
  LayoutPass pass;
  std::vector<std::string> alike;
  for (LocaleType locale : kLocales) {
    Global::config().localeType = locale;
    for (const auto& [width, height] : kWindows) {
      pass.Run(world, Vec2{static_cast<float>(width), static_cast<float>(height)});
      std::map<std::string, std::map<std::string, int>> shownByCat;  // cat group -> shown text -> memo id
      for (const MemoData& memo : *memos->stockz) {
        auto found = byKey.find(memo.comment);
        ASSERT_NE(found, byKey.end()) << "no locale text " << memo.comment;
        std::string letter = found->second->GetVal(locale);
        Localization::FillName(letter, ConstValue::PLAYER_TAG, "Robin");
        Localization::FillName(letter, ConstValue::CAT_TAG, "Nabi");
        ViewExtension::SetLocaleText(*row, letter);
        Laid laid = LayOut(*row);
        ASSERT_TRUE(laid.layout);
        const std::size_t allLines = laid.layout->lines().size();
        laid.layout->Truncate(laid.h);
        const auto& lines = laid.layout->lines();
        const std::string shown = letter.substr(0, lines.back().end);
        const std::string where = ", locale " + std::to_string(static_cast<int>(locale)) + ", window " +
                                  std::to_string(width) + "x" + std::to_string(height) + ": \"" + shown + "\"";
        // the first line alone is often just the greeting
        if (lines.size() < std::min<std::size_t>(2, allLines))
          alike.push_back("letter " + std::to_string(memo.id) + " shows one line" + where);
        auto [other, added] = shownByCat[memo.catGroupId].try_emplace(shown, memo.id);
        if (!added)
          alike.push_back("letters " + std::to_string(other->second) + " and " + std::to_string(memo.id) + where);
      }
    }
  }
  EXPECT_TRUE(alike.empty()) << alike.size() << " letter rows look alike, among them:\n" << Listed(alike);
}

}  // namespace
}  // namespace lm
