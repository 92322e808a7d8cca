/*
 * Keeps a window's size and place between runs as a small JSON object, and works out boxes that
 * suit the displays at hand. Load takes a file whole or not at all: one wrong field and the caller
 * gets nothing. Fit then adapts what was loaded to the current usable areas. FirstStart does the
 * scaling and centring for Fit and MinimumSize too, so a change to its rounding shows in all
 * three.
 */
#include "engine/render/WindowPlacement.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DevLog.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace lm {
namespace {

// Smaller or larger than this is no window a person left on a screen.
constexpr int kMinSide = 120;
constexpr int kMaxSide = 16384;

// Takes only whole numbers in int range: 540.5 or a quoted "540" fails, and `out` is then left as
// it was.
bool ReadInt(const rapidjson::Value& doc, const char* name, int& out) {
  auto it = doc.FindMember(name);
  if (it == doc.MemberEnd() || !it->value.IsInt()) return false;
  out = it->value.GetInt();
  return true;
}

bool Overlaps(const WindowPlacement::Box& a, const WindowPlacement::Box& b) {
  // Enough of the window on the area to grab it: a quarter of its width and its title bar.
  const int x0 = std::max(a.x, b.x);
  const int x1 = std::min(a.x + a.w, b.x + b.w);
  const int y0 = std::max(a.y, b.y);
  const int y1 = std::min(a.y + a.h, b.y + b.h);
  // The quarter is capped: a window 540 wide needs 100 pixels on the area, not 135, while one 240
  // wide needs 60. A top edge above the area fails, as the title bar would be out of reach.
  return x1 - x0 >= std::min(a.w / 4, 100) && y1 - y0 > 0 && a.y >= b.y;
}

void Log(const std::filesystem::path& file, const std::string& why) {
  DevLog::Warning("Window: " + file.string() + " ignored: " + why);
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;  // a first start: nothing to say
  std::ostringstream text;
  text << in.rdbuf();
  rapidjson::Document doc;
  // The iterative parser keeps its nesting off the call stack, so a deeply nested file cannot
  // exhaust it.
  if (doc.Parse<rapidjson::kParseIterativeFlag>(text.str().c_str()).HasParseError() || !doc.IsObject()) {
    Log(file, "not a JSON object");
    return std::nullopt;
  }
  WindowPlacement p;
  auto full = doc.FindMember("fullscreen");
  if (!ReadInt(doc, "x", p.box.x) || !ReadInt(doc, "y", p.box.y) || !ReadInt(doc, "width", p.box.w) ||
      !ReadInt(doc, "height", p.box.h) || full == doc.MemberEnd() || !full->value.IsBool()) {
    Log(file, "x, y, width, height or fullscreen missing or of the wrong type");
    return std::nullopt;
  }
  p.fullscreen = full->value.GetBool();
  // Files of earlier versions have no "maximized".
  if (auto max = doc.FindMember("maximized"); max != doc.MemberEnd()) {
    if (!max->value.IsBool()) {
      Log(file, "maximized is not true or false");
      return std::nullopt;
    }
    p.maximized = max->value.GetBool();
  }
  if (p.box.w < kMinSide || p.box.h < kMinSide || p.box.w > kMaxSide || p.box.h > kMaxSide ||
      std::abs(p.box.x) > 4 * kMaxSide || std::abs(p.box.y) > 4 * kMaxSide) {
    Log(file, "the size or position is not a window's");
    return std::nullopt;
  }
  return p;
}

// The keys must stay those Load looks up; it refuses a file lacking any of them but "maximized".
bool WindowPlacement::Save(const std::filesystem::path& file) const {
  rapidjson::StringBuffer buf;
  rapidjson::Writer<rapidjson::StringBuffer> w(buf);
  w.StartObject();
  w.Key("x");
  w.Int(box.x);
  w.Key("y");
  w.Int(box.y);
  w.Key("width");
  w.Int(box.w);
  w.Key("height");
  w.Int(box.h);
  w.Key("fullscreen");
  w.Bool(fullscreen);
  w.Key("maximized");
  w.Bool(maximized);
  w.EndObject();
  std::string error;
  if (AtomicFile::Write(file, std::string(buf.GetString(), buf.GetSize()) + "\n", &error)) return true;
  DevLog::Error("Window: the placement is not remembered: " + error);
  return false;
}

WindowPlacement::Box WindowPlacement::MinimumSize(int referenceW, int referenceH, const Box& usable, int decorationW,
                                                  int decorationH) {
  // The cast avoids an integer division, which would give 0. At 9/13 a reference of 1080 by 1920
  // becomes 748 by 1330, rounded up to keep the text from falling short.
  const double k = static_cast<double>(kReadablePixels) / kSmallestText;
  Box b{0, 0, static_cast<int>(std::ceil(referenceW * k)), static_cast<int>(std::ceil(referenceH * k))};
  const Box fitted = FirstStart(b.w, b.h, usable, decorationW, decorationH);
  return {0, 0, fitted.w, fitted.h};
}

WindowPlacement::Box WindowPlacement::FirstStart(int wantedW, int wantedH, const Box& usable, int decorationW,
                                                 int decorationH) {
  // The floor keeps the room positive on a tiny area, so the factor below stays above zero; the
  // window may then exceed the area.
  const int roomW = std::max(kMinSide, usable.w - decorationW);
  const int roomH = std::max(kMinSide, usable.h - decorationH);
  Box b{0, 0, std::max(1, wantedW), std::max(1, wantedH)};
  if (b.w > roomW || b.h > roomH) {
    // One factor for both sides keeps the aspect. For 540 by 960 on a usable 1366 by 760 with
    // decorations 8 and 40, the room is 1358 by 720, the factor 0.75 and the window 405 by 720.
    const double k = std::min(static_cast<double>(roomW) / b.w, static_cast<double>(roomH) / b.h);
    b.w = std::max(1, static_cast<int>(b.w * k));
    b.h = std::max(1, static_cast<int>(b.h * k));
  }
  b.x = usable.x + (usable.w - b.w - decorationW) / 2;
  b.y = usable.y + (usable.h - b.h - decorationH) / 2;
  return b;
}

WindowPlacement WindowPlacement::Fit(WindowPlacement p, const std::vector<Box>& usable, int decorationW,
                                     int decorationH) {
  if (usable.empty()) return p;
  const Box* area = &usable.front();
  bool shown = false;
  // The first area that shows enough of the window wins, even if a later one shows more.
  for (const Box& u : usable) {
    if (Overlaps(p.box, u)) {
      area = &u;
      shown = true;
      break;
    }
  }
  const int maxW = std::max(kMinSide, area->w - decorationW);
  const int maxH = std::max(kMinSide, area->h - decorationH);
  if (p.box.w > maxW || p.box.h > maxH || !shown) {
    Box fitted = FirstStart(p.box.w, p.box.h, *area, decorationW, decorationH);
    if (shown) {
      // Keep the remembered corner where the cut window still fits.
      fitted.x = std::clamp(p.box.x, area->x, std::max(area->x, area->x + area->w - fitted.w - decorationW));
      // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
      // does not allow, when the cut window is still larger than the area.
      fitted.y = std::clamp(p.box.y, area->y, std::max(area->y, area->y + area->h - fitted.h - decorationH));
    }
    p.box = fitted;
  }
  return p;
}

}  // namespace lm
