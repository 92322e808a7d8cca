// The screen lint: every screen a player reaches, in the five languages, at the first-start
// window and at 1080p, shows each text whole, inside its control, clear of other texts and
// controls, without replacement marks and at a readable size. The long texts of the content
// tables are tried in the boxes that show them.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ScreenLint.h"
#include "core/ScreenTour.h"
#include "data/Enums.h"
#include "data/FieldList.h"
#include "data/LocaleData.h"
#include "data/Tables.h"
#include "data/TableLoader.h"
#include "engine/io/Resources.h"
#include "engine/platform/AssetFiles.h"
#include "engine/render/Engine.h"
#include "engine/scene/Button.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"
#include "ui/ViewExtension.h"

namespace lm {
namespace {

using test::ScreenLint;

constexpr LocaleType kLocales[] = {LocaleType::Korean, LocaleType::English, LocaleType::Japanese,
                                   LocaleType::T_Chinese, LocaleType::S_Chinese};
// The first start's window on a 1366×768 laptop (inside a window manager's frame) and 1080p.
// The sanitizer build, some ten times slower, lays each screen out at the first-start window only.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::array<Vec2, 1> kWindows = {Vec2{393, 700}};
#else
constexpr std::array<Vec2, 2> kWindows = {Vec2{393, 700}, Vec2{1080, 1920}};
#endif

// The enum value is used directly as the index into kNames, so that table has to list its names in
// enum order from zero.
std::string LocaleName(LocaleType locale) {
  return std::string(EnumNames<LocaleType>::kNames[static_cast<int>(locale)].name);
}

// A box that shows content texts: each text of the table whose key starts with `prefix` and holds
// `part` is put in it in turn, as the panel puts it there. "#n" in a path names the n-th child.
struct ContentBox {
  // Compared letter for letter with the name of the tour screen being linted. A renamed screen has
  // to be renamed here too, or its boxes are no longer tried.
  const char* screen;
  // Slash-separated, starting at a root object of the world; Find() walks it, and a path that
  // leads to no Text fails the test.
  const char* path;
  const char* prefix;
  const char* part;
};

// A screen may appear more than once: "shop detail" tries descriptions in the info panel and names
// in a goods slot, each restored before the next box is tried.
const ContentBox kContent[] = {
    {"shop detail", "RoomOverlay/Root/BotPnl/tbtn_shop/pnl_shop/pnl_ItemInfo/item_desc/txt_itemdesc", "ITEM/", "/DESC"},
    {"shop detail", "RoomOverlay/Root/BotPnl/tbtn_shop/pnl_shop/menu_goods/slot_goods (7)/ItemName", "ITEM/", "/NAME"},
    {"bag detail", "RoomOverlay/Root/BotPnl/tbtn_inventory/pnl_inventory/pnl_ItemInfo_forBag/item_desc/txt_itemdesc",
     "ITEM/", "/DESC"},
    {"bag detail",
     "RoomOverlay/Root/BotPnl/tbtn_inventory/pnl_inventory/pnl_main_inven/Scroll View/Viewport/menu_inventory/#1/ItemName",
     "ITEM/", "/NAME"},
    {"talk", "RoomOverlay/Root/CenPnl/popup_talk/pnl_for_talk/txt_speak", "EVENT/", "/PAGE_"},
    {"letter", "RoomOverlay/Root/CenPnl/popup_letter/pnl_letter/Text", "MEMO/", "/TEXT"},
    {"walk", "RoomOverlay/Root/CenPnl/popup_walk/pnl_for_walk/pnl_forComment/Text", "EVENT/", "/PAGE_"},
    {"talk answers", "RoomOverlay/Root/CenPnl/popup_talk/pnl_for_talk/pnl_selection/#0/txt_selection", "EVENT/",
     "/CHOICE_"},
};

// Names as players write them, the widest a 16-byte name field takes in each script.
const char* const kLongNames[] = {
    "WWWWWWWWWWWWWWWW", "W WWWWWWWWWWWWWW",
    "\xE9\xBE\x98\xE9\xBE\x98\xE9\xBE\x98\xE9\xBE\x98\xE9\xBE\x98W",  // 龘龘龘龘龘W
    "\xE3\x81\xB5\xE3\x82\x8F\xE3\x81\xB5\xE3\x82\x8F\xE3\x83\x9E",   // ふわふわマ
    "\xEB\x98\xA0\xEB\x98\xA0\xEB\x98\xA0\xEB\x98\xA0\xEB\x98\xA0W"};  // 똠똠똠똠똠W

// Texts that show a name, tried with each long name among the screen's other texts.
const ContentBox kNameBoxes[] = {
    {"room", "RoomOverlay/Root/TopPnl/tpnl_roominfo/pnl_catname/txt_catname", "", ""},
    {"lobby", "LobbyOverlay/Root/pnl_rooms/Scroll View/Viewport/Content/floor (1)/door (1)/pnl_nametag/Text", "", ""},
    {"talk", "RoomOverlay/Root/CenPnl/popup_talk/pnl_for_talk/slot_potrait/img_nametag/txt_name", "", ""},
    {"cloud panel",
     "RoomOverlay/Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_cloud/pnl_cloud_popout/pnl_andro/"
     "pnl_device/row_player/txt_value",
     "", ""},
    {"cloud panel with a copy",
     "RoomOverlay/Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_cloud/pnl_cloud_popout/pnl_andro/"
     "pnl_cloud/row_cat/txt_value",
     "", ""},
};

// The path is quoted because its names hold spaces. The constants below are joined from this one
// while the file's globals are built, from top to bottom, so a piece has to be defined above the
// strings that use it.
const std::string kDoor = "tap \"LobbyOverlay/Root/pnl_rooms/Scroll View/Viewport/Content/floor (1)/door (1)/btn_catslot\"\n";
// The wait stands between the bubble and the taps by position, which would otherwise land before
// the dialog is open.
const std::string kTalk =
    kDoor + "tap RoomField/Root/Event/EventBubble\nwait-active RoomOverlay/Root/CenPnl/popup_talk 2\ntap-at 575 1010\ntap-at 575 1010\n";
// Left open on purpose: it ends in a slash without a newline, so the user adds a button name and
// the line end, as in kManage + "btn_sound\n".
const std::string kManage = "tap RoomOverlay/Root/BotPnl/tbtn_managing\ntap RoomOverlay/Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/";
// Opens a quote that the user has to close after the slot: adding #4, a closing quote and a
// newline taps the fifth child of the bag's menu.
const std::string kBagSlot =
    "tap \"RoomOverlay/Root/BotPnl/tbtn_inventory/pnl_inventory/pnl_main_inven/Scroll View/Viewport/menu_inventory/";

// A bare path prefix with its trailing slash and no command word, so it serves after both tap and
// wait-active.
const std::string kCloud = "RoomOverlay/Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_cloud/pnl_cloud_popout/pnl_andro/";
// Stops with the save question open. kCloudSaved continues from here by answering yes, so a change
// to these steps moves three screens of the list below.
const std::string kCloudSave = kDoor + kManage + "btn_cloud\nwait-active " + kCloud + "btn_save 5\ntap " + kCloud + "btn_save\n";
const std::string kCloudSaved =
    kCloudSave + "tap " + kCloud + "pnl_save_confirm/img_frame/btn_yes\nwait-active " + kCloud + "pnl_save_complete 5\n";

// Ends once the store sheet is active, so "store sheet" lints it as it stands and "gem purchase
// dialog" can tap its buy button right away.
const std::string kGemPack = kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_charging\n"
                                     "tap RoomOverlay/Root/BotPnl/tbtn_charging/pnl_charging/menu_charging/#0\n"
                                     "wait-active SandboxStoreSheet 10\n";

// Screens past the language-switch tour: the states inside dialogs and the dialogs that follow an
// action.
const std::vector<test::TourScreen> kMoreScreens = {
    {"talk answers", "events.json", kTalk, ""},
    {"reward dialog", "events.json",
     kTalk + "tap RoomOverlay/Root/CenPnl/popup_talk/pnl_for_talk/pnl_selection/#0\ntap-at 575 1010\n"
             "wait-active RoomOverlay/Root/CenPnl/popup_reward 2\n",
     ""},
    {"walk", "events.json",
     "tap \"LobbyOverlay/Root/pnl_rooms/Scroll View/Viewport/Content/floor (1)/door (2)/btn_catslot\"\n"
     "tap \"#7/Root/Event/EventBubble\"\nwait-active RoomOverlay/Root/CenPnl/popup_walk 2\n",
     ""},
    {"heal dialog", "care.json",
     kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_inventory\n" + kBagSlot +
         "#4\"\ntap RoomOverlay/Root/BotPnl/tbtn_inventory/pnl_inventory/pnl_ItemInfo_forBag/btn_group/btn_use\n"
         "wait-active RoomOverlay/Root/CenPnl/popup_drug 5\n",
     ""},
    {"bag guide", "care.json", kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_inventory\n" + kBagSlot + "#0\"\n", ""},
    {"level-up dialog", "levelup.json",
     kDoor + "tap RoomOverlay/Root/TopPnl/tpnl_progress\n"
             "tap RoomOverlay/Root/TopPnl/tpnl_progress/pnl_catinfo/pnl_lvinfo_title/btn_levelup\n"
             "wait-active RoomOverlay/Root/CenPnl/popup_levelup 2\n",
     ""},
    {"sound tab", "house.json", kDoor + kManage + "btn_sound\n", ""},
    {"name tab", "house.json", kDoor + kManage + "btn_naming\n", ""},
    {"quit question", "house.json", "key back\n", ""},
    {"store sheet", "house.json", kGemPack, ""},
    {"gem purchase dialog", "house.json",
     kGemPack + "tap SandboxStoreSheet/pnl_sheet/btn_buy\nwait-active RoomOverlay/Root/CenPnl/popup_gem_purchase 10\n", ""},
    {"gem newsboy", "newsboy-gem.json", "tap LobbyOverlay/Root/pnl_npczone/btn_newsboy_gem\n", ""},
    {"video", "newsboy-gem.json",
     "tap LobbyOverlay/Root/pnl_npczone/btn_newsboy_gem\ntap "
     "LobbyOverlay/Root/pnl_npczone/btn_newsboy_gem/pnl_newboy_gem/btn_ad\nwait-active SandboxVideo 10\nframes 30\n",
     ""},
    {"video reward", "newsboy-gem.json",
     "tap LobbyOverlay/Root/pnl_npczone/btn_newsboy_gem\ntap "
     "LobbyOverlay/Root/pnl_npczone/btn_newsboy_gem/pnl_newboy_gem/btn_ad\nwait-active SandboxVideo 10\n"
     "advance 6\nwait-active LobbyOverlay/Root/pnl_reward_lobby 10\n",
     ""},
    {"cloud save question", "levelup.json", kCloudSave, ""},
    {"cloud saved", "levelup.json", kCloudSaved, ""},
    {"cloud panel with a copy", "levelup.json",
     kCloudSaved + "tap " + kCloud + "pnl_save_complete/img_frame/btn_ok\nwait-active " + kCloud + "btn_load 2\n", ""},
    {"first start", "", "", ""},
    {"first start name", "",
     "tap \"LobbyOverlay/Root/forTutorial/LobbyTutorial1/tuto1_pnl_buttler (1)/btn_next\"\n", ""},
};

// Gathers the faults of all screens in m_count and m_report instead of failing at the first, so
// one run shows everything that needs mending.
class ScreenLintTest : public ::testing::Test {
 protected:
  // The source assets are the root only while the locale table is read. The old root is saved in
  // the initializer list, before the body changes it, and is back in place before a tour boots its
  // game.
  ScreenLintTest() : m_oldRoot(AssetFiles::Root()) {
    AssetFiles::SetRoot(LM_SOURCE_ASSETS);
    m_locales = TableLoader::ReadTable<LocaleTable>();
    AssetFiles::SetRoot(m_oldRoot);
  }

  // The prefix has to stand at the start of the key while the part may stand anywhere in it:
  // "ITEM/" with "/DESC" takes a key like ITEM/7/DESC and leaves ITEM/7/NAME. Two empty strings
  // would match every row; the name boxes have them but never come through here.
  std::vector<std::string> TextsOf(const ContentBox& box, LocaleType locale) const {
    std::vector<std::string> texts;
    const std::string prefix = box.prefix, part = box.part;
    for (const LocaleData& row : *m_locales->stockz)
      if (row.id.starts_with(prefix) && row.id.find(part) != std::string::npos) texts.push_back(row.GetVal(locale));
    return texts;
  }

  // The faults of the screen as laid out in a window, then of each content text in its box, and of
// each long name where a name shows.
  void Lint(World& world, const test::TourScreen& screen, LocaleType locale, Vec2 window) {
    // One pass serves the whole function. It is not run again after a text is swapped, so each
    // string is measured against the boxes as they were placed with the screen's own texts.
    LayoutPass pass;
    pass.Run(world, window);
    const std::string where = std::string(screen.name) + ", " + LocaleName(locale) + ", window " +
                              std::to_string(static_cast<int>(window.x)) + "x" +
                              std::to_string(static_cast<int>(window.y));
    // Has to come before the CheckText calls below, which judge a text in the screen of the last
    // pass checked.
    Report(m_lint.Check(pass), where);
    for (const ContentBox& box : kContent) {
      // One side is made a std::string so that the characters are compared, not the two pointers.
      if (std::string(box.screen) != screen.name) continue;
      Text* text = Find(world, box.path);
      // A fatal assertion only leaves this function: the screen's remaining boxes are skipped in
      // this window, while the test goes on with the next window, language and screen.
      ASSERT_NE(text, nullptr) << box.path;
      // A copy, since the loop overwrites the text and the original is needed afterwards.
      const std::string shown = text->text();
      for (const std::string& content : TextsOf(box, locale)) {
        ViewExtension::SetLocaleText(*text, content);
        // Looks at this text alone, so a content text is tried for being cut, its marks, its size
        // and its button, but not for running into its neighbours.
        Report(m_lint.CheckText(*text), where);
      }
      // The same world is linted again in the next window, so the screen's own text has to return
      // or the last content string would be judged as part of the screen.
      ViewExtension::SetLocaleText(*text, shown);
    }
    for (const ContentBox& box : kNameBoxes) {
      if (std::string(box.screen) != screen.name) continue;
      Text* text = Find(world, box.path);
      ASSERT_NE(text, nullptr) << box.path;
      const std::string shown = text->text();
      for (const char* name : kLongNames) {
        ViewExtension::SetLocaleText(*text, name);
        std::vector<ScreenLint::Finding> own;
        // Unlike the content texts, a name is checked with the whole screen, because a wide one
        // may run into its neighbours. That repeats every fault already reported above, so only
        // those are kept that belong to a text showing the name or that mention this box's path in
        // their reason, such as a neighbour overlapping it.
        for (ScreenLint::Finding& f : m_lint.Check(pass))
          if (f.text == name || f.why.find(box.path) != std::string::npos) own.push_back(std::move(f));
        Report(own, where);
      }
      ViewExtension::SetLocaleText(*text, shown);
    }
  }

  // Takes one path part per turn, with `at` on the slash before it. In
  // "RoomOverlay/Root/#1/ItemName" `at` starts at 11 and the next slash is at 16, so the part is
  // the 4 characters from 12, "Root"; then "#1" picks a child by place, and the last part finds no
  // further slash and ends the loop. A path without a slash names the root itself.
  static Text* Find(World& world, const std::string& path) {
    std::size_t at = path.find('/');
    SceneObject* o = world.FindRoot(path.substr(0, at));
    while (o && at != std::string::npos) {
      const std::size_t next = path.find('/', at + 1);
      const std::string name = path.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
      if (name.starts_with("#")) {
        // Counted from zero, so "#1" is the second child. Digits have to follow the mark, since
        // std::stoul throws without them; a number past the last child gives null and ends the
        // walk.
        const std::size_t n = std::stoul(name.substr(1));
        o = n < o->children().size() ? o->children()[n].get() : nullptr;
      } else {
        o = o->Find(name);
      }
      at = next;
    }
    return o ? o->GetComponent<Text>() : nullptr;
  }

  // The count takes in every finding, while the listing is limited to 8 for each call, so the
  // total may be larger than the number of faults the report spells out.
  void Report(const std::vector<ScreenLint::Finding>& findings, const std::string& where) {
    if (findings.empty()) return;
    m_count += findings.size();
    m_report += ScreenLint::Listed(findings, where, 8);
  }

  std::filesystem::path m_oldRoot;
  std::shared_ptr<LocaleTable> m_locales;
  // Declared before m_lint, which keeps a reference to it: members are built in this order and
  // destroyed in reverse.
  FontCache m_fonts;
  ScreenLint m_lint{m_fonts};
  std::size_t m_count = 0;
  std::string m_report;
  test::TempDir m_dir;
};

TEST_F(ScreenLintTest, EveryScreenShowsEveryTextWholeInEveryLanguage) {
  test::LogProbe quiet;
  std::vector<test::TourScreen> screens = test::TourScreens();
  screens.insert(screens.end(), kMoreScreens.begin(), kMoreScreens.end());
  for (const test::TourScreen& screen : screens)
    for (LocaleType locale : kLocales) {
      // Both halves of the tour are played in one go, because the language is set before the game
      // boots and no switch is needed between them. Booting once per screen and language, the
      // windows then share the same running game.
      auto run = test::PlayTour(screen, locale, screen.before + screen.after, m_dir.path());
      for (Vec2 window : kWindows) Lint(run->game().engine().world(), screen, locale, window);
    }
  // The only check on the findings, placed after all loops so that the message holds the faults of
  // every screen.
  EXPECT_EQ(m_count, 0u) << m_report;
}

// The lint itself, on a small screen of its own: a text cut by its box, one that runs past its
// button, two that overlap, one under a button, a glyph no font has and a text too small are each
// reported; a text that fits alone is not.
class ScreenLintFixtureTest : public ::testing::Test {
 protected:
  // Here the asset root stays on the source assets for the whole test and is put back by the
  // destructor. A font that is not found leaves m_font null, which the test asserts on before it
  // builds its labels.
  ScreenLintFixtureTest() : m_oldRoot(AssetFiles::Root()) {
    AssetFiles::SetRoot(LM_SOURCE_ASSETS);
    m_font = m_resources.FindFont("NotoSansCJKkr-Black");
    auto root = std::make_unique<SceneObject>("Screen");
    root->AddComponent<Canvas>();
    // Taken before the move, which leaves `root` empty; the world owns the object from then on.
    m_root = root.get();
    m_world.AddRoot(std::move(root));
  }
  ~ScreenLintFixtureTest() override { AssetFiles::SetRoot(m_oldRoot); }

  // Both anchors sit on the parent's centre, so `at` is the offset between the two centres and
  // `size` is the full size whatever the parent measures. The parent owns the new object; the
  // reference lasts as long as it does.
  SceneObject& Box(SceneObject& parent, const char* name, Vec2 at, Vec2 size) {
    SceneObject& o = parent.AddChild(std::make_unique<SceneObject>(name));
    o.rectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    o.rectTransform().SetAnchoredPosition(at);
    o.rectTransform().SetSizeDelta(size);
    return o;
  }
  Text& Label(SceneObject& parent, const char* name, Vec2 at, Vec2 size, const char* words, int fontSize = 30) {
    Text& text = Box(parent, name, at, size).AddComponent<Text>();
    text.SetFont(m_font);
    text.SetFontSize(fontSize);
    text.SetText(words);
    return text;
  }
  // Always a child of the screen's root, so a control named "btn_keep" is reported as
  // Screen/btn_keep.
  SceneObject& Control(const char* name, Vec2 at, Vec2 size) {
    SceneObject& o = Box(*m_root, name, at, size);
    o.AddComponent<Image>();
    o.AddComponent<Button>();
    return o;
  }
  // The findings hold strings of their own, so they stay valid after the pass ends with this
  // function.
  std::vector<ScreenLint::Finding> Lint() {
    LayoutPass pass;
    pass.Run(m_world, {393, 700});
    return m_lint.Check(pass);
  }
  // The path has to match in full but the reason only in part, so a case can give just the words
  // and numbers that matter to it.
  static bool Reported(const std::vector<ScreenLint::Finding>& findings, const std::string& path,
                       const std::string& why) {
    for (const auto& f : findings)
      if (f.path == path && f.why.find(why) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path m_oldRoot;
  Resources m_resources;
  // Borrowed from m_resources, which is declared first and so outlives both this pointer and the
  // world whose texts use the font.
  const Font* m_font = nullptr;
  World m_world;
  SceneObject* m_root = nullptr;
  FontCache m_fonts;
  ScreenLint m_lint{m_fonts};
};

TEST_F(ScreenLintFixtureTest, EachFaultIsReportedWithItsTextAndATextThatFitsIsNot) {
  ASSERT_NE(m_font, nullptr);
  // Spans 470 to 530 in height, clear of the next label at 378 to 422, so nothing on the screen
  // gives it a fault.
  Label(*m_root, "fits", {0, 500}, {400, 60}, "Fits well");
  Label(*m_root, "cut", {0, 400}, {200, 44}, "A description doing its best to fit");
  SceneObject& keep = Control("btn_keep", {0, 300}, {200, 60});
  Text& past = Label(keep, "Text", {0, 0}, {400, 60}, "Cloud loading button");
  // The label's box is 400 wide and its button 200, both centred alike. Letting the line overflow
  // keeps it in one piece, so it leaves the button instead of wrapping.
  past.SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  // Shares the button's centre and height but is 600 wide against 200, so the button covers its
  // middle.
  Label(*m_root, "under", {0, 300}, {600, 60}, "Lies under the button");
  Label(*m_root, "first", {0, 100}, {300, 60}, "One label");
  // Moved by only 20 and 10 from the label before it, so the two 300 by 60 boxes share an area of
  // 280 by 50.
  Label(*m_root, "second", {20, 110}, {300, 60}, "Another label");
  Label(*m_root, "mark", {0, -100}, {300, 60}, "\xF3\xB0\x80\x80");
  // At size 12 the test expects 7 px in the 393-wide window, just under ScreenLint::kMinPixels,
  // which is 8.
  Label(*m_root, "tiny", {0, -300}, {300, 60}, "Small print", 12);

  const std::vector<ScreenLint::Finding> findings = Lint();
  const struct {
    const char* path;
    const char* why;
  } cases[] = {
      {"Screen/cut", "cut: \"A description doing its best to fit\" at size 30"},
      {"Screen/btn_keep/Text", "runs past its control Screen/btn_keep"},
      {"Screen/under", "overlaps the control Screen/btn_keep"},
      {"Screen/first", "overlaps the text Screen/second \"Another label\""},
      {"Screen/mark", "no font has U+F0000: drawn as a replacement mark"},
      {"Screen/tiny", "drawn at 7 px (size 12)"},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(Reported(findings, c.path, c.why)) << c.path << "\n" << ScreenLint::Listed(findings, "fixture");
  // Any finding on this label fails the test, whatever its reason, which guards against a lint
  // that reports too much.
  for (const auto& f : findings) EXPECT_NE(f.path, "Screen/fits") << f.why;
}

}  // namespace
}  // namespace lm
