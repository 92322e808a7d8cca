#pragma once

// The list tables (each a list of records read from "Data/<path>") and the list of every table.

#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "data/AchieveData.h"
#include "data/CatData.h"
#include "data/CatStateData.h"
#include "data/CommonTable.h"
#include "data/EventData.h"
#include "data/FieldList.h"
#include "data/ItemData.h"
#include "data/JobData.h"
#include "data/LevelUpData.h"
#include "data/LocaleData.h"
#include "data/MemoData.h"
#include "data/MileageData.h"
#include "data/NpcSpeakData.h"
#include "data/ProductData.h"

namespace lm {

// A list table. `stockz` is absent until a file fills it; a file without the member leaves it
// absent, and the table holder refuses such a table.
template <class TData>
struct BaseTable {
  using Data = TData;
  std::optional<std::vector<TData>> stockz;
  static constexpr auto Fields() { return std::tuple{Field("stockz", &BaseTable::stockz)}; }
};

// Every table after the common table, in boot order, one line each:
//   X(table type, record type, file under Data/, ILoader accessor, name of a plain list of rows)
// The loader, the table holder, the content check, the in-memory test tables and the fuzz reader
// all expand it, so a new table is its record, its generator and one line here.
#define LM_FOR_EACH_LIST_TABLE(X)                                    \
  X(CatTable, CatData, "Cat", cat, cats)                             \
  X(LevelUpTable, LevelUpData, "LevelUp", levelUp, levelUps)         \
  X(ItemTable, ItemData, "Item", item, items)                        \
  X(ProductTable, ProductData, "Shop", product, products)            \
  X(JobTable, JobData, "Job", job, jobs)                             \
  X(CatStateTable, CatStateData, "CatState", catState, catStates)    \
  X(MemoTable, MemoData, "Memo", memoz, memos)                       \
  X(EventTable, EventData, "Event", eventz, events)                  \
  X(MileageTable, MileageData, "Mileage", mileagez, mileages)        \
  X(NpcSpeakTable, NpcSpeakData, "NpcSpeak", npcSpeakz, npcSpeaks)   \
  X(AchieveTable, AchieveData, "Achieve", achievez, achieves)        \
  X(LocaleTable, LocaleData, "Locale", localez, locales)

#define LM_LIST_TABLE(Name, Record, Path, accessor, rows) \
  struct Name : BaseTable<Record> {                        \
    static constexpr std::string_view path = Path;         \
    static constexpr std::string_view kTypeName = #Name;   \
  };
LM_FOR_EACH_LIST_TABLE(LM_LIST_TABLE)
#undef LM_LIST_TABLE

// Every table type in boot order, the common table first.
template <class... T>
struct TableList {
  // Calls fn(std::type_identity<T>{}) for each table in order.
  template <class Fn>
  static void ForEach(Fn&& fn) {
    (fn(std::type_identity<T>{}), ...);
  }
};
#define LM_TABLE_TYPE(Name, ...) , Name
using AllTables = TableList<CommonTable LM_FOR_EACH_LIST_TABLE(LM_TABLE_TYPE)>;
#undef LM_TABLE_TYPE

}  // namespace lm
