// The boot step runner and the store version check.

#include <gtest/gtest.h>

#include "core/LoadingStep.h"
#include "core/StoreVersionCheck.h"
#include "engine/platform/WebRequest.h"
#include "support/LogProbe.h"

namespace lm {
namespace {

// A step returns true to be called again next frame and false when it is done. A throw also ends
// the step: its name and message go to the report callback, and the runner moves on to the next
// step.
TEST(StepRunnerTest, StepsRunInOrderAndAThrowingStepIsReportedAndSkipped) {
  std::vector<std::string> trace;
  std::vector<std::string> reports;
  StepRunner runner([&](const std::string& name, const std::exception& e) { reports.push_back(name + ": " + e.what()); });
  int slowLeft = 2;
  runner.Add(std::make_unique<FunctionStep>("slow", [&] {
    trace.push_back("slow");
    // The count goes from 2 to 1 on the first call, which asks for another frame, and from 1 to 0
    // on the second, which ends the step.
    return --slowLeft > 0;
  }));
  runner.Add(std::make_unique<FunctionStep>("bad", [&]() -> bool {
    trace.push_back("bad");
    throw std::runtime_error("broken scene");
  }));
  runner.Add(std::make_unique<FunctionStep>("quick", [&] {
    trace.push_back("quick");
    return false;
  }));
  EXPECT_TRUE(runner.RunFrame());  // slow wants another frame
  EXPECT_EQ(trace, (std::vector<std::string>{"slow"}));
  EXPECT_FALSE(runner.RunFrame());  // slow ends; bad and quick follow in the same frame
  EXPECT_EQ(trace, (std::vector<std::string>{"slow", "slow", "bad", "quick"}));
  EXPECT_EQ(reports, (std::vector<std::string>{"bad: broken scene"}));
  EXPECT_TRUE(runner.finished());
}

TEST(StoreVersionCheckTest, ExtractsTheVersionAfterTheMarker) {
  EXPECT_EQ(StoreVersionCheck::ExtractVersion(R"(<div itemprop="softwareVersion"> 1.3 </div> and more text)"), "1.3");
  EXPECT_EQ(StoreVersionCheck::ExtractVersion("no marker here"), std::nullopt);
  // A marker at the very start of the page counts as no marker, while a marker with too little
  // text behind it, as in the next case, throws instead.
  EXPECT_EQ(StoreVersionCheck::ExtractVersion("softwareVersion at the start ......"), std::nullopt);
  EXPECT_THROW(StoreVersionCheck::ExtractVersion("x softwareVersion>1.2<"), std::out_of_range);
  EXPECT_THROW(StoreVersionCheck::ExtractVersion("x softwareVersion <b> 1.2 and more padding text"), std::runtime_error);
}

class StoreCheckFixture : public ::testing::Test {
 protected:
  // Every check made here shares m_request, so a test sets its state and body before running the
  // check. The callbacks capture the fixture, which must outlive the check. The installed version
  // is fixed at "1.9".
  StoreVersionCheck Make(std::string url) {
    return StoreVersionCheck({[url] { return url; },
                              [this](const std::string& u) {
                                m_request->url = u;
                                return m_request;
                              },
                              [this](const std::string& u) { m_opened.push_back(u); }, [this] { return m_now; }, "1.9"});
  }
  // Advances until the step finishes; returns the number of advances.
  int RunToEnd(StoreVersionCheck& check, double secondsPerFrame) {
    // Starts at 1 because the last advance, the one that returns false, counts too. The clock
    // moves only between advances.
    int n = 1;
    while (check.Advance()) {
      ++n;
      m_now += secondsPerFrame;
    }
    return n;
  }
  std::shared_ptr<WebRequest> m_request = std::make_shared<WebRequest>();
  std::vector<std::string> m_opened;
  double m_now = 0;
};

// Against the installed 1.9, store version 1.10 is newer because 10 is greater than 9, although it
// sorts lower as text. An extra zero part (1.9.0) or leading zeros (01.09) make no newer version.
TEST_F(StoreCheckFixture, VersionsCompareNumberByNumber) {
  const std::pair<const char*, bool> cases[] = {{"1.10", true}, {"2.0", true}, {"1.9", false}, {"1.9.0", false},
                                                {"1.9.1", true}, {"1.8.12", false}, {"01.09", false}};
  for (const auto& [store, opens] : cases) {
    m_opened.clear();
    m_request->state = WebRequest::State::Done;
    m_request->body = std::string("<x softwareVersion\">") + store + "</x> ................";
    StoreVersionCheck check = Make("https://store.example/app");
    RunToEnd(check, 0.016);
    EXPECT_EQ(m_opened.size(), opens ? 1u : 0u) << store;
  }
  EXPECT_TRUE(StoreVersionCheck::IsNewer("0.10.0", "0.9.0"));
  EXPECT_FALSE(StoreVersionCheck::IsNewer("0.9.0", "0.10.0"));
  EXPECT_FALSE(StoreVersionCheck::IsNewer("1.0.0", "1.0.0-beta"));  // a part with letters compares as text
  // The first part is too large for a 64-bit integer, yet it must compare as equal so that the
  // second part, 1 against 0, decides.
  EXPECT_TRUE(StoreVersionCheck::IsNewer("99999999999999999999999.1", "99999999999999999999999.0"));
}

TEST_F(StoreCheckFixture, EmptyAddressFailedOrSlowFetchEndsTheCheck) {
  StoreVersionCheck none = Make("");
  EXPECT_EQ(RunToEnd(none, 0.016), 1);
  m_request->state = WebRequest::State::Failed;
  StoreVersionCheck failed = Make("https://store.example/app");
  EXPECT_EQ(RunToEnd(failed, 0.016), 2);
  m_request->state = WebRequest::State::Running;
  StoreVersionCheck slow = Make("https://store.example/app");
  test::LogProbe log;
  // Advance n runs (n - 1) * 0.5 seconds after the first, so 6 to 8 advances put the end 2.5 to
  // 3.5 seconds after it.
  const int advances = RunToEnd(slow, 0.5);
  EXPECT_GE(advances, 6);
  EXPECT_LE(advances, 8);  // gives up a little over two seconds after the first poll
  EXPECT_TRUE(m_opened.empty());
  EXPECT_TRUE(log.Contains("no answer from https://store.example/app"));
}

}  // namespace
}  // namespace lm
