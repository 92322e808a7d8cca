// Loading, saving and clearing the account and the settings over the preference store,
// including damaged texts, which are kept aside before anything replaces them.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Global.h"
#include "data/ConstValue.h"
#include "data/JsonBind.h"
#include "engine/platform/PrefsStore.h"
#include "platform/ScopedEnv.h"
#include "state/AccountInfo.h"
#include "state/ConfigInfo.h"
#include "state/PrefsKey.h"
#include "state/StateTest.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

namespace lm::test {
namespace {

// Adds short access to the preference store to StateTest. The tests themselves swap that store and
// unload the records, so each one controls when a text is read again.
class PersistenceTest : public StateTest {
 protected:
  // Asks for the current store on each call, because several tests replace it with SetCurrent. A
  // reference held across such a swap would not name the new store.
  PrefsStore& store() { return PrefsStore::Current(); }
  // Lists the keys under which damaged texts of one record were kept; for the account these start
  // with "Account.damaged.".
  std::vector<std::string> Kept(const std::string& key) { return store().Keys(key + ".damaged."); }
};

TEST_F(PersistenceTest, FirstRunCreatesAndSavesANewAccount) {
  // Has to come before the first Global::account(), since that call already writes the new
  // account's text.
  EXPECT_FALSE(store().HasKey(PrefsKey::ACCOUNT));
  AccountInfo& a = Global::account();
  EXPECT_FALSE(a.inCreated);
  EXPECT_EQ(store().GetString(PrefsKey::ACCOUNT), AccountInfo().ToJson());
  EXPECT_EQ(&Global::account(), &a);
}

TEST_F(PersistenceTest, LoadsTheSavedTextOnce) {
  store().SetString(PrefsKey::ACCOUNT, R"({"inCreated":true,"hall":{"playerName":"Robin"}})");
  AccountInfo& a = AccountInfo::Util::Load();
  EXPECT_TRUE(a.inCreated);
  EXPECT_EQ(a.hall.playerName, "Robin");
  // The changed name reaches the store through Save, while the later Load returns the object in
  // memory and does not build another from the text.
  a.hall.playerName = "Ada";
  a.Save();
  EXPECT_EQ(store().GetString(PrefsKey::ACCOUNT), a.ToJson());
  EXPECT_EQ(&AccountInfo::Util::Load(), &a);
}

TEST_F(PersistenceTest, DamagedAccountIsKeptAsideThenClearedByTheCaller) {
  // The text is well-formed JSON; it fails because m_gold holds a string where an integer is
  // needed, and the log has to name that field.
  const std::string damaged = R"({"inCreated":true,"money":{"m_gold":"lots"}})";
  store().SetString(PrefsKey::ACCOUNT, damaged);
  LogProbe log;
  EXPECT_THROW(Global::account(), JsonError);
  // A load that throws leaves no half-read account in place, so the next access starts again from
  // the store.
  EXPECT_FALSE(AccountInfo::Util::IsLoaded());
  EXPECT_THROW(AccountInfo::Util::Load(), JsonError);  // tries again, keeps one copy
  const auto kept = Kept(PrefsKey::ACCOUNT);
  // Two failed loads of the same text leave one copy, so repeated attempts do not fill the store.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(store().GetString(kept[0]), damaged);
  EXPECT_TRUE(log.Contains(kept[0]));
  EXPECT_TRUE(log.Contains("m_gold"));
  // The key is "Account.damaged.YYYY-MM-DDTHH:MM:SSZ".
  EXPECT_EQ(kept[0].size(), std::string("Account.damaged.").size() + 20);
  // The 20 characters counted above are 10 for the date, one T, 8 for the time and this closing Z.
  EXPECT_EQ(kept[0].back(), 'Z');

  // Clear replaces the damaged text with a new account, which ends the throwing, and leaves the
  // kept copy untouched.
  AccountInfo::Util::Clear();
  EXPECT_FALSE(Global::account().inCreated);
  EXPECT_EQ(store().GetString(PrefsKey::ACCOUNT), AccountInfo().ToJson());
  EXPECT_EQ(store().GetString(kept[0]), damaged);

  store().SetString(PrefsKey::ACCOUNT, "{also broken");
  // Makes the next access read the store. With the account still loaded, Global::account() would
  // return it and the broken text would go unseen.
  AccountInfo::Util::Unload();
  EXPECT_THROW(Global::account(), JsonError);
  EXPECT_EQ(Kept(PrefsKey::ACCOUNT).size(), 2u);  // a second damaged text in the same second
}

TEST_F(PersistenceTest, SavingAnotherAccountReplacesTheProcessWideOne) {
  AccountInfo& before = Global::account();
  before.hall.playerName = "Old";
  AccountInfo incoming;
  incoming.hall.playerName = "Cloud";
  AccountInfo::Util::SaveAccount(incoming);
  EXPECT_EQ(Global::account().hall.playerName, "Cloud");
  // SaveAccount installs a copy, so later changes to the local object do not reach the
  // process-wide account.
  EXPECT_NE(&Global::account(), &incoming);
  EXPECT_EQ(before.hall.playerName, "Old");  // detached but alive
  // Clear has to reset both the loaded account and the stored text, so one check below reads
  // memory and the other parses the store.
  AccountInfo::Util::Clear();
  EXPECT_EQ(Global::account().hall.playerName, "");
  EXPECT_EQ(AccountInfo::FromJson(store().GetString(PrefsKey::ACCOUNT)).hall.playerName, "");
}

TEST_F(PersistenceTest, AccountSurvivesReopeningTheStoreFile) {
  TempDir dir;
  PrefsStore::SetCurrent(PrefsStore::OpenFile(dir.path() / PrefsStore::kFileName));
  AccountInfo& a = Global::account();
  // This value is above 2^53, where doubles of its size lie 128 apart, so a detour through double
  // would change it. The 12.25 below is exact in binary and can be compared for equality.
  a.createTick = 638999999999999999;
  a.house.catz.emplace_back().setHunger(12.25f);
  a.Save();
  // Without Unload the account in memory would answer the checks, and without a second OpenFile
  // the first store object could, even if nothing had reached the disk.
  AccountInfo::Util::Unload();
  PrefsStore::SetCurrent(PrefsStore::OpenFile(dir.path() / PrefsStore::kFileName));
  EXPECT_EQ(Global::account().createTick, 638999999999999999);
  EXPECT_EQ(Global::account().house.catz.at(0).hunger(), 12.25f);
}

TEST_F(PersistenceTest, UnusableStoreKeepsTheGameGoingInMemory) {
  TempDir dir;
  // A plain file stands where the store path needs a folder, so the store file cannot be created
  // there. The probe starts before OpenFile so that messages from opening count too.
  dir.Write("blocker", "a file where a folder should be");
  LogProbe log;
  PrefsStore::SetCurrent(PrefsStore::OpenFile(dir.path() / "blocker" / PrefsStore::kFileName));
  AccountInfo& a = Global::account();
  a.hall.playerName = "Kept";
  EXPECT_NO_THROW(a.Save());
  EXPECT_EQ(Global::account().hall.playerName, "Kept");
  EXPECT_FALSE(log.lines.empty());
}

TEST_F(PersistenceTest, NewSettingsTakeTheSystemLanguage) {
  // The columns run from the strongest variable to the weakest; nullptr means no value and "" an
  // empty one. An empty LANGUAGE is passed over, so ja_JP in LC_ALL beats ko_KR in LANG. In
  // "zh_TW:en" the first entry decides, even against LC_ALL. A bare "zh" names no region and gives
  // English, as do an unsupported language and no value at all.
  const struct {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    LocaleType expected;
  } cases[] = {
      {nullptr, nullptr, nullptr, "zh_CN.UTF-8", LocaleType::S_Chinese},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", LocaleType::English},
      {nullptr, nullptr, nullptr, "zh", LocaleType::English},
      {nullptr, nullptr, nullptr, "zh_HK", LocaleType::T_Chinese},
      {"", "ja_JP.UTF-8", nullptr, "ko_KR", LocaleType::Japanese},
      {nullptr, nullptr, "ko_KR.UTF-8", "ja_JP", LocaleType::Korean},
      {"zh_TW:en", "ko_KR", nullptr, nullptr, LocaleType::T_Chinese},
      {nullptr, nullptr, nullptr, nullptr, LocaleType::English},
  };
  // Keeps a null entry apart from an empty string; building a std::string from a null pointer
  // would be undefined.
  auto opt = [](const char* v) { return v ? std::optional<std::string>(v) : std::nullopt; };
  for (const auto& c : cases) {
    ScopedEnv env;
    // All four variables are set in each round, so the locale of the machine running the tests
    // cannot decide a case.
    env.Set("LANGUAGE", opt(c.language));
    env.Set("LC_ALL", opt(c.lcAll));
    env.Set("LC_MESSAGES", opt(c.lcMessages));
    env.Set("LANG", opt(c.lang));
    // A new store and Unload are both needed: otherwise the settings saved or loaded in the round
    // before would be returned and no language would be chosen.
    PrefsStore::SetCurrent(PrefsStore::InMemory());
    ConfigInfo::Util::Unload();
    const ConfigInfo& config = Global::config();
    EXPECT_EQ(config.localeType, c.expected) << (c.lang ? c.lang : "-");
    EXPECT_TRUE(config.useBgm);
    EXPECT_TRUE(config.useSfx);
    EXPECT_FALSE(config.skipTutorial);
    EXPECT_EQ(store().GetString(PrefsKey::CONFIG), config.ToJson());
  }
}

TEST_F(PersistenceTest, SavedSettingsLoadAndDamagedOnesFallBackToNewSettings) {
  store().SetString(PrefsKey::CONFIG, R"({"localeType":3,"useBgm":false})");
  EXPECT_EQ(Global::config().localeType, LocaleType::T_Chinese);
  EXPECT_FALSE(Global::config().useBgm);

  // Unlike a damaged account, damaged settings do not throw: the access itself keeps the text
  // aside, builds new settings and saves them.
  ConfigInfo::Util::Unload();
  store().SetString(PrefsKey::CONFIG, R"({"localeType":"Klingon"})");
  LogProbe log;
  const ConfigInfo& config = Global::config();
  EXPECT_TRUE(config.useBgm);
  EXPECT_EQ(store().GetString(PrefsKey::CONFIG), config.ToJson());
  const auto kept = Kept(PrefsKey::CONFIG);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(store().GetString(kept[0]), R"({"localeType":"Klingon"})");
  EXPECT_TRUE(log.Contains(kept[0]));
}

// A setting outside its defined values would stop every start: the text is kept aside, as a
// damaged account's is, and new settings replace it.
TEST_F(PersistenceTest, UndefinedSettingValuesAreKeptAsideAndReplacedByDefaults) {
  ScopedEnv env;
  env.Set("LANGUAGE", std::nullopt);
  env.Set("LC_ALL", std::nullopt);
  env.Set("LC_MESSAGES", std::nullopt);
  // Japanese differs from the English fallback, so finding it below proves that the new settings
  // asked the system for the language.
  env.Set("LANG", "ja_JP.UTF-8");
  for (const char* value : {"9", "99", "-1", "-2147483648", "\"Elvish\""}) {
    // The useBgm value is valid on its own. Expecting true below shows that one bad field discards
    // the whole text, not just that field.
    const std::string damaged = std::string(R"({"localeType":)") + value + R"(,"useBgm":false})";
    // Starting each value with an empty store keeps the count of kept copies at one.
    PrefsStore::SetCurrent(PrefsStore::InMemory());
    ConfigInfo::Util::Unload();
    store().SetString(PrefsKey::CONFIG, damaged);
    LogProbe log;
    const ConfigInfo& config = Global::config();
    EXPECT_EQ(config.localeType, LocaleType::Japanese) << value;
    EXPECT_TRUE(config.useBgm) << value;
    EXPECT_EQ(store().GetString(PrefsKey::CONFIG), config.ToJson()) << value;
    const auto kept = Kept(PrefsKey::CONFIG);
    ASSERT_EQ(kept.size(), 1u) << value;
    EXPECT_EQ(store().GetString(kept[0]), damaged);
    EXPECT_TRUE(log.Contains(kept[0])) << value;
    EXPECT_TRUE(log.Contains("localeType")) << value;
  }
}

// 200 KB of "[" once crashed every boot in the parser, before the text could be kept aside.
TEST_F(PersistenceTest, DeeplyNestedAccountIsKeptAsideLikeAnyDamagedOne) {
  // The brackets are never closed, so the text is broken in two ways. The message checked at the
  // end shows that the depth limit refused it, before the missing ends could.
  const std::string damaged = R"({"inCreated":true,"hall":)" + std::string(200'000, '[');
  store().SetString(PrefsKey::ACCOUNT, damaged);
  LogProbe log;
  EXPECT_THROW(Global::account(), JsonError);
  const auto kept = Kept(PrefsKey::ACCOUNT);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(store().GetString(kept[0]), damaged);
  EXPECT_TRUE(log.Contains("nested deeper than 64 levels"));
}

// A lone surrogate or stray bytes in a name cost the name's bad characters, never the account.
TEST_F(PersistenceTest, SavedNamesAreWellFormedUtf8) {
  // The UTF-8 form of U+FFFD, the replacement character.
  const std::string F = "\xEF\xBF\xBD";
  // The raw string leaves the escapes for the JSON reader: a low surrogate with no lead before it
  // and a high one with nothing after it. Each becomes one replacement character.
  store().SetString(PrefsKey::ACCOUNT, R"({"inCreated":true,"hall":{"playerName":"\udc00Ada\ud800"}})");
  AccountInfo& a = Global::account();
  EXPECT_TRUE(a.inCreated);
  EXPECT_EQ(a.hall.playerName, F + "Ada" + F);
  EXPECT_TRUE(Kept(PrefsKey::ACCOUNT).empty());

  // Four bytes that are not valid UTF-8: FF cannot occur, and ED B0 80 would encode a surrogate.
  // Each byte is replaced by itself, giving four characters. The C3 below is a lead byte with
  // nothing after it.
  a.hall.playerName = "Bo\xFF\xED\xB0\x80";
  a.house.catz.emplace_back().name = "\xC3";
  a.Save();
  AccountInfo::Util::Unload();
  EXPECT_EQ(Global::account().hall.playerName, "Bo" + F + F + F + F);
  EXPECT_EQ(Global::account().house.catz.at(0).name, F);
  EXPECT_EQ(store().GetString(PrefsKey::ACCOUNT), Global::account().ToJson());
}


// Names the entry fields would refuse can still arrive in a save from elsewhere: markup, control
// characters (NUL included), a right-to-left override and far more than 16 bytes. They are kept
// byte for byte through a save and a reload, and the saved text stays readable.
TEST_F(PersistenceTest, OddSavedNamesSurviveASaveAndAReloadExactly) {
  // The length 6 keeps the NUL and what follows it inside the string. The override literal is
  // split because "\xAEB" would be read as one hex escape. The last name has 4096 + 3 = 4099
  // bytes.
  const std::string names[] = {
      "<color=#00000000>Ada</color>",
      std::string("Mo\0chi", 6),
      "\x01\x07\t\n\r\x1B[31m\x7F",
      "\xE2\x80\xAE" "Bo\"\\/",
      std::string(4096, 'W') + "\xE6\x9E\x97",
  };
  for (const std::string& name : names) {
    AccountInfo& a = Global::account();
    a.hall.playerName = name;
    // From the second round on, the reloaded account still holds the cat of the round before,
    // which would make two cats and put the old name first.
    a.house.catz.clear();
    a.house.catz.emplace_back().name = name;
    a.Save();
    AccountInfo::Util::Unload();
    EXPECT_EQ(Global::account().hall.playerName, name) << name.size() << " bytes";
    ASSERT_EQ(Global::account().house.catz.size(), 1u);
    EXPECT_EQ(Global::account().house.catz[0].name, name);
    EXPECT_TRUE(Kept(PrefsKey::ACCOUNT).empty()) << "read back whole, never kept aside as damaged";
  }
}

}  // namespace
}  // namespace lm::test
