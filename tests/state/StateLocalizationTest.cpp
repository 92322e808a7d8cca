// The localization seams read the settings, the account and the room's current cat.

#include <gtest/gtest.h>

#include "core/Global.h"
#include "data/Localization.h"
#include "state/AccountInfo.h"
#include "state/ConfigInfo.h"
#include "state/StateLocalization.h"
#include "state/StateTest.h"

namespace lm::test {
namespace {

// Clears the name provider and the seams after each test. Both are set through static calls and
// would outlive the fixture, so a later test could get this test's cat name.
class StateLocalizationTest : public StateTest {
 protected:
  void TearDown() override {
    StateLocalization::SetCurrentCatName({});
    Localization::SetSeams({});
    StateTest::TearDown();
  }
};

TEST_F(StateLocalizationTest, ScriptsNameThePlayerAndTheCurrentCat) {
  LocaleData line("#PLAYER#, #CAT#!", "Hi #PLAYER#, #CAT# waves", "", "", "");
  line.id = "LINE/1";
  tables.locales.push_back(line);
  StateLocalization::Install();
  ConfigInfo english;
  english.localeType = LocaleType::English;
  // SetUp leaves no settings loaded, so the language is stored before the first lookup needs it.
  english.Save();
  Global::account().hall.playerName = "Robin";
  EXPECT_EQ(Localization::GetLocaleScript("LINE/1"), "Hi Robin, #CAT# waves");  // no room open
  StateLocalization::SetCurrentCatName([] { return std::optional<std::string>("Biscuit"); });
  EXPECT_EQ(Localization::GetLocaleScript("LINE/1"), "Hi Robin, Biscuit waves");
  // Changed in place after Install, without a save. The same row now gives its first text, so the
  // language is read at each lookup rather than fixed at Install.
  Global::config().localeType = LocaleType::Korean;
  EXPECT_EQ(Localization::GetLocaleScript("LINE/1"), "Robin, Biscuit!");
}

}  // namespace
}  // namespace lm::test
