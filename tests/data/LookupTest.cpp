// Keyed and grouped lookups, path joining, derived record properties and constants.

#include <gtest/gtest.h>

#include <list>
#include <numeric>

#include "data/CatStateData.h"
#include "data/ConstValue.h"
#include "data/EventData.h"
#include "data/ItemData.h"
#include "data/LevelUpData.h"
#include "data/LoadableDataExtension.h"
#include "data/PathUtility.h"

namespace lm {
namespace {

TEST(LookupTest, FirstAndFirstIndexTakeTheEarliestExactMatch) {
  std::vector<ItemData> items(4);
  // Two records share "tuna" and two differ only in case, so the checks can tell an earliest match
  // from a later one and an exact match from a loose one.
  items[0].id = "milk";
  items[1].id = "tuna";
  items[2].id = "Milk";
  items[3].id = "tuna";
  items[3].useValue = 99;
  // The result points into the container itself, not at a copy, so it is good only as long as the
  // element stays in place.
  EXPECT_EQ(LoadableDataExtension::First(items, std::string("tuna")), &items[1]);
  EXPECT_EQ(LoadableDataExtension::FirstIndex(items, std::string("tuna")), 1);
  EXPECT_EQ(LoadableDataExtension::FirstIndex(items, std::string("Milk")), 2);
  EXPECT_EQ(LoadableDataExtension::First(items, std::string("MILK")), nullptr);
  // No match is -1 for an index and nullptr for a pointer; an empty container gives the same
  // answers.
  EXPECT_EQ(LoadableDataExtension::FirstIndex(items, std::string("none")), -1);

  const std::vector<ItemData> empty;
  EXPECT_EQ(LoadableDataExtension::First(empty, std::string("milk")), nullptr);
  EXPECT_EQ(LoadableDataExtension::FirstIndex(empty, std::string("milk")), -1);

  // Growable lists and integer or enumeration keys work the same way.
  std::list<EventData> events(2);
  events.back().id = 7;
  EXPECT_EQ(LoadableDataExtension::First(events, 7), &events.back());
  std::vector<CatStateData> states(1);
  states[0].id = CatStateType::Sleep;
  EXPECT_EQ(LoadableDataExtension::FirstIndex(states, CatStateType::Sleep), 0);
}

TEST(LookupTest, WhereCollectsTheGroupInOrder) {
  std::vector<LevelUpData> steps(4);
  steps[0].groupId = "Cat_1";
  steps[1].groupId = "Cat_2";
  steps[2].groupId = "Cat_1";
  steps[2].lv = 2;
  steps[3].groupId = "cat_1";
  // The result holds pointers to the matching elements of steps in their original order: here
  // positions 0 and 2, while "cat_1" is left out because case counts.
  auto group = LoadableDataExtension::Where(steps, std::string("Cat_1"));
  ASSERT_EQ(group.size(), 2u);
  EXPECT_EQ(group[0], &steps[0]);
  EXPECT_EQ(group[1]->lv, 2);
  // An unknown group is an empty result, not an error.
  EXPECT_TRUE(LoadableDataExtension::Where(steps, std::string("Cat_9")).empty());
}

TEST(LookupTest, PathBindJoinsAndDropsEmptyPieces) {
  EXPECT_EQ(PathUtility::Bind({"Data", "Cat"}), "Data/Cat");
  // Slashes at the ends of pieces do not double up in the joined path.
  EXPECT_EQ(PathUtility::Bind({"Locale/", "/Font"}), "Locale/Font");
  EXPECT_EQ(PathUtility::Bind({"", "/"}), "");
  EXPECT_EQ(PathUtility::Bind({}), "");
  // Pieces are also split inside, at slashes and at line breaks, and the empty parts are dropped:
  // "a//b\nc" gives a, b and c, then "d/" adds d.
  EXPECT_EQ(PathUtility::Bind({"a//b\nc", "d/"}), "a/b/c/d");
}

TEST(LookupTest, DerivedProperties) {
  struct Case {
    CatStateType type;
    bool normal;
  };
  // The last case is a number without a normal state behind it and must answer false, as None and
  // Walk do.
  for (const Case c : {Case{CatStateType::None, false}, Case{CatStateType::Walk, false}, Case{CatStateType::Idle, true},
                       Case{CatStateType::Special2, true}, Case{static_cast<CatStateType>(14), false}}) {
    CatStateData s;
    s.id = c.type;
    EXPECT_EQ(s.isNormalState(), c.normal) << static_cast<int>(c.type);
  }
  ItemData furniture;
  furniture.type = ItemType::Furniture;
  // Furniture can be equipped but neither stacked nor used; miscellaneous items below can only be
  // stacked.
  EXPECT_FALSE(furniture.isStackable());
  EXPECT_FALSE(furniture.isUsable());
  EXPECT_TRUE(furniture.isEquipable());
  ItemData misc;
  misc.type = ItemType::Miscellaneous;
  EXPECT_TRUE(misc.isStackable());
  EXPECT_FALSE(misc.isUsable());
  EXPECT_FALSE(misc.isEquipable());
}

TEST(LookupTest, LoadingGaugeWalksToFullInThreeSeconds) {
  const auto& steps = ConstValue::LOADING_DELAY;
  // Adds the durations of the steps; their sum is the whole time the gauge takes.
  const float total = std::accumulate(steps.begin(), steps.end(), 0.0f,
                                      [](float sum, const LoadingDelay& d) { return sum + d.duration; });
  EXPECT_FLOAT_EQ(total, 3.0f);
  // Exact equality is intended: the gauge must end at precisely full, and 1.0 has an exact float
  // form.
  EXPECT_EQ(steps.back().guageVal, 1.0f);
  // Starts at 1 because each step is compared with the one before; equal neighbours fail, so the
  // gauge may not stand still between steps.
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_GT(steps[i].guageVal, steps[i - 1].guageVal);
  EXPECT_EQ(ConstValue::FILTERZ[1].filterType, ItemType::None);
  // These entries are checked by position, so inserting a filter ahead of them breaks the match.
  EXPECT_EQ(ConstValue::FILTERZ[14].filterEquipType, ItemEquipType::Feedbowl);
}

}  // namespace
}  // namespace lm
