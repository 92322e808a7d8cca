/*
 * Takes shared ownership of the tables a TableLoader has read and hands their record lists out by
 * reference. Init has to run before the accessors; each one goes through a null check and throws
 * while its table has not been taken. Failures surface as runtime_error carrying the table's type
 * name.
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
  // The pointer is tested before stockz is looked at, so a failed read and a missing list give
  // different messages. A list that exists but holds no records passes.
  if (!table) throw std::runtime_error("DataMgr : table " + std::string(T::kTypeName) + " could not be read");
  if (!table->stockz) throw std::runtime_error("DataMgr : table " + std::string(T::kTypeName) + " has no stockz");
  return table;
}

[[noreturn]] void NotReady() { throw std::runtime_error("DataMgr : tables are not initialised"); }

}  // namespace

template <class T>
const std::vector<typename T::Data>& DataMgr::List(const std::shared_ptr<T>& table) {
  if (!table) NotReady();
  // The reference stays good while the table is alive; another Init swaps the shared pointers, and
  // the old table lives on only if someone else holds it.
  return *table->stockz;
}

const std::vector<CatData>& DataMgr::cat() const { return List(m_cat); }
const std::vector<LevelUpData>& DataMgr::levelUp() const { return List(m_levelUp); }
const std::vector<ItemData>& DataMgr::item() const { return List(m_item); }
const std::vector<ProductData>& DataMgr::product() const { return List(m_product); }
const std::vector<JobData>& DataMgr::job() const { return List(m_job); }
const std::vector<CatStateData>& DataMgr::catState() const { return List(m_catState); }
const std::vector<MemoData>& DataMgr::memoz() const { return List(m_memoz); }
const std::vector<EventData>& DataMgr::eventz() const { return List(m_eventz); }
const std::vector<MileageData>& DataMgr::mileagez() const { return List(m_mileagez); }
const std::vector<AchieveData>& DataMgr::achievez() const { return List(m_achievez); }
const std::vector<NpcSpeakData>& DataMgr::npcSpeakz() const { return List(m_npcSpeakz); }
const std::vector<LocaleData>& DataMgr::localez() const { return List(m_localez); }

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
  m_cat = TakeList<CatTable>(loader);
  m_levelUp = TakeList<LevelUpTable>(loader);
  m_item = TakeList<ItemTable>(loader);
  m_product = TakeList<ProductTable>(loader);
  m_job = TakeList<JobTable>(loader);
  m_catState = TakeList<CatStateTable>(loader);
  m_memoz = TakeList<MemoTable>(loader);
  m_eventz = TakeList<EventTable>(loader);
  m_mileagez = TakeList<MileageTable>(loader);
  m_achievez = TakeList<AchieveTable>(loader);
  m_npcSpeakz = TakeList<NpcSpeakTable>(loader);
  m_localez = TakeList<LocaleTable>(loader);
  // This table bypasses TakeList, which insists on a stockz list, because callers get the whole
  // object from commonTable().
  m_commonTable = loader.GetTable<CommonTable>();
  if (!m_commonTable) throw std::runtime_error("DataMgr : table CommonTable could not be read");
}

}  // namespace lm
