// The tally behind the simulator's closing lines: histogram, plays per story at the top level and
// the day of the last first meeting.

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
  tally.LevelReached("a", 7);
  tally.LevelReached("a", NoveltyTally::kTopLevel);
  tally.EventPlayed("a", 1, 9);  // after the top level: in the histogram, not in the mean
  tally.EventPlayed("a", 2, 9);  // a replay is not new
  tally.MemoRead(5, 2);
  tally.MemoRead(5, 7);
  tally.FurnitureOwned("chair", 0);
  tally.FurnitureOwned("chair", 6);
  std::ostringstream out;
  tally.Print(out, {EventOf("a", 1), EventOf("a", 2), EventOf("a", 3), EventOf("b", 1)}, {{"a", "Ann"}, {"b", "Bo"}});
  EXPECT_EQ(out.str(),
            "stories by times played: 0x 1, 1x 1, 2x 1, 3x 1\n"
            "plays per story before level 8: Ann 1.5 (3 plays, 2 stories); Bo -\n"
            "last new story: day 4; letter: day 2; furniture piece: day 0; achievement: -\n");
}

}  // namespace
}  // namespace lm::test
