// Scripts against a small real scene through the engine's layout pass and input system: taps by
// path reach buttons and input fields (at any window size), covered or hidden objects refuse the
// tap, and input lands inside the frame so the back input counts for that frame.

#include <SDL_image.h>
#include <SDL_surface.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>

#include "engine/driver/EngineScriptHost.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/VirtualWallClock.h"
#include "engine/render/Engine.h"
#include "engine/scene/Button.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/InputField.h"
#include "engine/scene/LayoutPass.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

namespace lm {
namespace {

// A box of `size` reference pixels whose centre is `offset` from the canvas centre (y up).
SceneObject& Box(SceneObject& parent, const char* name, Vec2 offset, Vec2 size) {
  // Anchors and pivot keep their defaults. The Image is what lets a box without a button, such as
  // img_cover, cover what lies under it.
  SceneObject& o = parent.CreateChild(name);
  o.rectTransform().SetAnchoredPosition(offset);
  o.rectTransform().SetSizeDelta(size);
  o.AddComponent<Image>();
  return o;
}

// A small scene run at the window size of the test's parameter. Scripts go through Run, whose host
// calls RunFrame for its frames. The world, the clock and the counters last for the whole test, so
// a later script meets what an earlier one left, such as a focused field.
class EngineScriptHostTest : public ::testing::TestWithParam<Vec2> {
 protected:
  EngineScriptHostTest() {
    SceneObject& canvas = world.CreateRoot("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.rectTransform().SetAnchors({0, 0}, {1, 1});
    canvas.rectTransform().SetSizeDelta({0, 0});
    Box(canvas, "btn_ok", {0, 300}, {200, 100}).AddComponent<Button>().onClick().AddListener([this] { ++clicks; });
    Box(canvas, "btn_under", {0, 0}, {200, 100}).AddComponent<Button>().onClick().AddListener([this] { ++clicks; });
    // Created after btn_under, the cover lies above it and hides its 200×100 whole. It reaches 200
    // from the centre, which leaves btn_ok (250 to 350 up) and input_name (260 to 340 down) free
    // to be tapped.
    Box(canvas, "img_cover", {0, 0}, {400, 400});
    Box(canvas, "pnl_hidden", {0, -400}, {100, 100}).SetActive(false);
    Box(canvas, "input_name", {0, -300}, {300, 80}).AddComponent<InputField>();
    input.SetScreenSize(GetParam());
  }

  // One frame as the core runs it: begin, events, behaviours, layout.
  void RunFrame(const std::function<void()>& deliverInput) {
    // The script's input is delivered between BeginFrame and the reading of backPressed(), so a
    // back key counts in the frame that brought it.
    input.BeginFrame();
    deliverInput();
    if (input.backPressed()) ++backs;
    world.UpdateBehaviours();
    layout.Run(world, input.screenSize());
    clock.AdvanceFrame(60);
    world.FlushDestroyed();
  }

  ScriptRunner::Report Run(std::string_view script) {
    // The screenshot callback writes nothing and answers by the file's name, so a failed write can
    // be tested without a disk.
    EngineScriptHost host(world, input, clock,
                          {[this](const std::function<void()>& deliver) { RunFrame(deliver); },
                           [](const std::filesystem::path& file) { return file != "unwritable.png"; }});
    return ScriptRunner(host, {.accountKey = "Save"}).RunText(script);
  }
  // Gives the first error's reason, or an empty string when the script passes, which matches none
  // of the expected reasons.
  std::string FailureOf(std::string_view script) {
    const auto report = Run(script);
    return report.ok ? "" : report.errors.front().reason;
  }

  World world;
  LayoutPass layout;
  // Declared after world and layout, which it is built from; its callback lays the scene out on
  // request.
  InputSystem input{world, layout, [this] { layout.Run(world, input.screenSize()); }};
  VirtualWallClock clock{LocalDateTime{2026, 3, 1, 9}};
  int clicks = 0;
  int backs = 0;
  test::LogProbe log;
};

TEST_P(EngineScriptHostTest, TapsTypingBackspaceAndBackReachTheWidgets) {
  // btn_ok is centred 300 above the canvas centre, 640 - 300 = 340 down, so tap-at 360 340 hits it
  // a second time. The field is tapped before type, which needs the focus.
  const auto report = Run(
      "tap Canvas/btn_ok\n"
      "tap-at 360 340\n"
      "tap Canvas/input_name\n"
      "type \"Mo chi\"\n"
      "expect-text Canvas/input_name \"Mo chi\"\n"
      "key backspace\n"
      "key backspace\n"
      "expect-text Canvas/input_name \"Mo c\"\n"
      "key back\n");
  ASSERT_TRUE(report.ok) << report.errors.front().reason;
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(report.framesRun, 10);
  // Ten frames at 60 a second are a sixth of a second: the clock's text does not change yet, and
  // the time passed is in subTicks.
  EXPECT_EQ(clock.Now().ToString(), "2026-03-01T09:00:00");
  EXPECT_EQ(clock.Now().subTicks, 10 * LocalDateTime::kTicksPerSecond / 60);
}

TEST_P(EngineScriptHostTest, HiddenCoveredOrMissingObjectsCannotBeTapped) {
  struct Case {
    const char* script;
    const char* reason;
  };
  // The two focus cases hold because no script before them taps input_name.
  const Case cases[] = {
      {"tap Canvas/btn_under", "cannot tap: covered by Canvas/img_cover"},
      {"tap Canvas/pnl_hidden", "cannot tap: hidden by Canvas/pnl_hidden (inactive)"},
      {"tap Canvas/btn_gone", "cannot tap: no such object: no child \"btn_gone\" under Canvas"},
      {"type hello", "no input field has the focus"},
      {"key backspace", "no input field has the focus"},
      {"screenshot unwritable.png", "cannot write the screenshot unwritable.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(FailureOf(c.script).substr(0, std::string(c.reason).size()), c.reason) << c.script;
  EXPECT_EQ(clicks, 0);
  // 360, 640 is the canvas centre, right over btn_under. A tap at a point names no object that
  // could be found covered, so the script passes where "tap Canvas/btn_under" fails.
  EXPECT_TRUE(Run("tap-at 360 640\nscreenshot shot.png").ok);  // the cover swallows the press
  EXPECT_EQ(clicks, 0);
}

TEST_P(EngineScriptHostTest, AccountComesFromTheProcessStoreAndAFrameMustTakeTheInput) {
  // The store is shared by the whole process; it is taken away again below so that later tests do
  // not find this account.
  PrefsStore::SetCurrent(PrefsStore::InMemory());
  PrefsStore::Current().SetString("Save", R"({"money":{"m_gold":1500}})");
  EXPECT_TRUE(Run("expect-account /money/m_gold 1500").ok);
  PrefsStore::SetCurrent(nullptr);

  EngineScriptHost careless(world, input, clock, {[](const std::function<void()>&) {}, {}});
  const auto report = ScriptRunner(careless).RunText("frames 1\ntap Canvas/btn_ok");
  ASSERT_FALSE(report.ok);
  EXPECT_EQ(report.errors.front().line, 2);
  EXPECT_EQ(report.errors.front().reason, "the frame did not take the script's input");
  EXPECT_EQ(clicks, 0);
}

// What a player sees: texts drawn and not under a dimmer or panel, found by what they say.
TEST_P(EngineScriptHostTest, ShownTextsAreTheVisibleUncoveredOnesAndTapsFindTheirTarget) {
  SceneObject& canvas = *world.roots().front();
  auto label = [](SceneObject& parent, const char* name, const char* text, Vec2 offset = {0, 0}) -> Text& {
    SceneObject& o = parent.CreateChild(name);
    o.rectTransform().SetAnchoredPosition(offset);
    o.rectTransform().SetSizeDelta({180, 40});
    Text& t = o.AddComponent<Text>();
    t.SetText(text);
    // Labels are no raycast targets, so a tap on one goes to the button under it.
    t.SetRaycastTarget(false);
    return t;
  };
  SceneObject& ok = *canvas.Find("btn_ok");
  label(ok, "shadow", "OK");
  label(ok, "Text", "OK");
  label(*canvas.Find("btn_under"), "Text", "Under the cover");
  label(*canvas.Find("pnl_hidden"), "Text", "Inactive");
  label(canvas, "txt_gold", "<color=#ff0000>Gold</color> 500\nnext", {0, 500});
  label(canvas, "txt_clear", "Clear", {0, 450}).SetColor({0, 0, 0, 0});
  label(canvas, "txt_off", "Off screen", {0, 2000});
  // Two buttons with the same label, 250 to either side, make "tap-shown Buy" ambiguous.
  for (auto [name, x] : {std::pair{"btn_buy1", -250.0f}, std::pair{"btn_buy2", 250.0f}}) {
    SceneObject& buy = Box(canvas, name, {x, -500}, {150, 80});
    buy.AddComponent<Button>().onClick().AddListener([this] { ++clicks; });
    label(buy, "Text", "Buy");
  }
  const test::TempDir dir;
  const std::filesystem::path dump = dir.path() / "shown.txt";
  const auto report = Run(
      "expect-shown OK\n"
      "expect-shown \"Gold 500\"\n"
      "expect-not-shown Under\n"
      "expect-not-shown Inactive\n"
      "expect-not-shown Clear\n"
      "expect-not-shown \"Off screen\"\n"
      "tap-shown OK\n"
      "dump-shown " + dump.string() + "\n");
  ASSERT_TRUE(report.ok) << report.errors.front().reason;
  EXPECT_EQ(clicks, 1) << "a label and its shadow on one button are one match";
  std::ifstream in(dump);
  std::stringstream text;
  text << in.rdbuf();
  // One line a text: path, tab, then the words without markup, a line break written as a backslash
  // and an n. The order here goes down the screen, not by creation: txt_gold at 500 was made after
  // the labels of btn_ok at 300 but comes first.
  EXPECT_EQ(text.str(),
            "Canvas/txt_gold\tGold 500\\nnext\n"
            "Canvas/btn_ok/shadow\tOK\n"
            "Canvas/btn_ok/Text\tOK\n"
            "Canvas/btn_buy1/Text\tBuy\n"
            "Canvas/btn_buy2/Text\tBuy\n");
  EXPECT_NE(FailureOf("tap-shown Buy").find("2 texts on screen contain \"Buy\""), std::string::npos);
  EXPECT_NE(FailureOf("tap-shown Nope").find("no text on screen contains \"Nope\""), std::string::npos);
  EXPECT_NE(FailureOf("expect-shown Under").find("Canvas/txt_gold \"Gold 500"), std::string::npos)
      << "the failure lists what is shown";
  EXPECT_NE(FailureOf("expect-not-shown OK").find("Canvas/btn_ok/Text"), std::string::npos);
  EXPECT_EQ(clicks, 1);
}

// The second size is three quarters of the first, so 360, 340 lands on window pixel 270, 255. The
// same scripts pass at both because their coordinates are those of the canvas.
INSTANTIATE_TEST_SUITE_P(WindowSizes, EngineScriptHostTest, ::testing::Values(Vec2{720, 1280}, Vec2{540, 960}));

// The whole headless path: frames of the engine, the virtual clock, taps and a real screenshot
// whose pixels show the scene.
TEST(EngineScriptHostHeadlessTest, DrivesAHeadlessEngineAndWritesAScreenshot) {
  test::LogProbe log;
  test::TempDir dir;
  Engine engine({.headless = true});
  SceneObject& canvas = engine.world().CreateRoot("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.rectTransform().SetAnchors({0, 0}, {1, 1});
  canvas.rectTransform().SetSizeDelta({0, 0});
  int clicks = 0;
  SceneObject& button = Box(canvas, "btn_ok", {0, 0}, {200, 100});
  button.GetComponent<Image>()->SetColor({255, 0, 0, 255});
  button.AddComponent<Button>().onClick().AddListener([&] { ++clicks; });

  VirtualWallClock clock(LocalDateTime{2026, 3, 1, 9});
  auto host = EngineScriptHost::ForEngine(engine, clock);
  const std::string shot = (dir.path() / "shot.png").string();
  // 58 frames leave two for the tap and the screenshot together; 60 in all move the clock one
  // whole second, with nothing left in subTicks.
  const auto report = ScriptRunner(*host).RunText("frames 58\ntap Canvas/btn_ok\nscreenshot \"" + shot + "\"\n");
  ASSERT_TRUE(report.ok) << report.errors.front().reason;
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(engine.frameCount(), 60);
  EXPECT_EQ(clock.Now().ToString(), "2026-03-01T09:00:01");
  EXPECT_EQ(clock.Now().subTicks, 0);

  SDL_Surface* picture = IMG_Load(shot.c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  // RGBA32 keeps its bytes in the order R, G, B, A on any machine, which the pixel reader below
  // relies on. The conversion makes a new surface, so the loaded one can be freed at once.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(picture);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 720);
  EXPECT_EQ(rgba->h, 1280);
  const auto pixel = [&](int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel(360, 640), (std::array<int, 3>{255, 0, 0}));  // the button's middle
  EXPECT_NE(pixel(100, 100), (std::array<int, 3>{255, 0, 0}));  // outside it
  SDL_FreeSurface(rgba);
}

}  // namespace
}  // namespace lm
