// The tally behind the simulator's closing lines: histogram, plays per story at the top level and
// the day of the last first meeting and the longest wait for something new.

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
  tally.EventPlayed("a", 2, 3);
  tally.EventPlayed("b", 1, 4);
  tally.LevelReached("a", 7, 5);
  tally.LevelReached("a", NoveltyTally::kTopLevel, 6);
  tally.EventPlayed("a", 1, 9);  // after the top level: in the histogram, not in the mean
  tally.EventPlayed("a", 2, 9);  // a replay is not new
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
            "stories by times played: 0x 1, 1x 1, 2x 1, 3x 1\n"
            "plays per story before level 8: Ann 1.5 (3 plays, 2 stories); Bo -\n"
            "last new story: day 4; letter: day 2; furniture piece: day 0; achievement: day 8\n"
            "longest wait for something new: 6 days (after day 8)\n");
  // The days after the last new thing count up to the run's end.
  std::ostringstream longer;
  tally.Print(longer, events, cats, 30);
  EXPECT_NE(longer.str().find("longest wait for something new: 17 days (after day 14)\n"), std::string::npos);
}

}  // namespace
}  // namespace lm::test
