// The table reader: matching rules, value forms, defaults and failures cost one table only.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "data/CommonTable.h"
#include "data/DataMgr.h"
#include "data/Tables.h"
#include "data/TableLoader.h"
#include "engine/platform/AssetFiles.h"
#include "support/LogProbe.h"
#include "support/ShippedAssets.h"
#include "support/TempDir.h"

namespace lm {
namespace {

// Each test starts with an empty asset root of its own, so the tables it writes are the only ones
// the loader can find. The probe collects the lines logged meanwhile.
class TableReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_oldRoot = AssetFiles::Root();
    AssetFiles::SetRoot(m_dir.path());
  }
  void TearDown() override { AssetFiles::SetRoot(m_oldRoot); }
  // The name is the file's and not the type's: ProductTable, for one, reads Shop.json.
  void Table(std::string_view name, std::string_view text) { m_dir.Write("Data/" + std::string(name) + ".json", text); }

  test::TempDir m_dir;
  test::LogProbe m_log;
  std::filesystem::path m_oldRoot;
};

TEST_F(TableReaderTest, EnumerationsReadByNameOrNumberAndMembersMatchIgnoringCase) {
  // The number 3 means Furniture in type and Rug in equipType. The second row's keys differ from
  // the member names only in case, and its unknown member is skipped without a log line. In the
  // third row the exact spelling id wins, although Id comes later.
  Table("Item", R"({"stockz": [
      {"id": "a", "type": "Furniture", "equipType": "Rug", "feedbackz": [{"score": 7, "comment": "k"}]},
      {"ID": "b", "Type": 3, "equiptype": 3, "unknownMember": {"x": [1, 2]}},
      {"id": "exact", "Id": "lower-priority"}]})");
  auto table = TableLoader::ReadTable<ItemTable>();
  ASSERT_TRUE(table && table->stockz);
  const auto& rows = *table->stockz;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].type, ItemType::Furniture);
  EXPECT_EQ(rows[1].type, rows[0].type);
  EXPECT_EQ(rows[1].equipType, ItemEquipType::Rug);
  EXPECT_EQ(rows[1].id, "b");
  EXPECT_EQ(rows[2].id, "exact");
  EXPECT_EQ(rows[0].feedbackz.at(0).score, 7);
  EXPECT_TRUE(rows[1].feedbackz.empty());
  EXPECT_TRUE(m_log.lines.empty());
}

// Each bad file makes its whole table unreadable and logs the table type's name, not the file's.
TEST_F(TableReaderTest, BadFilesYieldNothingAndNameTheTableType) {
  struct Case {
    std::string text;
    std::string failurePart;
  };
  const std::string deep(200'000, '[');
  // The failure text gives the path to the bad value, such as stockz[0].slotType. Numbers without
  // an enumerator are refused, down to the smallest 32-bit integer, and a trailing comma is
  // invalid JSON.
  const Case cases[] = {
      {R"({"stockz": [{"id": "a", "slotType": "Furnitur"}]})", "stockz[0].slotType: unknown enumerator \"Furnitur\""},
      {R"({"stockz": [{"id": "a", "slotType": 9}]})", "stockz[0].slotType: enumerator 9 is not defined"},
      {R"({"stockz": [{"id": "a", "slotType": 99}]})", "enumerator 99 is not defined"},
      {R"({"stockz": [{"id": "a", "slotType": -1}]})", "enumerator -1 is not defined"},
      {R"({"stockz": [{"id": "a", "slotType": -2147483648}]})", "enumerator -2147483648 is not defined"},
      {R"({"stockz": [{"id": "a", "extra": )" + deep, "nested deeper than 64 levels"},
      {deep, "nested deeper than 64 levels"},
      {R"({"stockz": [{"id": "a", "itemStock": "ten"}]})", "stockz[0].itemStock: expected a 32-bit integer"},
      {R"({"stockz": [{"id": 5}]})", "expected a string"},
      {R"({"stockz": {"id": "a"}})", "expected an array"},
      {R"({"stockz": [{"id": "a",}]})", "invalid JSON"},
      {R"([1, 2])", "expected an object"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, since the assertion below counts exactly two lines: the table type,
    // then the reason.
    m_log.lines.clear();
    Table("Shop", c.text);
    EXPECT_EQ(TableLoader::ReadTable<ProductTable>(), nullptr) << c.text;
    ASSERT_EQ(m_log.lines.size(), 2u) << c.text;
    EXPECT_EQ(m_log.lines[0], "LoadTable : ProductTable");
    EXPECT_NE(m_log.lines[1].find(c.failurePart), std::string::npos) << m_log.lines[1];
  }
}

// The running loader is the newest one alive, whatever order loaders go in.
TEST_F(TableReaderTest, CurrentLoaderIsNeverADestroyedOne) {
  // Another loader may already be alive, so the end state is compared with what was current before
  // and not with null.
  const TableLoader* before = TableLoader::Current();
  auto older = std::make_unique<TableLoader>();
  auto newer = std::make_unique<TableLoader>();
  EXPECT_EQ(TableLoader::Current(), newer.get());
  older.reset();
  EXPECT_EQ(TableLoader::Current(), newer.get());
  // When newer goes, older is already dead, so the current loader must fall back past it to the
  // earlier one.
  newer.reset();
  EXPECT_EQ(TableLoader::Current(), before);
  {
    TableLoader a;
    {
      TableLoader b;
      EXPECT_EQ(TableLoader::Current(), &b);
    }
    EXPECT_EQ(TableLoader::Current(), &a);
  }
  EXPECT_EQ(TableLoader::Current(), before);
}

TEST_F(TableReaderTest, MissingFileCostsThatTableOnly) {
  // Job is the only file, so the Cat table loads as null without a throw. The gap surfaces later,
  // when DataMgr::Init throws, and cat() still throws after that failed Init.
  Table("Job", R"({"stockz": [{"id": 1, "appearPower": 3}]})");
  TableLoader loader;
  loader.LoadingAllTables();
  EXPECT_EQ(loader.GetTable<CatTable>(), nullptr);
  ASSERT_NE(loader.GetTable<JobTable>(), nullptr);
  EXPECT_EQ(loader.GetTable<JobTable>()->stockz->at(0).appearPower, 3);
  EXPECT_TRUE(m_log.Contains("LoadTable : CatTable"));
  DataMgr data;
  EXPECT_THROW(data.Init(loader), std::runtime_error);
  EXPECT_THROW(data.cat(), std::runtime_error);
}

TEST_F(TableReaderTest, CommonTableNestedRecordsExistWhenMissing) {
  // catGod is given in part and butler not at all; both can still be read, with zeros and empty
  // lists where the JSON says nothing.
  Table("Common", R"({"shopRefreshSec": 60, "enableHungerRateAtFood": 0.8, "catGod": {"disappearMin": 5}})");
  auto common = TableLoader::ReadTable<CommonTable>();
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(common->shopRefreshSec, 60);
  EXPECT_FLOAT_EQ(common->enableHungerRateAtFood, 0.8f);
  EXPECT_EQ(common->butler.speakRefreshMin, 0);
  EXPECT_EQ(common->catGod.disappearMin, 5);
  EXPECT_EQ(common->catGod.appearMin.max, 0);
  EXPECT_TRUE(common->startItemz.empty());
  EXPECT_TRUE(common->peddler.appearMinz.empty());
}

TEST_F(TableReaderTest, EmptyAndMissingRecordLists) {
  // An empty list and no list are told apart: stockz holds an empty vector for the first and no
  // value for the second, so callers must test stockz before they use it.
  Table("Cat", R"({"stockz": []})");
  Table("Memo", R"({"note": "no list here"})");
  auto cats = TableLoader::ReadTable<CatTable>();
  ASSERT_TRUE(cats && cats->stockz);
  EXPECT_TRUE(cats->stockz->empty());
  auto memos = TableLoader::ReadTable<MemoTable>();
  ASSERT_NE(memos, nullptr);
  EXPECT_FALSE(memos->stockz.has_value());
}

TEST_F(TableReaderTest, RootStorageRules) {
  TableLoader loader;
  // The inner catch checks the message and throws again, so that the outer macro can still check
  // the type.
  EXPECT_THROW(
      {
        try {
          loader.GetTable<CatTable>();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "Table [CatTable] is not exist");
          throw;
        }
      },
      std::runtime_error);
  // No Cat.json exists here, so this load finds no table, yet it counts as one: a second load of
  // the same type throws.
  loader.LoadingTable<CatTable>();
  EXPECT_THROW(loader.LoadingTable<CatTable>(), std::runtime_error);
  EXPECT_EQ(TableLoader::Current(), &loader);
}

// The list of tables and the shipped table files name the same tables, and the shipped tables
// fill the holder.
TEST(TableList, EveryShippedTableFileHasItsTableAndEveryTableIsHeld) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(test::ShippedAssets() / "Data"))
    if (entry.path().extension() == ".json") files.insert(entry.path().stem().string());
  std::set<std::string> listed;
  // ForEach passes a tag whose type member is the table class, and path is the file name without
  // extension. Comparing the two sets finds both a file with no table and a table with no file.
  AllTables::ForEach([&](auto table) { listed.insert(std::string(decltype(table)::type::path)); });
  EXPECT_EQ(files, listed);

  const std::filesystem::path oldRoot = AssetFiles::Root();
  AssetFiles::SetRoot(test::ShippedAssets());
  TableLoader loader;
  loader.LoadingAllTables();
  AssetFiles::SetRoot(oldRoot);
  DataMgr data;
  ASSERT_NO_THROW(data.Init(loader));
#define LM_EXPECT_ROWS(Name, Record, Path, accessor, rows) EXPECT_FALSE(data.accessor().empty()) << #Name;
  LM_FOR_EACH_LIST_TABLE(LM_EXPECT_ROWS)
#undef LM_EXPECT_ROWS
}

}  // namespace
}  // namespace lm
