// The headless simulation of an attentive player on the shipped tables.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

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
