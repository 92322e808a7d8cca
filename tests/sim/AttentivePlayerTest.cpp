// The simulated attentive player's furnishing: a favourite that went to the wrong room is traded,
// and a grown house collects a piece it has no room for only with money to spare.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Global.h"
#include "data/ConstValue.h"
#include "data/LoadableDataExtension.h"
#include "rules/RulesSession.h"
#include "sim/AttentivePlayer.h"
#include "state/AccountInfo.h"
#include "support/ShippedAssets.h"

namespace lm::test {
namespace {

// The piece of `equip` that `catIndex` scores 100.
std::string FavouriteOf(const DataMgr& data, ItemEquipType equip, std::size_t catIndex) {
  // Rows are tried in table order, so the first piece scoring 100 wins. feedbackz is indexed by
  // the cat's place in the cat table, and at() throws when a row has no entry for that cat.
  for (const ItemData& item : data.item())
    if (item.type == ItemType::Furniture && item.equipType == equip && item.feedbackz.at(catIndex).score == 100)
      return item.id;
  // An empty id means that no piece scores 100 for this cat, which the test asserts against before
  // using the result.
  return {};
}

TEST(AttentivePlayerTest, TwoRoomsHoldingEachOthersFavouriteTradeThem) {
  RulesSession session(ShippedAssets(), 1, LocalDateTime{2026, 3, 1, 8, 0, 0});
  const DataMgr& data = session.data();
  const std::string first = data.cat()[0].id;
  const std::string second = data.cat()[1].id;
  const std::string ofFirst = FavouriteOf(data, ItemEquipType::Catbed, 0);
  const std::string ofSecond = FavouriteOf(data, ItemEquipType::Catbed, 1);
  ASSERT_FALSE(ofFirst.empty());
  ASSERT_FALSE(ofSecond.empty());
  // With one bed as the favourite of both cats there would be nothing to trade.
  ASSERT_NE(ofFirst, ofSecond);
  session.model().GainItem(ofFirst, 1);
  session.model().GainItem(ofSecond, 1);
  // Each cat starts with the other's bed, so both rooms are filled and neither favourite is free
  // to place without a swap.
  session.model().EquipItem(first, ofSecond);
  session.model().EquipItem(second, ofFirst);

  AttentivePlayer player(session.model());
  player.PlayRound();
  // The array from GetEquipz begins at the equip type with value 1, so a type's index is its value
  // less one.
  const auto kind = static_cast<std::size_t>(ItemEquipType::Catbed) - 1;
  const ItemSlotInfo* inFirst = Global::account().inven.GetEquipz(first)[kind];
  const ItemSlotInfo* inSecond = Global::account().inven.GetEquipz(second)[kind];
  ASSERT_NE(inFirst, nullptr);
  ASSERT_NE(inSecond, nullptr);
  EXPECT_EQ(inFirst->id, ofFirst);
  EXPECT_EQ(inSecond->id, ofSecond);
}

// A bed that the cat at `catIndex` scores 100 and no earlier cat took ("" for none).
std::string FreeFavouriteBed(const DataMgr& data, std::size_t catIndex, const std::vector<std::string>& taken) {
  for (const ItemData& item : data.item())
    if (item.type == ItemType::Furniture && item.equipType == ItemEquipType::Catbed &&
        item.feedbackz.at(catIndex).score == 100 && std::find(taken.begin(), taken.end(), item.id) == taken.end())
      return item.id;
  return {};
}

// Every cat lives at the top level on a bed it scores 100, the rooms stand at `grade` stars, and
// the shop shows one set bed (18,000 gold + 95 gems) and nothing else; the wallet holds plenty of
// gold and `gems`.
void GrowTheHouse(RulesSession& session, int grade, long long gems) {
  AccountInfo& account = Global::account();
  std::vector<std::string> beds;
  for (std::size_t i = 0; i < account.house.catz.size(); ++i) {
    CatInfo& cat = account.house.catz[i];
    cat.level = 8;
    beds.push_back(FreeFavouriteBed(session.data(), i, beds));
    ASSERT_FALSE(beds.back().empty()) << cat.id;
    session.model().GainItem(beds.back(), 1);
    session.model().EquipItem(cat.id, beds.back());
  }
  for (CatInfo& cat : account.house.catz) cat.roomGrade = grade;
  account.money.setGold(ConstValue::MONEY_JAMMER + 1'000'000);
  account.money.setGem(ConstValue::MONEY_JAMMER + gems);
  account.money.setHeart(1'000);
  ProductInfo bed;
  bed.id = "shop_catbed_quilt";
  bed.RefreshData();
  account.shop.productz = {bed};
  account.lobby.isPedderOpened = false;
}

TEST(AttentivePlayerTest, AGrownHouseCollectsAPieceItDoesNotNeedOnlyWithMoneyToSpare) {
  const struct {
    int grade;
    long long gems;
    bool bought;
  } cases[] = {
      {ConstValue::GRADE_STAR_COUNT, 1'000, true},
      {ConstValue::GRADE_STAR_COUNT - 1, 1'000, false},  // a room still short of five stars
      {ConstValue::GRADE_STAR_COUNT, 95 + 40, false},    // the gems left would fall below the cushion
  };
  for (const auto& c : cases) {
    RulesSession session(ShippedAssets(), 1, LocalDateTime{2026, 3, 1, 8, 0, 0});
    GrowTheHouse(session, c.grade, c.gems);
    AttentivePlayer player(session.model());
    player.PlayRound();
    const ItemSlotInfo* slot = LoadableDataExtension::First(Global::account().inven.itemz, std::string("catbed_quilt"));
    EXPECT_EQ(slot != nullptr && slot->amount > 0, c.bought) << "grade " << c.grade << ", gems " << c.gems;
    EXPECT_EQ(player.spent().gems, c.bought ? 95 : 0) << "grade " << c.grade << ", gems " << c.gems;
  }
}

}  // namespace
}  // namespace lm::test
