// Text lookup, the missing-key marker and the name tags.

#include <gtest/gtest.h>

#include "data/LocalePreserveKey.h"
#include "data/Localization.h"

namespace lm {
namespace {

LocaleData Row(std::string id, std::string kr, std::string en) {
  LocaleData d(std::move(kr), std::move(en), "jp", "tw", "cn");
  d.id = std::move(id);
  return d;
}

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_rows = {Row("HELLO", "안녕 #PLAYER#", "Hello #PLAYER#, #CAT# says hi"), Row("NO_EN", "한국어만", ""),
              Row("PLAIN", "평범", "Plain"), Row("HELLO", "second", "second")};
    Install();
  }
  void TearDown() override { Localization::SetSeams({}); }
  void Install() {
    Localization::SetSeams({[this] { return &m_rows; }, [this] { return m_language; }, [this] { return m_player; },
                            [this] { return m_cat; }});
  }

  std::vector<LocaleData> m_rows;
  LocaleType m_language = LocaleType::English;
  std::string m_player = "Ari";
  std::optional<std::string> m_cat;
};

TEST_F(LocalizationTest, MissingKeysAreMarkedInRed) {
  EXPECT_EQ(Localization::GetLocaleText("NOPE"), "##<color=#ff0000ff>NOPE</color>##");
  EXPECT_EQ(Localization::GetLocaleText(""), "##<color=#ff0000ff></color>##");
  EXPECT_EQ(Localization::GetLocaleText("hello"), "##<color=#ff0000ff>hello</color>##");
}

TEST_F(LocalizationTest, LookupTakesTheChosenLanguageWithoutFallback) {
  EXPECT_EQ(Localization::GetLocaleText("NO_EN"), "");
  EXPECT_EQ(Localization::GetLocaleScript("NO_EN"), "");
  m_language = LocaleType::Korean;
  EXPECT_EQ(Localization::GetLocaleText("NO_EN"), "한국어만");
  EXPECT_EQ(Localization::GetLocaleText("HELLO"), "안녕 #PLAYER#");  // the earlier of two records
  m_language = static_cast<LocaleType>(5);
  EXPECT_THROW(Localization::GetLocaleText("PLAIN"), std::out_of_range);
}

TEST_F(LocalizationTest, ScriptFillsPlayerAlwaysAndCatOnlyWithARoomOpen) {
  EXPECT_EQ(Localization::GetLocaleScript("HELLO"), "Hello Ari, #CAT# says hi");
  m_cat = "Mochi";
  EXPECT_EQ(Localization::GetLocaleScript("HELLO"), "Hello Ari, Mochi says hi");
  m_player.clear();
  EXPECT_EQ(Localization::GetLocaleScript("HELLO"), "Hello , Mochi says hi");
  EXPECT_EQ(Localization::GetLocaleScript("PLAIN"), "Plain");
  // A name that contains the tag is not filled again.
  m_player = "#PLAYER#x";
  EXPECT_EQ(Localization::GetLocaleScript("HELLO"), "Hello #PLAYER#x, Mochi says hi");
}

TEST(LocalePreserveKeyTest, KeysAreReservePlusName) {
  EXPECT_EQ(LocalePreserveKeyExtension::ToKey(LocalePreserveKey::UPDATE_SHOP), "RESERVE/UPDATE_SHOP");
  EXPECT_EQ(LocalePreserveKeyExtension::ToKey(LocalePreserveKey::NONE), "RESERVE/NONE");
  EXPECT_EQ(static_cast<int>(LocalePreserveKey::PURCHASE_WAITING_WALLET_FULL), kLocalePreserveKeyCount - 1);
  // The slot-name keys sit at equipType + 9.
  EXPECT_EQ(static_cast<int>(LocalePreserveKey::FURNITURE_WALLPAPER), 1 + 9);
  EXPECT_EQ(static_cast<int>(LocalePreserveKey::FURNITURE_FEEDBOWL), 12 + 9);
  EXPECT_THROW(LocalePreserveKeyExtension::ToKey(static_cast<LocalePreserveKey>(kLocalePreserveKeyCount)), std::out_of_range);
}

}  // namespace
}  // namespace lm
