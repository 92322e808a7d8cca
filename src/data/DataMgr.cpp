/*
 * Moves tables from a TableLoader into shared pointers held by the DataMgr, then serves references
 * into them. One table list, expanded by macros, generates both the loading steps and the
 * accessors, so the two stay matched. Init does the loading and checking; accessors only test that
 * a pointer is set.
 */
#include "data/DataMgr.h"

#include <stdexcept>
#include <string>

namespace lm {
namespace {

// The table of type T with its record list; a failed read or a missing list fails here.
template <class T>
std::shared_ptr<T> TakeList(const TableLoader& loader) {
  std::shared_ptr<T> table = loader.GetTable<T>();
  if (!table) throw std::runtime_error("DataMgr : table " + std::string(T::kTypeName) + " could not be read");
  // Checked at load time because List dereferences stockz without testing it again.
  if (!table->stockz) throw std::runtime_error("DataMgr : table " + std::string(T::kTypeName) + " has no stockz");
  return table;
}

[[noreturn]] void NotReady() { throw std::runtime_error("DataMgr : tables are not initialised"); }

}  // namespace

template <class T>
const std::vector<typename T::Data>& DataMgr::List(const std::shared_ptr<T>& table) {
  if (!table) NotReady();
  return *table->stockz;
}

// The accessor name doubles as the member suffix, so accessor `x` reads `m_x`.
#define LM_HOLDER_LIST(Name, Record, Path, accessor, rows) \
  const std::vector<Record>& DataMgr::accessor() const { return List(m_##accessor); }
LM_FOR_EACH_LIST_TABLE(LM_HOLDER_LIST)
#undef LM_HOLDER_LIST

const CommonTable& DataMgr::commonTable() const {
  if (!m_commonTable) NotReady();
  return *m_commonTable;
}

void DataMgr::Init() {
  const TableLoader* loader = TableLoader::Current();
  if (!loader) throw std::runtime_error("DataMgr : no loader is running");
  Init(*loader);
}

void DataMgr::Init(const TableLoader& loader) {
#define LM_TAKE_LIST(Name, Record, Path, accessor, rows) m_##accessor = TakeList<Name>(loader);
  // CommonTable is taken separately below, with only a null check, because it is served whole
  // rather than through stockz.
  LM_FOR_EACH_LIST_TABLE(LM_TAKE_LIST)
#undef LM_TAKE_LIST
  m_commonTable = loader.GetTable<CommonTable>();
  if (!m_commonTable) throw std::runtime_error("DataMgr : table CommonTable could not be read");
}

}  // namespace lm
