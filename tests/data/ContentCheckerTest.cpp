// The content checker on a small fixture set: the set passes; each breakage is reported once,
// naming table, record and field.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "data/ContentChecker.h"
#include "data/LocalePreserveKey.h"
#include "engine/platform/AssetFiles.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

namespace lm {
namespace {

// One locale record with non-empty text in all five languages. The id is pasted into the JSON
// unescaped, and the Locale breakages below match this exact field order and spacing, so a change
// here must be mirrored there.
std::string Texts(const std::string& id) {
  return R"({"id":")" + id + R"(","korean":"k","english":"e","japanese":"j","t_chinese":"t","s_chinese":"s"})";
}

// A minimal set of tables that satisfies every rule.
std::map<std::string, std::string> GoodTables() {
  // CAT_NAME must come first and HOBBY second: Replace edits the first match, so a case that swaps
  // "japanese":"j" lands in CAT_NAME, and the one that blanks the English text finds its row by
  // the HOBBY record that follows it.
  std::string locale = Texts("CAT_NAME") + "," + Texts("HOBBY") + "," + Texts("ITEM");
  locale += R"(,{"id":"PAIRS","korean":"#CAT#{이/가} 와요. #PLAYER#{으로/로}","english":"e","japanese":"j",)"
            R"("t_chinese":"t","s_chinese":"s"})";
  // Walks the key values from 0 up to the count, so a newly counted built-in key gets its text
  // without an edit to the fixture.
  for (int k = 0; k < kLocalePreserveKeyCount; ++k)
    locale += "," + Texts(LocalePreserveKeyExtension::ToKey(static_cast<LocalePreserveKey>(k)));
  std::string shop;
  // Nine different foods, s0 to s8, are just enough for the rule on non-furniture items: the
  // breakage that drops s8 leaves 8 and is reported. The peddler rows below reuse food0 to food4
  // and so add no new item.
  for (int i = 0; i < 9; ++i)
    shop += R"({"id":"s)" + std::to_string(i) + R"(","itemId":"food)" + std::to_string(i) + R"(","appearLv":1},)";
  // The equipment rows name four different rugs, the number the checker asks for; naming rug3
  // twice leaves 3 and is reported. No comma follows p9, as it closes the list.
  shop += R"({"id":"p1","itemId":"rug1","slotType":"PeddlerEquip"},{"id":"p2","itemId":"rug2","slotType":"PeddlerEquip"},
             {"id":"p3","itemId":"rug3","slotType":"PeddlerEquip"},{"id":"p4","itemId":"rug4","slotType":"PeddlerEquip"},
             {"id":"p5","itemId":"food0","slotType":"PeddlerFood"},{"id":"p6","itemId":"food1","slotType":"PeddlerHeal"},
             {"id":"p7","itemId":"food2","slotType":"PeddlerConsume"},{"id":"p8","itemId":"food3","slotType":"PeddlerConsume"},
             {"id":"p9","itemId":"food4","slotType":"PeddlerConsume"})";
  std::string items;
  // One feedback entry per item, because the rule compares the number of entries with the number
  // of cats and this set has one cat. Emptying food0's list gives "0 entries for 1 cats".
  const std::string fb = R"([{"score":50,"comment":"ITEM"}])";
  for (int i = 0; i < 9; ++i)
    items += R"({"id":"food)" + std::to_string(i) + R"(","type":"Food","itemName":"ITEM","feedbackz":)" + fb + "},";
  for (int i = 1; i <= 4; ++i)
    items += R"({"id":"rug)" + std::to_string(i) + R"(","type":"Furniture","equipType":"Rug","feedbackz":)" + fb + "},";
  items.pop_back();
  std::string states;
  // States 1 to 13 each get a record; removing id 5 is reported under its enumerator name, Idle.
  for (int t = 1; t <= 13; ++t) states += R"({"id":)" + std::to_string(t) + R"(,"prob":1},)";
  states.pop_back();
  // The keys are file names without extension, as CheckTables writes them. The tables lean on each
  // other: Cat_1 is a start cat, has level steps 1 and 2, and has an event that unlocks at level
  // 1. Renaming it in one table alone breaks the set.
  return {
      {"Common", R"({"houseRefreshSec":60,"shopRefreshSec":60,"startCatz":["Cat_1"],"startItemz":[{"id":"food1","amount":2}]})"},
      {"Cat", R"({"stockz":[{"id":"Cat_1","stringGroup":{"defaultName":"CAT_NAME","hobbyz":["HOBBY"]}}]})"},
      {"LevelUp", R"({"stockz":[{"groupId":"Cat_1","lv":1},{"groupId":"Cat_1","lv":2}]})"},
      {"Item", "{\"stockz\":[" + items + "]}"},
      {"Shop", "{\"stockz\":[" + shop + "]}"},
      {"Job", R"({"stockz":[{"id":1,"appearPower":2}]})"},
      {"CatState", "{\"stockz\":[" + states + "]}"},
      {"Memo", R"({"stockz":[{"id":1,"catGroupId":"Cat_1"}]})"},
      {"Event", R"({"stockz":[{"id":1,"catId":"Cat_1","unlockCatLv":1,"scriptz":[{"page":"HOBBY"}],"choisez":[{"title":"HOBBY","page":"HOBBY"}]}]})"},
      {"Mileage", R"({"stockz":[{"id":1,"mileage":10,"itemId":"rug1"}]})"},
      {"Achieve", R"({"stockz":[{"id":1,"desc":"HOBBY"},{"id":2,"needPrevIdz":[1],"desc":"HOBBY"}]})"},
      {"NpcSpeak", R"({"stockz":[]})"},
      {"Locale", "{\"stockz\":[" + locale + "]}"},
  };
}

// Takes the same path as real data, from files through the loader to the checker. The asset root
// is shared by the whole process, so it points at the temporary folder only during the load and is
// then put back for later tests.
std::vector<std::string> CheckTables(const std::map<std::string, std::string>& tables) {
  test::TempDir dir;
  for (const auto& [name, text] : tables) dir.Write("Data/" + name + ".json", text);
  const std::filesystem::path old = AssetFiles::Root();
  AssetFiles::SetRoot(dir.path());
  TableLoader loader;
  loader.LoadingAllTables();
  AssetFiles::SetRoot(old);
  return ContentChecker(loader).Check();
}

// Edits only the first match. The assertion catches a case whose text no longer occurs in the
// fixture; it leaves this helper only, so the caller still runs on with the unchanged table.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  const auto pos = text.find(from);
  ASSERT_NE(pos, std::string::npos) << from;
  text.replace(pos, from.size(), to);
}

TEST(ContentCheckerTest, FixtureSetPasses) {
  const auto violations = CheckTables(GoodTables());
  EXPECT_TRUE(violations.empty()) << ::testing::PrintToString(violations);
}

// Each language refuses only the scripts it never writes in; names of the tags and marks pass.
TEST(ContentCheckerTest, ForeignLettersAreFoundPerLanguage) {
  // An expected value of 0 means that no foreign letter is found; otherwise it is the letter
  // returned.
  struct Case {
    const char* text;
    LocaleType language;
    char32_t expected;
  };
  // "ケーキ・ー" holds two kana letters, ケ and キ, and the first one comes back. The Latin letters in
  // the tag #CAT# do not count against Japanese text.
  const Case cases[] = {
      {"#CAT#はミルクが好き。", LocaleType::Japanese, 0},
      {"#CAT#{이/가} ミルク", LocaleType::Japanese, U'이'},  // a pair would fill in Hangul
      {"모찌가 자요. 猫", LocaleType::Korean, U'猫'},
      {"모찌가 자요… “낮잠”", LocaleType::Korean, 0},
      {"麻糬在睡午覺。OK！", LocaleType::T_Chinese, 0},
      {"ケーキ・ー", LocaleType::S_Chinese, U'ケ'},
      {"蛋糕・ー", LocaleType::S_Chinese, 0},  // the middle dot and the long mark are punctuation
      {"Mochi naps 〜 zzz {0}", LocaleType::English, 0},
      {"\xe3\x81", LocaleType::English, 0},  // a cut-off sequence is no letter
  };
  for (const Case& c : cases) EXPECT_EQ(ContentChecker::ForeignLetter(c.text, c.language), c.expected) << c.text;
}

TEST(ContentCheckerTest, EachBreakageIsReported) {
  struct Case {
    const char* table;
    const char* from;
    const char* to;
    const char* expected;
  };
  // Each from text carries enough context to make its first match the intended place: the Item
  // case ends in food1's id, so it empties food0's list. In the cycle case achievement 1 starts to
  // need 2, which already needs 1. The unreadable Cat table has a number where the id must be a
  // string.
  const Case cases[] = {
      {"Cat", R"("hobbyz":["HOBBY"])", R"("hobbyz":[])", "CatTable Cat_1 stringGroup.hobbyz: empty"},
      {"Event", R"("unlockCatLv":1)", R"("unlockCatLv":2)", "CatTable Cat_1 id: no event with unlockCatLv <= 1"},
      {"LevelUp", R"("lv":2)", R"("lv":3)", "LevelUpTable Cat_1 lv: steps are not contiguous from level 1 (missing 2)"},
      {"Achieve", R"({"id":1,"desc")", R"({"id":1,"needPrevIdz":[2],"desc")", "AchieveTable 1 needPrevIdz: prerequisites form a cycle"},
      {"Achieve", R"("needPrevIdz":[1])", R"("needPrevIdz":[9])", "AchieveTable 2 needPrevIdz: unknown achievement 9"},
      {"Memo", R"("catGroupId":"Cat_1")", R"("catGroupId":"Cat_9")", "MemoTable 1 catGroupId: unknown cat \"Cat_9\""},
      {"Job", R"("appearPower":2)", R"("appearPower":0)", "JobTable - appearPower: total job weight is not positive"},
      {"CatState", R"({"id":5,"prob":1},)", "", "CatStateTable Idle id: no record for this state"},
      {"Item", R"("feedbackz":[{"score":50,"comment":"ITEM"}]},{"id":"food1")", R"("feedbackz":[]},{"id":"food1")",
       "ItemTable food0 feedbackz: 0 entries for 1 cats"},
      {"Shop", R"({"id":"s8","itemId":"food8","appearLv":1},)", "", "only 8 distinct non-furniture shop items"},
      {"Shop", R"("itemId":"rug4","slotType":"PeddlerEquip")", R"("itemId":"rug3","slotType":"PeddlerEquip")",
       "PeddlerEquip has 3 distinct items (need 4)"},
      {"Locale", R"("english":"e","japanese":"j","t_chinese":"t","s_chinese":"s"},{"id":"HOBBY")",
       R"("english":"","japanese":"j","t_chinese":"t","s_chinese":"s"},{"id":"HOBBY")",
       "CatTable Cat_1 stringGroup.defaultName: locale key \"CAT_NAME\" has no English text"},
      {"Locale", R"({"id":"RESERVE/UPDATE_SHOP")", R"({"id":"RESERVE/UPDATE_SHOPX")", "LocaleTable RESERVE/UPDATE_SHOP id: built-in key does not exist"},
      {"Common", R"("startCatz":["Cat_1"])", R"("startCatz":[])", "CatTable Cat_1 id: the first cat of the table is not a start cat"},
      {"Cat", R"("stockz":[)", R"("stockz":[{"id":5},)", "CatTable - -: the table cannot be read"},
      {"Locale", "#CAT#{이/가}", "#CAT#{이/야}", "LocaleTable PAIRS Korean: unknown or malformed particle pair \"{이/야}\""},
      {"Locale", "#PLAYER#{으로/로}", "#PLAYER#{으로/로", "LocaleTable PAIRS Korean: unknown or malformed particle pair \"{으로/로\""},
      {"Locale", "#CAT#{이/가} 와요", "#CAT#{이가} 와요", "LocaleTable PAIRS Korean: unknown or malformed particle pair \"{이가}\""},
      {"Locale", "#CAT#{이/가} 와요", "#CAT# 나비{이/가} 와요", "LocaleTable PAIRS Korean: particle pair \"{이/가}\" follows no name"},
      {"Locale", R"("japanese":"j")", R"("japanese":"おもち좋아")", "LocaleTable CAT_NAME Japanese: a letter of another script (U+C88B)"},
      {"Locale", R"("s_chinese":"s")", R"("s_chinese":"汤圆のんびり")", "LocaleTable CAT_NAME S_Chinese: a letter of another script (U+306E)"},
      {"Locale", R"("english":"e")", R"("english":"Mochi 猫")", "LocaleTable CAT_NAME English: a letter of another script (U+732B)"},
      {"Event", R"("choisez":[{"title":"HOBBY","page":"HOBBY"}])",
       R"("type":"Talk","choisez":[{"title":"HOBBY","page":"HOBBY","reward":9},{"title":"HOBBY","page":"HOBBY","reward":9}])",
       "EventTable 1 choisez.reward: 2 answers share the top reward 9"},
  };
  test::LogProbe quiet;
  for (const Case& c : cases) {
    // Starts from a fresh set so that edits do not pile up from case to case.
    auto tables = GoodTables();
    Replace(tables[c.table], c.from, c.to);
    const auto violations = CheckTables(tables);
    bool found = false;
    for (const std::string& v : violations) found |= v.find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << c.expected << "\n got: " << ::testing::PrintToString(violations);
  }
}

// Neither a table nested 200,000 levels deep nor a prerequisite chain of 100,000 achievements
// can exhaust the stack: the first is refused, the second walked to its cycle.
TEST(ContentCheckerTest, DeepTablesAndLongChainsAreChecked) {
  test::LogProbe log;
  auto tables = GoodTables();
  // The brackets are never closed. The reader stops at the depth limit before it reaches the end
  // of the text, so the log names the depth and not invalid JSON.
  tables["Cat"] = R"({"stockz":[{"id":"Cat_1","x":)" + std::string(200'000, '[');
  std::string chain;
  const int n = 100'000;
  // Achievement 1 needs 2, 2 needs 3 and so on, and 100,000 needs 1, which closes one ring through
  // all the records. The cycle is reported at achievement 1.
  for (int id = 1; id <= n; ++id)
    chain += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + R"(,"needPrevIdz":[)" +
             std::to_string(id == n ? 1 : id + 1) + R"(],"desc":"HOBBY"})";
  tables["Achieve"] = "{\"stockz\":[" + chain + "]}";
  const auto violations = CheckTables(tables);
  const auto has = [&](const std::string& line) {
    return std::find(violations.begin(), violations.end(), line) != violations.end();
  };
  EXPECT_TRUE(has("CatTable - -: the table cannot be read (see the log above)"));
  EXPECT_TRUE(has("AchieveTable 1 needPrevIdz: prerequisites form a cycle"));
  EXPECT_TRUE(log.Contains("nested deeper than 64 levels"));
}

}  // namespace
}  // namespace lm
