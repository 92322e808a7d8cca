#pragma once

// The twelve list tables: each a list of records read from "Data/<path>".

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/AchieveData.h"
#include "data/CatData.h"
#include "data/CatStateData.h"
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

#define LM_LIST_TABLE(Name, Record, Path)                       \
  struct Name : BaseTable<Record> {                       \
    static constexpr std::string_view path = Path;              \
    static constexpr std::string_view kTypeName = #Name;        \
  }

LM_LIST_TABLE(CatTable, CatData, "Cat");
LM_LIST_TABLE(LevelUpTable, LevelUpData, "LevelUp");
LM_LIST_TABLE(ItemTable, ItemData, "Item");
LM_LIST_TABLE(ProductTable, ProductData, "Shop");
LM_LIST_TABLE(JobTable, JobData, "Job");
LM_LIST_TABLE(CatStateTable, CatStateData, "CatState");
LM_LIST_TABLE(MemoTable, MemoData, "Memo");
LM_LIST_TABLE(EventTable, EventData, "Event");
LM_LIST_TABLE(MileageTable, MileageData, "Mileage");
LM_LIST_TABLE(AchieveTable, AchieveData, "Achieve");
LM_LIST_TABLE(NpcSpeakTable, NpcSpeakData, "NpcSpeak");
LM_LIST_TABLE(LocaleTable, LocaleData, "Locale");

#undef LM_LIST_TABLE

}  // namespace lm
