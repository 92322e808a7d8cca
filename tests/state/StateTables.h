#pragma once

// A small table set for the state tests, built in memory; every list is public so a test can
// add or change rows. StateTest installs it as Global::data() with a fresh in-memory store and
// no account or settings loaded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ILoader.h"

namespace lm::test {

class StateTables final : public ILoader {
 public:
  StateTables();

  const std::vector<CatData>& cat() const override { return cats; }
  const std::vector<LevelUpData>& levelUp() const override { return levelUps; }
  const std::vector<ItemData>& item() const override { return items; }
  const std::vector<ProductData>& product() const override { return products; }
  const std::vector<JobData>& job() const override { return jobs; }
  const std::vector<CatStateData>& catState() const override { return catStates; }
  const std::vector<MemoData>& memoz() const override { return memos; }
  const std::vector<EventData>& eventz() const override { return events; }
  const std::vector<MileageData>& mileagez() const override { return mileages; }
  const std::vector<AchieveData>& achievez() const override { return achieves; }
  const std::vector<NpcSpeakData>& npcSpeakz() const override { return npcSpeaks; }
  const std::vector<LocaleData>& localez() const override { return locales; }
  const CommonTable& commonTable() const override { return common; }

  ItemData& AddItem(const std::string& id, ItemType type, ItemUseType useType,
                    ItemEquipType equipType = ItemEquipType::None);

  std::vector<CatData> cats;
  std::vector<LevelUpData> levelUps;
  std::vector<ItemData> items;
  std::vector<ProductData> products;
  std::vector<JobData> jobs;
  std::vector<CatStateData> catStates;
  std::vector<MemoData> memos;
  std::vector<EventData> events;
  std::vector<MileageData> mileages;
  std::vector<AchieveData> achieves;
  std::vector<NpcSpeakData> npcSpeaks;
  std::vector<LocaleData> locales;
  CommonTable common;
};

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  StateTables tables;
};

}  // namespace lm::test
