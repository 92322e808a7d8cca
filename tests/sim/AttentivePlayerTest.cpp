// The simulated attentive player's furnishing: a favourite that went to the wrong room is traded.

#include <gtest/gtest.h>

#include <string>

#include "core/Global.h"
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

}  // namespace
}  // namespace lm::test
