// A language switch reaches every text on screen: each screen (open panels, detail panels,
// dialogs, the lobby) is reached once in English and switched to each language in turn, and
// every text it then shows must be the text a game started in that language shows there.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "core/BootRun.h"
#include "core/ScreenTour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"
#include "engine/render/Engine.h"
#include "room/manage/RoomPanelManageLanuage.h"
#include "support/LogProbe.h"

namespace lm {
namespace {

constexpr LocaleType kLocales[] = {LocaleType::Korean, LocaleType::Japanese, LocaleType::T_Chinese,
                                   LocaleType::S_Chinese, LocaleType::English};

using test::TourScreen;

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
  std::unique_ptr<test::BootRun> Play(const TourScreen& screen, LocaleType locale, const std::string& script) {
    return test::PlayTour(screen, locale, script, m_dir.path());
  }
  void RunScript(test::BootRun& run, const std::string& script) { test::PlayMore(run, script, m_dir.path()); }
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
  for (const TourScreen& screen : test::TourScreens()) {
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
