// The sandbox rewarded video: readiness, the film's length in game time, skipping, failures and
// the cool-down before the next video.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SandboxAds.h"
#include "support/LogProbe.h"

namespace lm {
namespace {

// The tests rely on the 5 seconds, on GemBoy being the answer for an unknown newsboy, and on the
// Japanese skip text.
constexpr const char* kVideo = R"({"seconds": 5,
  "texts": {"caption": {"english": "Delivery!"}, "skip": {"english": "Skip", "japanese": "スキップ"},
            "notice": {"english": "Test video"}},
  "sprites": {"background": "lobby_bg"},
  "newsboys": {"GemBoy": "npc_gemboy", "GoldBoy": "npc_goldboy"}})";

class SandboxAdsTest : public ::testing::Test {
 protected:
  // Returns ads that are initialised and polled once at `now`, with a cool-down of 2 seconds.
  // Passing nullopt as `video` stands for a missing film.
  std::unique_ptr<SandboxAds> Make(std::optional<std::string> video = kVideo, bool unavailable = false) {
    auto ads = std::make_unique<SandboxAds>(SandboxAds::Options{[video] { return video; }, unavailable, 2.0});
    ads->Initialize("1234567", true);
    ads->Poll(now);
    return ads;
  }
  // Shows a video; the results land in `results`.
  void Show(SandboxAds& ads) {
    // Appends instead of overwriting, so a result reported twice shows up as an extra entry.
    ads.Show("rewardedVideo", [this](ShowResult r) { results.push_back(r); });
  }
  // `now` carries on between calls and may go backwards; 0 runs a frame without letting time pass.
  void Advance(SandboxAds& ads, double seconds) {
    now += seconds;
    ads.Poll(now);
  }

  test::LogProbe log;
  std::vector<ShowResult> results;
  double now = 100;
};

TEST_F(SandboxAdsTest, ReadyOnlyOnceInitialisedAndNeverWhenUnavailable) {
  SandboxAds fresh(SandboxAds::Options{[] { return std::optional<std::string>(kVideo); }});
  EXPECT_TRUE(fresh.IsSupported());
  EXPECT_FALSE(fresh.IsReady());
  EXPECT_TRUE(Make()->IsReady());

  auto off = Make(kVideo, true);
  EXPECT_FALSE(off->IsReady());
  Show(*off);
  EXPECT_TRUE(results.empty());  // the result comes from the frame loop
  EXPECT_EQ(off->film(), nullptr);
  Advance(*off, 0);
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
}

TEST_F(SandboxAdsTest, TheFilmFinishesAfterItsLengthAndTheNextIsReadyAfterTheCoolDown) {
  auto ads = Make();
  Show(*ads);
  ASSERT_NE(ads->film(), nullptr);
  EXPECT_EQ(ads->film()->Newsboy("GoldBoy"), "npc_goldboy");
  EXPECT_EQ(ads->film()->Newsboy("None"), "npc_gemboy");
  EXPECT_EQ(ads->film()->skip().Get("japanese"), "スキップ");
  EXPECT_FALSE(ads->IsReady());
  Advance(*ads, 3);
  Advance(*ads, -60);  // a clock set back moves the film by nothing
  EXPECT_DOUBLE_EQ(ads->elapsed(), 3);
  // The film stands at 3 + 1.9 = 4.9 of its 5 seconds, so no result is due; the next 0.2 takes it
  // to 5.1.
  Advance(*ads, 1.9);
  EXPECT_TRUE(results.empty());
  Advance(*ads, 0.2);
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
  EXPECT_EQ(ads->film(), nullptr);
  EXPECT_FALSE(ads->IsReady());
  // Exactly the length of the cool-down, which is enough to be ready again.
  Advance(*ads, 2);
  EXPECT_TRUE(ads->IsReady());
}

TEST_F(SandboxAdsTest, SkipFailAndAMissingOrDamagedFilmReportOnceEach) {
  auto ads = Make();
  Show(*ads);
  ads->Skip();
  // The second Skip finds no film running and must not add a second result.
  ads->Skip();
  // Delivers the skip and also waits out the cool-down; otherwise the next Show would have no film
  // for Fail to end.
  Advance(*ads, 2);
  Show(*ads);
  ads->Fail("sprite npc_gemboy is missing");
  Advance(*ads, 10);
  EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Skipped, ShowResult::Failed}));
  EXPECT_TRUE(log.Contains("cannot be shown: sprite npc_gemboy is missing"));

  // No text at all, a film without length, and texts that are not an object.
  const std::optional<std::string> bad[] = {std::nullopt, "{\"seconds\": 0}", "{\"seconds\": 5, \"texts\": 1}"};
  for (const auto& video : bad) {
    results.clear();
    // Cleared for each case, so that a message from the case before cannot satisfy the check.
    log.lines.clear();
    auto broken = Make(video);
    Show(*broken);
    EXPECT_EQ(broken->film(), nullptr);
    Advance(*broken, 0);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_TRUE(log.Contains("Sandbox/Video"));
  }
}

TEST_F(SandboxAdsTest, AShowInsideAResultCallbackWaitsForTheNextFrame) {
  auto ads = Make();
  int calls = 0;
  // Captured by reference because the callback passes itself on; the count stops it after one
  // repeat.
  std::function<void(ShowResult)> again = [&](ShowResult) {
    if (++calls == 1) ads->Show("rewardedVideo", again);
  };
  ads->Show("rewardedVideo", again);
  ads->Skip();
  // Time stands still here, so the cool-down cannot end before the second show is judged.
  Advance(*ads, 0);
  EXPECT_EQ(calls, 1);  // the second show, not ready during the cool-down, fails next frame
  Advance(*ads, 0);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace lm
