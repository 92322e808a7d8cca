// The developer log's bounds within a session: repeats folded into a count, a byte budget after
// which lines are dropped with one warning, and the counts written when the session ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/DevLog.h"
#include "support/LogProbe.h"

namespace lm {
namespace {

// Feeds the process-wide developer log and compares what a LogProbe captured with the lines
// expected. Both tests call EndSession before they create the probe, so counts left by earlier
// logging stay out of the capture. A run of equal lines is written three times and then becomes
// one count (10 - 3 = 7), which comes out when a different line or EndSession ends the run.
TEST(DevLogTest, ALineRepeatedInARowIsFoldedIntoACount) {
  DevLog::EndSession();
  test::LogProbe log;
  for (int i = 0; i < 10; ++i) DevLog::Error("Prefab [Cat_9] is not exist");
  DevLog::Info("other");
  for (int i = 0; i < 5; ++i) DevLog::Warning("again");
  DevLog::EndSession();
  const std::vector<std::string> want = {"Prefab [Cat_9] is not exist",
                                         "Prefab [Cat_9] is not exist",
                                         "Prefab [Cat_9] is not exist",
                                         "(the line before repeated 7 more times)",
                                         "other",
                                         "again",
                                         "again",
                                         "again",
                                         "(the line before repeated 2 more times)"};
  EXPECT_EQ(log.lines, want);
}

TEST(DevLogTest, PastTheSessionsBudgetLinesAreDroppedWithOneWarningAndCounted) {
  DevLog::EndSession();
  test::LogProbe log;
  const std::string body(1023, 'x');
  // 500 lines more than the budget holds at 1024 bytes each, one digit plus 1023 letters. The
  // digit differs between neighbours, as equal lines would be folded instead of using up the
  // budget.
  const int lines = static_cast<int>(DevLog::kSessionBytes / 1024) + 500;
  for (int i = 0; i < lines; ++i) DevLog::Warning(std::to_string(i % 10) + body);
  std::size_t bytes = 0;
  for (const std::string& l : log.lines) bytes += l.size();
  EXPECT_LE(bytes, DevLog::kSessionBytes + 200);
  EXPECT_EQ(log.lines.back(), "DevLog: this run has logged 4 MiB; later lines are dropped");
  const std::size_t written = log.lines.size() - 1;
  DevLog::Error("dropped too");
  DevLog::EndSession();
  // `written` leaves out the warning line; the + 1 is the error logged after the loop.
  EXPECT_EQ(log.lines.back(), "DevLog: " + std::to_string(lines - written + 1) + " lines of this run were dropped");
  DevLog::Info("a new session");
  EXPECT_EQ(log.lines.back(), "a new session");
}

}  // namespace
}  // namespace lm
