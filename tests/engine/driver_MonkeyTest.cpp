// The monkey on a small real scene: it presses only what the raycaster reaches, types into the
// field it focuses, repeats itself from a seed, moves the clock over the days asked, and stops
// at the first step whose check finds a problem, naming the seed and the step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver/EngineScriptHost.h"
#include "engine/driver/Monkey.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/VirtualWallClock.h"
#include "engine/scene/Button.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/InputField.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace lm {
namespace {

// A canvas with a reachable button, one under a cover, one hidden, one disabled, and a field.
class MonkeyStage {
 public:
  MonkeyStage() {
    SceneObject& canvas = world.CreateRoot("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.rectTransform().SetAnchors({0, 0}, {1, 1});
    canvas.rectTransform().SetSizeDelta({0, 0});
    AddButton(canvas, "btn_open", {0, 300}, "open");
    AddButton(canvas, "btn_under", {0, 0}, "under");
    Panel(canvas, "img_cover", {0, 0}, {400, 400});
    Panel(canvas, "pnl_hidden", {0, -500}, {100, 100}).SetActive(false);
    AddButton(*canvas.children().back(), "btn_hidden", {0, 0}, "hidden");
    AddButton(canvas, "btn_off", {200, 500}, "off").GetComponent<Button>()->SetInteractable(false);
    field = &Panel(canvas, "input_name", {0, -300}, {300, 80}).AddComponent<InputField>();
    input.SetScreenSize({720, 1280});
  }

  static SceneObject& Panel(SceneObject& parent, const char* name, Vec2 offset, Vec2 size) {
    SceneObject& o = parent.CreateChild(name);
    o.rectTransform().SetAnchoredPosition(offset);
    o.rectTransform().SetSizeDelta(size);
    o.AddComponent<Image>();
    return o;
  }
  SceneObject& AddButton(SceneObject& parent, const char* name, Vec2 offset, const char* label) {
    SceneObject& o = Panel(parent, name, offset, {200, 100});
    o.AddComponent<Button>().onClick().AddListener([this, label] { pressed.push_back(label); });
    return o;
  }

  void RunFrame(const std::function<void()>& deliverInput) {
    input.BeginFrame();
    deliverInput();
    world.UpdateBehaviours();
    layout.Run(world, input.screenSize());
    clock.AdvanceFrame(60);
    world.FlushDestroyed();
  }

  // Runs the monkey; `trace` gets one line per step: what was pressed so far and the field's text.
  Monkey::Result Play(std::uint32_t seed, long long steps, std::vector<std::string>* trace = nullptr,
                      std::function<std::vector<std::string>()> check = {}) {
    EngineScriptHost host(world, input, clock, {[this](const std::function<void()>& d) { RunFrame(d); }, {}});
    Monkey::Options options{seed, steps, 30, [&] {
                              if (trace) trace->push_back(std::to_string(pressed.size()) + "|" + field->text());
                              return check ? check() : std::vector<std::string>{};
                            }};
    return Monkey(host).Run(options);
  }

  World world;
  LayoutPass layout;
  InputSystem input{world, layout, [this] { layout.Run(world, input.screenSize()); }};
  VirtualWallClock clock{LocalDateTime{2026, 3, 1, 9}};
  InputField* field = nullptr;
  std::vector<std::string> pressed;
};

class MonkeyTest : public ::testing::Test, public MonkeyStage {};

TEST_F(MonkeyTest, PressesOnlyReachableControlsAndTypesIntoTheField) {
  const Monkey::Result result = Play(5, 400);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.stepsRun, 400);
  ASSERT_FALSE(pressed.empty());
  for (const std::string& p : pressed) EXPECT_EQ(p, "open") << "a covered, hidden or disabled button was pressed";
  EXPECT_FALSE(field->text().empty());
  // The forward moves spread 30 days over the run, less the moves back.
  EXPECT_NEAR(result.daysPlayed, 30, 3);
  const double days = static_cast<double>(clock.NowTicks() - LocalDateTime{2026, 3, 1, 9}.ToTicks()) /
                      static_cast<double>(LocalDateTime::kTicksPerSecond) / 86400;
  EXPECT_NEAR(days, result.daysPlayed, 0.1) << "the frames add a little";
}

TEST_F(MonkeyTest, TheSameSeedPlaysTheSameGame) {
  std::vector<std::string> first;
  std::vector<std::string> again;
  std::vector<std::string> other;
  Play(11, 200, &first);
  MonkeyStage().Play(11, 200, &again);
  MonkeyStage().Play(12, 200, &other);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

TEST_F(MonkeyTest, StopsAtTheFirstProblemAndNamesTheSeedAndStep) {
  int step = 0;
  const Monkey::Result result = Play(3, 100, nullptr, [&step] {
    return ++step == 7 ? std::vector<std::string>{"the wallet is negative"} : std::vector<std::string>{};
  });
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.stepsRun, 6);
  EXPECT_EQ(result.recent.size(), 6u);
  const std::string text = Monkey::Describe({3, 100, 30, {}}, result);
  EXPECT_EQ(text.rfind("monkey seed 3, step 7 of 100: ", 0), 0u) << text;
  EXPECT_NE(text.find("\n  problem: the wallet is negative"), std::string::npos) << text;
}

TEST_F(MonkeyTest, TheScriptCommandFailsWithTheMonkeysReport) {
  EngineScriptHost host(world, input, clock, {[this](const std::function<void()>& d) { RunFrame(d); }, {}});
  ScriptRunner::Options options;
  options.monkeyCheck = [this] {
    return pressed.size() < 3 ? std::vector<std::string>{} : std::vector<std::string>{"pressed thrice"};
  };
  const auto report = ScriptRunner(host, options).RunText("monkey 4 5000\n");
  ASSERT_FALSE(report.ok);
  EXPECT_EQ(report.errors.front().reason.rfind("monkey seed 4, step ", 0), 0u) << report.errors.front().reason;
  options.monkeySteps = 1;  // a run's own length overrides the script's
  options.monkeyCheck = {};
  EXPECT_TRUE(ScriptRunner(host, options).RunText("monkey 4 5000 2\n").ok);
}

}  // namespace
}  // namespace lm
