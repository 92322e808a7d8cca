#pragma once

#include <memory>

#include "data/ILoader.h"
#include "data/TableLoader.h"

namespace lm {

// The table holder: takes the tables that the loader has read, once, and shares them read-only
// for the rest of the run. The lists are the very lists read from the files (no copy).
// The accessors throw until Init has succeeded.
class DataMgr : public ILoader {
 public:
  // Takes every table from the running loader. Throws if a table is not stored, could not be
  // read, or has no record list.
  void Init();
  void Init(const TableLoader& loader);

#define LM_HOLDER_LIST(Name, Record, Path, accessor, rows) const std::vector<Record>& accessor() const override;
  LM_FOR_EACH_LIST_TABLE(LM_HOLDER_LIST)
#undef LM_HOLDER_LIST
  const CommonTable& commonTable() const override;

 private:
  // The record list of a taken table; throws before Init.
  template <class T>
  static const std::vector<typename T::Data>& List(const std::shared_ptr<T>& table);

#define LM_HOLDER_TABLE(Name, Record, Path, accessor, rows) std::shared_ptr<Name> m_##accessor;
  LM_FOR_EACH_LIST_TABLE(LM_HOLDER_TABLE)
#undef LM_HOLDER_TABLE
  std::shared_ptr<CommonTable> m_commonTable;
};

}  // namespace lm
