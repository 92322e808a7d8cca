// The tally behind the simulator's closing lines: histogram, plays per story at the top level and
// the day of the last first meeting and the longest waits for something new and something new
// written.

#include <gtest/gtest.h>

#include <sstream>

#include "data/EventData.h"
#include "sim/NoveltyTally.h"

namespace lm::test {
namespace {

EventData EventOf(const std::string& catId, int id) {
  EventData row;
  row.catId = catId;
  row.id = id;
  return row;
}

TEST(NoveltyTallyTest, CountsPlaysPerStoryUntilTheTopLevelAndOnlyFirstMeetingsAsNew) {
  NoveltyTally tally;
  // Event ids repeat across cats: a's 1 and b's 1 are two stories.
  tally.EventPlayed("a", 1, 1);
  tally.EventPlayed("a", 1, 2);
  tally.EventPlayed("a", 2, 3, "walk_park");
  tally.EventPlayed("b", 1, 4);
  tally.LevelReached("a", 7, 5);
  tally.LevelReached("a", NoveltyTally::kTopLevel, 6);
  tally.EventPlayed("a", 1, 9);  // after the top level: in the histogram, not in the mean
  tally.EventPlayed("a", 2, 9, "walk_park");  // a replay is not new, nor its place
  tally.EventPlayed("a", 3, 10, "walk_park");  // a first story at a place met before is new
  tally.EventPlayed("b", 1, 13, "walk_snow");  // a new place on a story met before is new written
  tally.MemoRead(5, 2);
  tally.MemoRead(5, 7);
  tally.FurnitureOwned("chair", 0);
  tally.FurnitureOwned("chair", 6);
  EXPECT_TRUE(tally.AchievementFinished("goal", 8));
  EXPECT_FALSE(tally.AchievementFinished("goal", 11));  // a repeating goal met again is not new
  tally.Milestone(14);
  const std::vector<EventData> events{EventOf("a", 1), EventOf("a", 2), EventOf("a", 3), EventOf("b", 1)};
  const std::vector<std::pair<std::string, std::string>> cats{{"a", "Ann"}, {"b", "Bo"}};
  std::ostringstream out;
  tally.Print(out, events, cats, 16);
  EXPECT_EQ(out.str(),
            "stories by times played: 0x 0, 1x 1, 2x 2, 3x 1\n"
            "plays per story before level 8: Ann 1.5 (3 plays, 2 stories); Bo -\n"
            "last new story: day 10; letter: day 2; furniture piece: day 0; achievement: day 8\n"
            "longest wait for something new: 3 days (after day 10)\n"
            // The goal (day 8) and the levels (days 5, 6) are new but not written.
            "longest wait for something new written: 6 days (after day 4)\n");
  // The days after the last new thing count up to the run's end.
  std::ostringstream longer;
  tally.Print(longer, events, cats, 30);
  EXPECT_NE(longer.str().find("longest wait for something new: 17 days (after day 14)\n"), std::string::npos);
  EXPECT_NE(longer.str().find("longest wait for something new written: 18 days (after day 13)\n"), std::string::npos);
}

}  // namespace
}  // namespace lm::test
