#pragma once

// A small table set for the rule tests, built in memory. Every list is public so that a test can
// change a row before it sets up the account.
//
// Cats (table order = index): Cat_1, Cat_2, Cat_4, Cat_5. Cat_1 and Cat_2 are start cats.
// Items: four foods, a toy, a heal, a rename ticket, gold and gem pouches, a misc item, one
// furniture piece per room slot (Fur_1 … Fur_12) and a second wallpaper (Wall_2).

#include <string>
#include <vector>

#include "data/ILoader.h"

namespace lm::test {

class FixtureTables final : public ILoader {
 public:
  FixtureTables();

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

  ItemData& Item(const std::string& id);
  CatData& Cat(const std::string& id);
  // Sets the score of item `itemId` for the cat at `catIndex`.
  void SetScore(const std::string& itemId, int catIndex, int score);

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

}  // namespace lm::test
