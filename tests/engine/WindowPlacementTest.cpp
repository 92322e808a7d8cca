#include "engine/platform/DevLog.h"
#include "engine/render/WindowBackend.h"
#include "engine/render/WindowPlacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace lm {
namespace {

using Area = WindowPlacement::Box;

TEST(WindowPlacement, AFirstStartFitsTheUsableAreaWithItsDecorations) {
  struct Case {
    Area usable;
    Area expected;
  };
  const Case cases[] = {
      // A 1366×768 laptop with a 28-pixel panel: 700 high, 9:16, the frame's corner at the top
      // of the usable area (the title bar takes the rest).
      {{0, 28, 1366, 740}, {482, 28, 393, 700}},
      // A 1920×1080 desktop: the wanted 540×960 fits, centred with its frame.
      {{0, 0, 1920, 1040}, {686, 20, 540, 960}},
      // A second display to the right.
      {{1920, 0, 1280, 1024}, {2286, 12, 540, 960}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowPlacement::FirstStart(540, 960, c.usable, 8, 40), c.expected)
        << c.usable.w << "x" << c.usable.h;
  }
}

TEST(WindowPlacement, TheSmallestWindowKeepsTheSmallestTextReadableWhereTheDisplayAllows) {
  struct Case {
    Area usable;
    int w, h;
  };
  const Case cases[] = {
      {{0, 0, 1920, 1040}, 499, 887},  // 720×1280 at 9/13: the 13-pixel text 9 pixels high
      {{0, 28, 1366, 740}, 393, 700},  // a laptop cannot hold that: as large as it can, 9:16
  };
  for (const Case& c : cases) {
    const Area min = WindowPlacement::MinimumSize(720, 1280, c.usable, 8, 40);
    EXPECT_EQ(min.w, c.w) << c.usable.h;
    EXPECT_EQ(min.h, c.h) << c.usable.h;
    EXPECT_GE(min.h * WindowPlacement::kSmallestText, std::min(887, c.usable.h - 40) * 13);
  }
}

TEST(WindowPlacement, ARememberedWindowIsKeptOrBroughtBackOntoADisplay) {
  const std::vector<Area> laptop{{0, 0, 1366, 768}};
  WindowPlacement kept{{100, 60, 400, 711}, true};
  EXPECT_EQ(WindowPlacement::Fit(kept, laptop, 8, 40), kept);

  // Left on a display that is gone: centred on the one there is.
  WindowPlacement gone{{2500, 100, 400, 711}, false};
  const WindowPlacement back = WindowPlacement::Fit(gone, laptop, 8, 40);
  EXPECT_EQ(back.box.w, 400);
  EXPECT_GE(back.box.x, 0);
  EXPECT_LE(back.box.x + back.box.w, 1366);

  // Larger than this display: cut to fit, keeping its aspect and its corner.
  WindowPlacement big{{10, 50, 1080, 1920}, false};
  const WindowPlacement cut = WindowPlacement::Fit(big, laptop, 8, 40);
  EXPECT_LE(cut.box.h, 768 - 40);
  EXPECT_NEAR(static_cast<double>(cut.box.w) / cut.box.h, 1080.0 / 1920, 0.01);
  EXPECT_EQ(cut.box.x, 10);
  EXPECT_LE(cut.box.y + cut.box.h + 40, 768) << "its frame fits too";
}

TEST(WindowPlacement, TheFileRoundTripsAndADamagedOneIsIgnoredWithALogLine) {
  const auto dir = std::filesystem::temp_directory_path() / ("lm-window-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "window.json";
  std::filesystem::remove(file);
  EXPECT_FALSE(WindowPlacement::Load(file)) << "a first start";

  const WindowPlacement saved{{-40, 300, 450, 800}, true, true};
  ASSERT_TRUE(saved.Save(file));
  EXPECT_EQ(WindowPlacement::Load(file), saved);
  std::ofstream(file, std::ios::trunc) << R"({"x":0,"y":0,"width":450,"height":800,"fullscreen":false})";
  EXPECT_EQ(WindowPlacement::Load(file), (WindowPlacement{{0, 0, 450, 800}, false, false})) << "an earlier version's file";
  EXPECT_FALSE(std::filesystem::exists(dir / "window.json.tmp"));

  int warnings = 0;
  const int sink = DevLog::AddSink([&](DevLog::Level l, std::string_view) { warnings += l == DevLog::Level::Warning; });
  DevLog::SetEchoToStderr(false);
  for (const char* damaged : {"{\"x\": 1", "[]", R"({"x":0,"y":0,"width":"wide","height":800,"fullscreen":false})",
                              R"({"x":0,"y":0,"width":5,"height":800,"fullscreen":false})",
                              R"({"x":0,"y":0,"width":450,"height":800})",
                              R"({"x":0,"y":0,"width":450,"height":800,"fullscreen":false,"maximized":1})"}) {
    std::ofstream(file, std::ios::trunc) << damaged;
    EXPECT_FALSE(WindowPlacement::Load(file)) << damaged;
  }
  DevLog::SetEchoToStderr(true);
  DevLog::RemoveSink(sink);
  EXPECT_EQ(warnings, 6);

  // A file that cannot be written (a folder in its place) is an error on the log, not a success.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  int errors = 0;
  const int errorSink = DevLog::AddSink([&](DevLog::Level l, std::string_view) { errors += l == DevLog::Level::Error; });
  DevLog::SetEchoToStderr(false);
  EXPECT_FALSE(saved.Save(file));
  DevLog::SetEchoToStderr(true);
  DevLog::RemoveSink(errorSink);
  EXPECT_EQ(errors, 1);
  std::filesystem::remove_all(dir);
}

TEST(WindowBackend, ThePictureKeepsTheLayoutsAspectWithBars) {
  struct Case {
    Vec2 drawable;
    RectF viewport;
  };
  const Case cases[] = {
      {{540, 960}, {0, 0, 540, 960}},            // exactly 9:16
      {{1920, 1080}, {656, 0, 608, 1080}},       // fullscreen: bars left and right
      {{540, 1200}, {0, 120, 540, 960}},         // taller: bars above and below
      {{786, 1400}, {0, 1, 786, 1397}},          // a HiDPI drawable, rounded to whole pixels
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowBackend::Letterbox(c.drawable, {720, 1280}), c.viewport) << c.drawable.x << "x" << c.drawable.y;
  }
}

}  // namespace
}  // namespace lm
