/*
 * Builds the scripts that bring a game to each screen and plays them. TourScreens() joins shared
 * path pieces into one list of taps, split into those before and after a language switch;
 * PlayTour() saves a config with the language, writes the account, a wait for the lobby and the
 * taps to a script file, and runs it in a new BootRun. PlayMore() then carries on in that same
 * run, so it needs one that PlayTour() has already brought to its screen.
 */
#include "core/ScreenTour.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string_view>

#include "engine/platform/PrefsStore.h"
#include "state/PrefsKey.h"

namespace lm::test {
namespace {

const std::string kDoor = "tap \"LobbyOverlay/Root/pnl_rooms/Scroll View/Viewport/Content/floor (1)/door (1)/btn_catslot\"\n";
// Like the three below, a bare path: the user adds the command word, the rest of the path, and
// quotes where a name such as "slot_goods (7)" holds a space.
const std::string kShop = "RoomOverlay/Root/BotPnl/tbtn_shop/pnl_shop";
const std::string kBag = "RoomOverlay/Root/BotPnl/tbtn_inventory/pnl_inventory";
const std::string kManage = "RoomOverlay/Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns";
const std::string kPeddler = "LobbyOverlay/Root/pnl_npczone/btn_peddler/pnl_peddler";
const std::string kToLobby = "tap RoomOverlay/Root/SubBotPnl/tbtn_toLobby\n";

}  // namespace

const std::vector<TourScreen>& TourScreens() {
  // Built at the first call and shared by all callers. It is joined from the strings above, so the
  // first call has to come after this file's globals are built, not from another file's global
  // initializer.
  static const std::vector<TourScreen> screens = {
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
      {"cloud panel", "house.json",
       kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_managing\ntap " + kManage + "/btn_cloud\nframes 10\n", ""},
      {"bag detail", "inventory.json",
       kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_inventory\ntap \"" + kBag +
           "/pnl_main_inven/Scroll View/Viewport/menu_inventory/#1\"\n",
       ""},
      {"level-up panel", "levelup.json", kDoor + "tap RoomOverlay/Root/TopPnl/tpnl_progress\n", ""},
      {"gem store", "house.json", kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_charging\n", ""},
      {"office", "house.json", kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_job\n", ""},
      {"menu", "house.json", kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_managing\n", ""},
      {"achievements", "levelup.json",
       kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_managing\ntap " + kManage + "/btn_achiv\n", ""},
      {"language list", "house.json",
       kDoor + "tap RoomOverlay/Root/BotPnl/tbtn_managing\ntap " + kManage + "/btn_language\n", ""},
      {"lobby", "house.json", kDoor, kToLobby},
      {"unlock plate", "unlock.json", kDoor,
       kToLobby + "tap \"LobbyOverlay/Root/pnl_rooms/Scroll View/Viewport/Content/floor (1)/door (3)/btn_catslot\"\n"},
      {"cat god", "visitors.json", kDoor, kToLobby + "tap LobbyOverlay/Root/pnl_npczone/btn_catgod\n"},
      {"peddler detail", "visitors.json", kDoor,
       kToLobby + "tap LobbyOverlay/Root/pnl_npczone/btn_peddler\ntap \"" + kPeddler + "/menu_goods/slot_goods (5)\"\n"},
  };
  return screens;
}

std::unique_ptr<BootRun> PlayTour(const TourScreen& screen, LocaleType locale, const std::string& script,
                                  const std::filesystem::path& scratch) {
  auto run = std::make_unique<BootRun>();
  // An empty account name means a first start: no account-file line is written, and skipTutorial
  // is false so that the tutorial shows.
  const bool firstStart = std::string_view(screen.account).empty();
  // For a locale of value 1 with an account this saves
  // {"localeType":1,"useBgm":true,"useSfx":true,"skipTutorial":true}. It has to be stored before
  // RunScript below.
  PrefsStore::Current().SetString(PrefsKey::CONFIG, R"({"localeType":)" + std::to_string(static_cast<int>(locale)) +
                                                        R"(,"useBgm":true,"useSfx":true,"skipTutorial":)" +
                                                        (firstStart ? "false}" : "true}"));
  // EXPECT rather than ASSERT, since a fatal assertion returns without a value and this function
  // has to hand back the run.
  EXPECT_TRUE(PrefsStore::Current().Flush());
  const std::filesystem::path file = scratch / "screen.lms";
  std::ofstream out(file);
  if (!firstStart) out << "account-file " << LM_TEST_DIR << "/scenarios/accounts/" << screen.account << "\n";
  // Comes before the taps because they start from the lobby.
  out << "wait-active LobbyOverlay/Root 900\n" << script;
  // Closed by hand so that the buffered lines are in the file before RunScript reads it.
  out.close();
  // A failed script is recorded with the screen's name, and the run is still returned, so callers
  // go on with whatever screen it reached.
  EXPECT_EQ(run->game().RunScript(file), 0) << screen.name;
  return run;
}

void PlayMore(BootRun& run, const std::string& script, const std::filesystem::path& scratch) {
  if (script.empty()) return;
  const std::filesystem::path file = scratch / "after.lms";
  // The unnamed stream closes at the end of this statement, so the file is complete when the next
  // line runs it.
  std::ofstream(file) << script;
  EXPECT_EQ(run.game().RunScript(file), 0);
}

}  // namespace lm::test
