/*
 * Drives a game through an EngineScriptHost with random steps and reports the first one that
 * breaks the caller's check. Run calls Step for each index; Step draws a kind by weight, and the
 * chosen method queues input on the host, moves its clock or just waits, running frames so that
 * the effect is there for the check. The draws go through Uniform on the one generator m_random,
 * so adding, removing or reordering a draw changes what an existing seed does afterwards.
 */
#include "engine/driver/Monkey.h"

#include <algorithm>
#include <cmath>

#include "engine/driver/EngineScriptHost.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/VirtualWallClock.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/InputField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/Selectable.h"
#include "engine/scene/World.h"

namespace lm {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;
constexpr std::size_t kRecentKept = 8;

// Weights of the step kinds, in the order of Monkey::Step's switch.
constexpr int kStepWeights[] = {50, 10, 6, 10, 8, 4, 12};

// Every object of the active part of the tree under `o` that `keep` accepts, depth first.
template <class Keep>
void CollectActive(SceneObject& o, const Keep& keep, std::vector<SceneObject*>& out) {
  // Stops the whole branch, so an active child below an inactive parent is not collected either.
  if (!o.activeSelf()) return;
  if (keep(o)) out.push_back(&o);
  for (const auto& child : o.children()) CollectActive(*child, keep, out);
}

template <class Keep>
std::vector<SceneObject*> CollectWorld(World& world, const Keep& keep) {
  std::vector<SceneObject*> out;
  for (const auto& root : world.roots()) CollectActive(*root, keep, out);
  return out;
}

std::string Whole(double v) { return std::to_string(std::llround(v)); }
std::string Point(float x, float y) { return "(" + Whole(x) + ", " + Whole(y) + ")"; }

// The text with control bytes written as \xNN, so that a message shows it whole.
std::string Shown(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    // Where char is signed, bytes from 0x80 up would be negative and fail the test below; as
    // unsigned they pass through unchanged. A tab, byte 9, gives high digit 0 and low digit 9:
    // \x09.
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c != 0x7F) {
      out += ch;
      continue;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
  }
  return out;
}

std::string Repeated(std::string_view s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

}  // namespace

const std::vector<std::string>& Monkey::Texts() {
  // Type picks by index, so a change in length or order alters what a seed types. The cut entry
  // has six characters of 3 bytes; keeping 16 of the 18 bytes leaves five whole and one byte of
  // the sixth. The nul entry passes its length, 8, since a plain literal would end at the zero
  // byte.
  static const std::vector<std::string> texts = {
      "Robin",
      "ABCDEFGHIJKLMNOP",                               // 16 bytes, the longest name
      "ABCDEFGHIJKLMNOPQ",                              // one byte too many
      "<color=#ff0000ff>x</color>",                     // markup
      "<b>",                                            // an unclosed tag
      "{0} {1:D2} %s %n",                               // format placeholders
      "a\tb\nc\r\x01\x7f",                              // control characters
      "\xC2\x85" "nel",                                 // a C1 control
      std::string("\xE3\x81\xAD\xE3\x81\x93\xE3\x81\xAD\xE3\x81\x93\xE3\x81\xAD\xE3\x81\x93").substr(0, 16),
      "\xE5\xB0\x8F\xE9\x9B\xAA",                       // two Han characters
      "\xC0\xAF\xED\xA0\x80\xFF",                       // overlong, surrogate, stray byte
      Repeated("Mochi ", 200),                          // very long
      std::string("nul\0byte", 8),
      "",
  };
  return texts;
}

Monkey::Monkey(EngineScriptHost& host) : m_host(host), m_world(host.world()), m_input(host.input()) {}

Monkey::Result Monkey::Run(const Options& options) {
  m_random.seed(options.seed);
  m_secondsMoved = 0;
  m_recent.clear();
  Result result;
  for (long long i = 0; i < options.steps; ++i) {
    const std::string action = Step(i, options);
    std::vector<std::string> problems = options.check ? options.check() : std::vector<std::string>{};
    // A failing action is left out of stepsRun and m_recent, so recent holds only the steps before
    // it, eight at most.
    if (!problems.empty()) {
      result.ok = false;
      result.action = action;
      result.problems = std::move(problems);
      break;
    }
    ++result.stepsRun;
    m_recent.push_back(action);
    if (m_recent.size() > kRecentKept) m_recent.pop_front();
  }
  result.recent.assign(m_recent.begin(), m_recent.end());
  result.daysPlayed = m_secondsMoved / kDay;
  return result;
}

std::string Monkey::Describe(const Options& options, const Result& result) {
  const std::string seed = "monkey seed " + std::to_string(options.seed);
  if (result.ok)
    return seed + ": " + std::to_string(result.stepsRun) + " steps over " + Whole(result.daysPlayed) + " days, no problem";
  // stepsRun counts passed steps, so with 16 passed the failing one is step 17.
  std::string out = seed + ", step " + std::to_string(result.stepsRun + 1) + " of " + std::to_string(options.steps);
  out += ": " + result.action;
  for (const std::string& p : result.problems) out += "\n  problem: " + p;
  for (const std::string& r : result.recent) out += "\n  before: " + r;
  return out;
}

std::string Monkey::Step(long long index, const Options& options) {
  int total = 0;
  for (const int w : kStepWeights) total += w;
  // The weights sum to 100, so the draw is 0 to 99. A draw of 63 loses 50 (tap), then 10 (drag),
  // and the remaining 3 is below 6, so the kind is 2, back. Staying below the total keeps the walk
  // inside the table.
  long long draw = Uniform(0, total - 1);
  int kind = 0;
  while (draw >= kStepWeights[kind]) draw -= kStepWeights[kind++];
  switch (kind) {
    case 0: return Tap();
    case 1: return Drag();
    case 2: return Back();
    case 3: return Type();
    case 4: return ClockForward(index, options);
    case 5: return ClockBack();
    default: return Wait();
  }
}

std::vector<SceneObject*> Monkey::Tappable() const {
  return CollectWorld(m_world, [](const SceneObject& o) {
    const Selectable* s = o.GetComponent<Selectable>();
    return s && s->IsInteractable();
  });
}

std::vector<SceneObject*> Monkey::Draggable() const {
  return CollectWorld(m_world, [](const SceneObject& o) {
    return o.GetComponent<ScrollRect>() != nullptr || o.GetComponent<EventTrigger>() != nullptr;
  });
}

// Tries candidates in random order until one is hit. A miss is overwritten by the last entry and
// the list shrinks, so the loop ends; x and y are written only on success, in reference
// coordinates.
SceneObject* Monkey::PickHittable(std::vector<SceneObject*> candidates, float* x, float* y) {
  while (!candidates.empty()) {
    const auto i = static_cast<std::size_t>(Uniform(0, static_cast<long long>(candidates.size()) - 1));
    SceneObject* o = candidates[i];
    const InputSystem::HitCheck hit = m_input.CheckHittable(*o);
    if (hit.hittable) {
      const Vec2 ref = m_input.ScreenToReference(hit.point);
      *x = ref.x;
      *y = ref.y;
      return o;
    }
    candidates[i] = candidates.back();
    candidates.pop_back();
  }
  return nullptr;
}

std::string Monkey::Tap() {
  float x = 0;
  float y = 0;
  SceneObject* target = PickHittable(Tappable(), &x, &y);
  if (!target) return Wait();
  const std::string path = target->Path();  // the tap may destroy it
  Press(x, y);
  return "tap " + path;
}

std::string Monkey::Drag() {
  float x = 0;
  float y = 0;
  SceneObject* target = PickHittable(Draggable(), &x, &y);
  const std::string what = target ? target->Path() : "anywhere";
  if (!target) {
    x = static_cast<float>(Uniform(0, 719));
    y = static_cast<float>(Uniform(0, 1279));
  }
  const auto dx = static_cast<float>(Uniform(-500, 500));
  const auto dy = static_cast<float>(Uniform(-500, 500));
  const long long frames = Uniform(1, 20);
  m_host.Drag({x, y}, {dx, dy}, frames);
  return "drag " + what + " from " + Point(x, y) + " by " + Point(dx, dy) + " over " + std::to_string(frames) + " frames";
}

std::string Monkey::Back() {
  m_host.Back();
  Frames(1);
  return "key back";
}

std::string Monkey::Type() {
  if (!m_input.focusedField()) {
    float x = 0;
    float y = 0;
    std::vector<SceneObject*> fields = CollectWorld(m_world, [](const SceneObject& o) {
      const InputField* f = o.GetComponent<InputField>();
      return f && f->IsInteractable();
    });
    SceneObject* field = PickHittable(std::move(fields), &x, &y);
    if (!field) return Tap();
    Press(x, y);
    if (!m_input.focusedField()) return "tap " + field->Path() + " (no focus)";
  }
  // Half the time the old text is erased first. size() counts bytes, which is at least the number
  // of UTF-8 characters, so one erase per character is covered. Both calls land in the same frame,
  // erasing before typing.
  if (Uniform(0, 1) == 0) m_host.Backspace(static_cast<int>(m_input.focusedField()->text().size()));
  const auto& texts = Texts();
  const std::string& text = texts[static_cast<std::size_t>(Uniform(0, static_cast<long long>(texts.size()) - 1))];
  m_host.Type(text);
  Frames(1);
  return "type " + std::to_string(text.size()) + " bytes \"" + Shown(text.substr(0, 24)) + "\"";
}

// Days only while the run is behind its schedule of `days` spread over the steps, so that the
// run ends near its last day; otherwise minutes or hours.
std::string Monkey::ClockForward(long long index, const Options& options) {
  // With 30 days over 1000 steps, index 499 gives a due time of 15 days. If 10 days have been
  // moved, the run is 5 behind, and the jump is drawn from 1 day up to the cap of 3. The test
  // behind > kDay keeps the lower bound from passing the upper.
  const double due = options.days * kDay * static_cast<double>(index + 1) / static_cast<double>(options.steps);
  const double behind = due - m_secondsMoved;
  double seconds = 0;
  if (behind > kDay) {
    seconds = static_cast<double>(Uniform(static_cast<long long>(kDay), static_cast<long long>(std::min(behind, 3 * kDay))));
  } else if (Uniform(0, 1) == 0) {
    seconds = static_cast<double>(Uniform(1, 59)) * kMinute;
  } else {
    seconds = static_cast<double>(Uniform(60, 6 * 60)) * kMinute;
  }
  m_host.Clock().AdvanceSeconds(seconds);
  m_secondsMoved += seconds;
  Frames(1);
  return "clock forward " + Whole(seconds) + " s";
}

std::string Monkey::ClockBack() {
  const double seconds = static_cast<double>(Uniform(1, 6 * 60)) * kMinute;
  m_host.Clock().AdvanceSeconds(-seconds);
  // Widens the gap that ClockForward measures, so later forward steps make up for it.
  m_secondsMoved -= seconds;
  Frames(1);
  return "clock back " + Whole(seconds) + " s";
}

std::string Monkey::Wait() {
  const long long frames = Uniform(1, 90);
  Frames(frames);
  return "wait " + std::to_string(frames) + " frames";
}

void Monkey::Press(float x, float y) {
  // Press and release go in separate frames, so one whole frame runs with the pointer down.
  m_host.PointerDown({x, y});
  Frames(1);
  m_host.PointerUp({x, y});
  Frames(1);
}

void Monkey::Frames(long long count) {
  for (long long i = 0; i < count; ++i) m_host.StepFrame();
}

long long Monkey::Uniform(long long lo, long long hi) {
  // Both ends count, hence the + 1: 0 to 99 gives a span of 100. lo must not exceed hi. A plain
  // remainder on mt19937_64, whose output the standard fixes, gives the same draws with any
  // standard library, which uniform_int_distribution does not promise.
  const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
  return lo + static_cast<long long>(m_random() % span);
}

}  // namespace lm
