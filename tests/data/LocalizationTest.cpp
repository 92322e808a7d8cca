// Text lookup, the missing-key marker and the name tags.

#include <gtest/gtest.h>

#include <array>

#include "data/LocalePreserveKey.h"
#include "data/Localization.h"

namespace lm {
namespace {

// Only Korean and English vary; the other three languages hold fixed text.
LocaleData Row(std::string id, std::string kr, std::string en) {
  LocaleData d(std::move(kr), std::move(en), "jp", "tw", "cn");
  d.id = std::move(id);
  return d;
}

// The installed functions read these members at each call, so a test changes the language, the
// player or the cat by assigning the member, without installing again.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // NO_EN has no English text, to show that no other language steps in, and the second HELLO
    // must lose to the first.
    m_rows = {Row("HELLO", "안녕 #PLAYER#", "Hello #PLAYER#, #CAT# says hi"), Row("NO_EN", "한국어만", ""),
              Row("PLAIN", "평범", "Plain"), Row("HELLO", "second", "second")};
    Install();
  }
  // The installed functions capture this, so they are dropped before the fixture is destroyed.
  void TearDown() override { Localization::SetSeams({}); }
  void Install() {
    Localization::SetSeams({[this] { return &m_rows; }, [this] { return m_language; }, [this] { return m_player; },
                            [this] { return m_cat; }});
  }

  std::vector<LocaleData> m_rows;
  LocaleType m_language = LocaleType::English;
  std::string m_player = "Ari";
  // An empty optional stands for no open room; #CAT# then stays in the text as it is.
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
  // PLAIN exists, so the throw comes from the language value and not from a missing key.
  m_language = static_cast<LocaleType>(5);
  EXPECT_THROW(Localization::GetLocaleText("PLAIN"), std::out_of_range);
}

TEST_F(LocalizationTest, ScriptFillsPlayerAlwaysAndCatOnlyWithARoomOpen) {
  EXPECT_EQ(Localization::GetLocaleScript("HELLO"), "Hello Ari, #CAT# says hi");
  m_cat = "Mochi";
  EXPECT_EQ(Localization::GetLocaleScript("HELLO"), "Hello Ari, Mochi says hi");
  // With no name, the space before the tag goes too: "Hello #PLAYER#," becomes "Hello,".
  m_player.clear();
  EXPECT_EQ(Localization::GetLocaleScript("HELLO"), "Hello, Mochi says hi");
  EXPECT_EQ(Localization::GetLocaleScript("PLAIN"), "Plain");
  // A name that contains the tag is not filled again.
  m_player = "#PLAYER#x";
  EXPECT_EQ(Localization::GetLocaleScript("HELLO"), "Hello #PLAYER#x, Mochi says hi");
}

// Each name against every pair: the form a Korean reader expects after it.
TEST(FillNameTest, KoreanParticlePairsFollowTheSoundOfTheName) {
  struct Case {
    const char* name;
    const char* why;
    // 이/가 은/는 을/를 과/와 아/야 이나/나 이라/라 이랑/랑 으로/로 이에요/예요
    std::array<const char*, 10> forms;
  };
  const std::array<const char*, 10> consonant{"이", "은", "을", "과", "아", "이나", "이라", "이랑", "으로", "이에요"};
  const std::array<const char*, 10> vowel{"가", "는", "를", "와", "야", "나", "라", "랑", "로", "예요"};
  std::array<const char*, 10> rieul = consonant;
  // A final ㄹ takes every consonant form but one: at index 8, the pair 으로/로, it takes 로 as a vowel
  // does.
  rieul[8] = "로";
  // The sound comes from how the name is read aloud, not from its last character: 10 reads 십 and
  // ends in a consonant, Mike reads 마이크 and ends in a vowel. An emoji or space after the last
  // letter is passed over, and a name without a readable sound, such as a lone emoji or a stray
  // byte, takes the vowel forms.
  const Case cases[] = {
      {"나비", "vowel", vowel},         {"보리", "vowel", vowel},
      {"콩떡", "final ㄱ", consonant},  {"까망", "final ㅇ", consonant},
      {"별", "final ㄹ", rieul},        {"하늘", "final ㄹ", rieul},
      {"ㅋ", "lone consonant", consonant}, {"ㅏ", "lone vowel", vowel},
      {"2", "이", vowel},               {"7", "칠", rieul},
      {"13", "삼", consonant},          {"10", "십", consonant},
      {"0", "영", consonant},           {"2024", "사", vowel},
      {"Tom", "톰", consonant},         {"Leo", "레오", vowel},
      {"Bill", "빌", rieul},            {"Jack", "잭", consonant},
      {"Max", "맥스", vowel},           {"Mike", "마이크", vowel},
      {"R", "알", rieul},               {"DJ", "디제이", vowel},
      {"MN", "엠엔", consonant},        {"Ming", "밍", consonant},
      {"ケン", "켄", consonant},        {"はな", "하나", vowel},
      {"小花", "Han", vowel},           {"나비🐱", "emoji", vowel},
      {"😺", "emoji", vowel},           {"보리 ", "trailing space", vowel},
      {"\xff", "not UTF-8", vowel},
  };
  // Same order as the forms arrays, since p indexes both.
  const char* pairs[] = {"{이/가}", "{은/는}", "{을/를}", "{과/와}", "{아/야}",
                         "{이나/나}", "{이라/라}", "{이랑/랑}", "{으로/로}", "{이에요/예요}"};
  for (const Case& c : cases) {
    for (std::size_t p = 0; p < 10; ++p) {
      std::string text = std::string("#CAT#") + pairs[p] + " 왔어요";
      Localization::FillName(text, "#CAT#", c.name);
      EXPECT_EQ(text, std::string(c.name) + c.forms[p] + " 왔어요") << c.name << " (" << c.why << ") " << pairs[p];
    }
  }
}

TEST(FillNameTest, AnEmptyNameTakesItsSeparatorAndParticleAlong) {
  // An empty name takes the separator in front of its tag along, so ", #PLAYER#" vanishes whole
  // from the first text. In the last case the name ends in a brace; the sound comes from the 가
  // before it, a vowel, so the pair gives 가.
  const struct {
    const char* text;
    const char* name;
    const char* shown;
  } cases[] = {
      {"Guess what, #PLAYER#!", "", "Guess what!"},
      {"Guess what, #PLAYER#!", "Robin", "Guess what, Robin!"},
      {"Hello #PLAYER#\nThank you.", "", "Hello\nThank you."},
      {"있잖아 #PLAYER#{아/야}\n보고 싶었어.", "", "있잖아\n보고 싶었어."},
      {"있잖아 #PLAYER#{아/야}\n보고 싶었어.", "은별", "있잖아 은별아\n보고 싶었어."},
      {"#PLAYER#, #PLAYER#!", "", "!"},
      {"#CAT#{이/가} 와요. #CAT#{을/를} 봐요.", "나비", "나비가 와요. 나비를 봐요."},
      // An unknown pair is left for the content check to name; a name holding a tag is not refilled.
      {"#CAT#{이/야} 와요", "콩", "콩{이/야} 와요"},
      {"#CAT#{이/가}", "#CAT#{이/가}", "#CAT#{이/가}가"},
  };
  for (const auto& c : cases) {
    // Each text holds only one kind of tag, so finding #PLAYER# decides which tag to fill.
    const bool player = std::string_view(c.text).find("#PLAYER#") != std::string_view::npos;
    std::string text = c.text;
    Localization::FillName(text, player ? "#PLAYER#" : "#CAT#", c.name);
    EXPECT_EQ(text, c.shown) << c.text << " with \"" << c.name << "\"";
  }
}

TEST(LocalePreserveKeyTest, KeysAreReservePlusName) {
  EXPECT_EQ(LocalePreserveKeyExtension::ToKey(LocalePreserveKey::UPDATE_SHOP), "RESERVE/UPDATE_SHOP");
  EXPECT_EQ(LocalePreserveKeyExtension::ToKey(LocalePreserveKey::NONE), "RESERVE/NONE");
  // Ties the count constant to the last enumerator. Loops over the built-in keys run up to that
  // count, so a key added after the last one must raise it.
  EXPECT_EQ(static_cast<int>(LocalePreserveKey::PURCHASE_WAITING_WALLET_FULL), kLocalePreserveKeyCount - 1);
  // The slot-name keys sit at equipType + 9.
  EXPECT_EQ(static_cast<int>(LocalePreserveKey::FURNITURE_WALLPAPER), 1 + 9);
  EXPECT_EQ(static_cast<int>(LocalePreserveKey::FURNITURE_FEEDBOWL), 12 + 9);
  EXPECT_THROW(LocalePreserveKeyExtension::ToKey(static_cast<LocalePreserveKey>(kLocalePreserveKeyCount)), std::out_of_range);
}

}  // namespace
}  // namespace lm
