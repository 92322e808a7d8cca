// The headless simulation of an attentive player on the shipped tables.

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>

#include "rules/RulesSession.h"
#include "sim/Simulator.h"
#include "support/LogProbe.h"
#include "support/ShippedAssets.h"

namespace lm::test {
namespace {

TEST(SimulatorTest, PrintsADayByDayTimelineOfAnAttentivePlayer) {
  std::ostringstream out;
  const int code = Simulator::Run(Simulator::Options{3, 5, ShippedAssets()}, out);
  const std::string text = out.str();
  EXPECT_EQ(code, 0) << text;
  for (const char* part : {"day 1: ", "day 3: ", "moves in", "reaches level 2", "longest wait", "rule errors: 0"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  EXPECT_EQ(text.find("day 4: "), std::string::npos);
  // Names come from the locale table, not as raw keys.
  EXPECT_EQ(text.find("CAT/"), std::string::npos) << text;
}

// The closing lines: every event of the table falls in one bin of the histogram, and the last new
// story, letter, piece and achievement fall on a day of the run (or "-" for none).
TEST(SimulatorTest, SummarisesHowOftenStoriesWerePlayedAndWhenSomethingWasLastNew) {
  std::ostringstream out;
  ASSERT_EQ(Simulator::Run(Simulator::Options{4, 3, ShippedAssets()}, out), 0);
  const std::string text = out.str();
  std::smatch m;
  ASSERT_TRUE(std::regex_search(text, m, std::regex("\nstories by times played: 0x (\\d+)((?:, \\d+x \\d+)*)\n")))
      << text;
  int events = std::stoi(m[1]);
  int played = 0;
  const std::string bins = m[2];
  const std::regex bin(", (\\d+)x (\\d+)");
  for (auto it = std::sregex_iterator(bins.begin(), bins.end(), bin); it != std::sregex_iterator(); ++it) {
    events += std::stoi((*it)[2]);
    played += std::stoi((*it)[2]);
  }
  const RulesSession tables(ShippedAssets(), 3, LocalDateTime{2026, 3, 2, 8, 0, 0});
  EXPECT_EQ(events, static_cast<int>(tables.data().eventz().size()));
  EXPECT_GT(played, 0) << "four days with no story played";
  // Four days are too few for a cat to reach the top level.
  EXPECT_TRUE(std::regex_search(text, std::regex("\nplays per story before level 8: \\w+ -(; \\w+ -)*\n"))) << text;
  ASSERT_TRUE(std::regex_search(
      text, m,
      std::regex("\nlast new story: day (\\d); letter: (day \\d|-); furniture piece: day (\\d); achievement: (day \\d|-)\n")))
      << text;
  EXPECT_GE(std::stoi(m[1]), 1);
  EXPECT_LE(std::stoi(m[1]), 4);
  EXPECT_LE(std::stoi(m[3]), 4);
  // The first goals are met in the first days, each named once in the timeline.
  EXPECT_NE(text.find("goal met: Serve 5 meals\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("goal met: Serve 5 meals\n"), text.rfind("goal met: Serve 5 meals\n"));
  ASSERT_TRUE(std::regex_search(text, m, std::regex("\nlongest wait for something new: (\\d+) days \\(after day (\\d+)\\)\n")))
      << text;
  EXPECT_GE(std::stoi(m[1]), 1);
  EXPECT_LE(std::stoi(m[1]) + std::stoi(m[2]), 5) << "the wait ends within the run's four days or at its end";
  ASSERT_TRUE(std::regex_search(text, m, std::regex("\nlongest wait for something new written: (\\d+) days")))
      << text;
  EXPECT_GE(std::stoi(m[1]), 1);
  // A run shorter than a month closes its one month on its last day; the start cats' level-ups and
  // the first pieces take gold.
  ASSERT_TRUE(std::regex_search(text, m, std::regex("\nspent in days 1-4: ([\\d,]+) gold, (\\d+) gems; held on day 4: ")))
      << text;
  EXPECT_NE(m[1], "0");
}

TEST(SimulatorTest, SameSeedSameTimeline) {
  std::ostringstream a, b;
  Simulator::Run(Simulator::Options{2, 9, ShippedAssets()}, a);
  Simulator::Run(Simulator::Options{2, 9, ShippedAssets()}, b);
  EXPECT_EQ(a.str(), b.str());
}

TEST(SimulatorTest, UnreadableTablesEndTheRunWithAnError) {
  LogProbe log;
  std::ostringstream out;
  EXPECT_EQ(Simulator::Run(Simulator::Options{1, 1, "/nonexistent/assets"}, out), 1);
}

}  // namespace
}  // namespace lm::test
