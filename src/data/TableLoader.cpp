/*
 * Reads table files into typed objects and keeps them in a loader's storage, keyed by type.
 * Loading all tables walks the type list, and each read goes from path to text to JSON binding
 * before the result is stored. Loaders also register themselves in one shared list, whose last
 * entry is the running one.
 */
#include "data/TableLoader.h"

#include <vector>

#include "data/CommonTable.h"
#include "data/JsonBind.h"
#include "data/PathUtility.h"
#include "data/Tables.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/DevLog.h"

namespace lm {
namespace {

// Every loader alive, oldest first. A loader leaves it when destroyed, in whatever order, so the
// running loader is never one that is gone.
std::vector<TableLoader*>& Live() {
  static std::vector<TableLoader*> live;
  return live;
}

}  // namespace

TableLoader::TableLoader() { Live().push_back(this); }

TableLoader::~TableLoader() { std::erase(Live(), this); }

TableLoader* TableLoader::Current() { return Live().empty() ? nullptr : Live().back(); }

void TableLoader::StoreAny(std::type_index type, std::any obj, std::string_view typeName) {
  // emplace leaves an existing entry untouched, so a second store under the same type throws and
  // the first object stays.
  if (!m_rootStorage.emplace(type, std::move(obj)).second)
    throw std::runtime_error("Root storage already holds [" + std::string(typeName) + "]");
}

template <class T>
std::shared_ptr<T> TableLoader::ReadTable() {
  try {
    const std::string path = PathUtility::Bind({"Data", T::path});
    const std::optional<std::string> text = AssetFiles::ReadText(path);
    // Thrown inside the try so that a missing file is logged and returns null just like a parse
    // failure.
    if (!text) throw std::runtime_error("text resource " + path + " is missing");
    auto table = std::make_shared<T>();
    json::FromText(*text, *table);
    return table;
  } catch (const std::exception& e) {
    DevLog::Error("LoadTable : " + std::string(T::kTypeName));
    DevLog::Error(e.what());
    return nullptr;
  }
}

void TableLoader::LoadingAllTables() {
  AllTables::ForEach([this](auto table) { LoadingTable<typename decltype(table)::type>(); });
}

// The template body is visible only here, so other source files link against these explicit
// instantiations.
template std::shared_ptr<CommonTable> TableLoader::ReadTable<CommonTable>();
#define LM_READ_TABLE(Name, ...) template std::shared_ptr<Name> TableLoader::ReadTable<Name>();
LM_FOR_EACH_LIST_TABLE(LM_READ_TABLE)
#undef LM_READ_TABLE

}  // namespace lm
