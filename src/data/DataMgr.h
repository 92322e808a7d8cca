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

  const std::vector<CatData>& cat() const override;
  const std::vector<LevelUpData>& levelUp() const override;
  const std::vector<ItemData>& item() const override;
  const std::vector<ProductData>& product() const override;
  const std::vector<JobData>& job() const override;
  const std::vector<CatStateData>& catState() const override;
  const std::vector<MemoData>& memoz() const override;
  const std::vector<EventData>& eventz() const override;
  const std::vector<MileageData>& mileagez() const override;
  const std::vector<AchieveData>& achievez() const override;
  const std::vector<NpcSpeakData>& npcSpeakz() const override;
  const std::vector<LocaleData>& localez() const override;
  const CommonTable& commonTable() const override;

 private:
  // The record list of a taken table; throws before Init.
  template <class T>
  static const std::vector<typename T::Data>& List(const std::shared_ptr<T>& table);

  std::shared_ptr<CatTable> m_cat;
  std::shared_ptr<LevelUpTable> m_levelUp;
  std::shared_ptr<ItemTable> m_item;
  std::shared_ptr<ProductTable> m_product;
  std::shared_ptr<JobTable> m_job;
  std::shared_ptr<CatStateTable> m_catState;
  std::shared_ptr<MemoTable> m_memoz;
  std::shared_ptr<EventTable> m_eventz;
  std::shared_ptr<MileageTable> m_mileagez;
  std::shared_ptr<AchieveTable> m_achievez;
  std::shared_ptr<NpcSpeakTable> m_npcSpeakz;
  std::shared_ptr<LocaleTable> m_localez;
  std::shared_ptr<CommonTable> m_commonTable;
};

}  // namespace lm
