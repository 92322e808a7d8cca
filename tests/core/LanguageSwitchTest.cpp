// A language switch reaches every text on screen: each screen (open panels, detail panels,
// dialogs, the lobby) is reached once in English and switched to each language in turn, and
// every text it then shows must be the text a game started in that language shows there.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "core/BootRun.h"
#include "engine/platform/PrefsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"
#include "engine/render/Engine.h"
#include "room/manage/RoomPanelManageLanuage.h"
#include "state/PrefsKey.h"
#include "support/LogProbe.h"

namespace lm {
namespace {

constexpr LocaleType kLocales[] = {LocaleType::Korean, LocaleType::Japanese, LocaleType::T_Chinese,
                                   LocaleType::S_Chinese, LocaleType::English};

const std::string kDoor = "tap \"LobbyOverlay/Root/pnl_rooms/Scroll View/Viewport/Content/floor (1)/door (1)/btn_catslot\"\n";
const std::string kShop = "RoomOverlay/Root/BotPnl/tbtn_shop/pnl_shop";
const std::string kBag = "RoomOverlay/Root/BotPnl/tbtn_inventory/pnl_inventory";
const std::string kManage = "RoomOverlay/Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns";
const std::string kPeddler = "LobbyOverlay/Root/pnl_npczone/btn_peddler/pnl_peddler";

// A screen: the account, the taps that reach the room where the language is switched, and the
// taps after the switch (back to the lobby for the lobby's own screens, or opening a dialog).
struct Screen {
  const char* name;
  const char* account;
  std::string before;
  std::string after;
};

const Screen kScreens[] = {
    {"room", "house.json", kDoor, ""},
    {"profile", "house.json", kDoor + "tap RoomOverlay/Root/TopPnl/tpnl_roominfo\n", ""},
    {"shop detail", "shop.json",
     kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_shop\ntap \"" + kShop + "/menu_goods/slot_goods (7)\"\n", ""},
    // The dialogs are modal, so the language is switched before one opens.
    {"refusal dialog", "shop.json",
     kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_shop\ntap \"" + kShop + "/menu_goods/slot_goods (3)\"\ntap " + kShop +
         "/pnl_ItemInfo/btn_group/btn_buy\n",
     "tap \"" + kShop + "/menu_goods/slot_goods (7)\"\ntap " + kShop +
         "/pnl_ItemInfo/btn_group/btn_buy\nwait-active RoomOverlay/Root/CenPnl/popup_system_msg 2\n"},
    {"talk", "events.json", kDoor,
     "tap RoomField/Root/Event/EventBubble\nwait-active RoomOverlay/Root/CenPnl/popup_talk 2\ntap-at 575 1010\n"},
    {"letter", "letters.json", kDoor,
     "tap RoomOverlay/Root/SubBotPnl/tbtn_memo\nwait-active RoomOverlay/Root/CenPnl/popup_letter 2\n"},
    {"cloud panel", "house.json", kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_managing\ntap " + kManage + "/btn_cloud\nframes 10\n", ""},
    {"bag detail", "inventory.json",
     kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_inventory\ntap \"" + kBag +
         "/pnl_main_inven/Scroll View/Viewport/menu_inventory/#1\"\n",
     ""},
    {"level-up panel", "levelup.json", kDoor + "tap RoomOverlay/Root/TopPnl/tpnl_progress\n", ""},
    {"gem store", "house.json", kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_charging\n", ""},
    {"office", "house.json", kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_job\n", ""},
    {"achievements", "levelup.json", kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_managing\ntap " + kManage + "/btn_achiv\n", ""},
    {"language list", "house.json", kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_managing\ntap " + kManage + "/btn_language\n", ""},
    {"lobby", "house.json", kDoor, "tap RoomOverlay/Root/SubBotPnl/tbtn_toLobby\n"},
    {"unlock plate", "unlock.json", kDoor,
     "tap RoomOverlay/Root/SubBotPnl/tbtn_toLobby\ntap \"LobbyOverlay/Root/pnl_rooms/Scroll View/Viewport/Content/floor "
     "(1)/door (3)/btn_catslot\"\n"},
    {"cat god", "visitors.json", kDoor, "tap RoomOverlay/Root/SubBotPnl/tbtn_toLobby\ntap LobbyOverlay/Root/pnl_npczone/btn_catgod\n"},
    {"peddler detail", "visitors.json", kDoor,
     "tap RoomOverlay/Root/SubBotPnl/tbtn_toLobby\ntap LobbyOverlay/Root/pnl_npczone/btn_peddler\ntap \"" + kPeddler +
         "/menu_goods/slot_goods (5)\"\n"},
};

std::string WithoutDataDir(std::string text, const std::string& dataDir) {
  for (std::size_t at = text.find(dataDir); at != std::string::npos; at = text.find(dataDir, at))
    text.replace(at, dataDir.size(), "DATA");
  return text;
}

// Every text on screen by path, the run's own data folder written as "DATA"; countdowns (which
// move with the frames a switch takes), the store's prices (the store's own text, in the
// currency it chose when it started) and the developer overlay are left out.
std::map<std::string, std::string> ShownTexts(test::BootRun& run) {
  const World& world = run.game().engine().world();
  const std::string dataDir = run.dataDir().string();
  static const std::regex countdown(R"(\d\d:\d\d)");
  std::map<std::string, std::string> shown;
  const std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    const bool storePrice = o.name() == "txt_cash";
    if (const Text* text = o.GetComponent<Text>(); text && !storePrice && !std::regex_search(text->text(), countdown))
      shown[o.Path()] = WithoutDataDir(text->text(), dataDir);
    for (const auto& child : o.children()) walk(*child);
  };
  for (const auto& root : world.roots())
    if (root->name() != "DebugOverlay") walk(*root);
  return shown;
}

class LanguageSwitchTest : public ::testing::Test {
 protected:
  // A game in `locale` (saved before it boots) that has played `script` from `screen`'s account.
  std::unique_ptr<test::BootRun> Play(const Screen& screen, LocaleType locale, const std::string& script) {
    auto run = std::make_unique<test::BootRun>();
    PrefsStore::Current().SetString(PrefsKey::CONFIG, R"({"localeType":)" + std::to_string(static_cast<int>(locale)) +
                                                          R"(,"useBgm":true,"useSfx":true,"skipTutorial":true})");
    EXPECT_TRUE(PrefsStore::Current().Flush());
    const std::filesystem::path file = m_dir.path() / "screen.lms";
    std::ofstream(file) << "account-file " << LM_TEST_DIR << "/scenarios/accounts/" << screen.account << "\n"
                        << "wait-active LobbyOverlay/Root 900\n"
                        << script;
    EXPECT_EQ(run->game().RunScript(file), 0) << screen.name;
    return run;
  }
  void RunScript(test::BootRun& run, const std::string& script) {
    if (script.empty()) return;
    const std::filesystem::path file = m_dir.path() / "after.lms";
    std::ofstream(file) << script;
    EXPECT_EQ(run.game().RunScript(file), 0);
  }
  test::TempDir m_dir;
};

// Where the texts of `shown` differ from `expected` (at most five are told).
void ExpectSame(const std::map<std::string, std::string>& shown, const std::map<std::string, std::string>& expected,
                const std::string& where) {
  ASSERT_FALSE(expected.empty()) << where;
  int differences = 0;
  for (const auto& [path, text] : expected) {
    const auto it = shown.find(path);
    const std::string got = it == shown.end() ? "(not shown)" : it->second;
    if (got != text && ++differences <= 5)
      ADD_FAILURE() << where << ": " << path << "\n  shows \"" << got << "\"\n  a fresh start shows \"" << text << "\"";
  }
  for (const auto& [path, text] : shown)
    if (!expected.count(path) && ++differences <= 5)
      ADD_FAILURE() << where << ": " << path << " shows \"" << text << "\", which a fresh start does not show";
}

// A screen reached in English is switched through the five languages in turn (where taps follow
// the switch, each language starts again from English).
TEST_F(LanguageSwitchTest, EveryShownTextFollowsTheSwitchAsAFreshStartShowsIt) {
  test::LogProbe quiet;
  for (const Screen& screen : kScreens) {
    // One game at a time: the fresh starts first, then the game that switches.
    std::map<LocaleType, std::map<std::string, std::string>> expected;
    for (LocaleType locale : kLocales)
      expected[locale] = ShownTexts(*Play(screen, locale, screen.before + screen.after));
    std::unique_ptr<test::BootRun> switched;
    for (LocaleType locale : kLocales) {
      if (!switched || !screen.after.empty()) {
        switched.reset();
        switched = Play(screen, LocaleType::English, screen.before);
      }
      RoomPanelManageLanuage::SetLanguage(locale);
      for (int i = 0; i < 2; ++i) switched->game().RunFrame();
      RunScript(*switched, screen.after);
      ExpectSame(ShownTexts(*switched), expected[locale],
                 std::string(screen.name) + " in " + std::string(NameOf(locale)));
    }
  }
}

}  // namespace
}  // namespace lm
