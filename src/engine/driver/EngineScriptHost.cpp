/*
 * Turns script commands into input actions that wait in m_queued until the next frame. What can be
 * checked beforehand, such as a tap target or a focused field, is checked when the command is
 * given and throws ScriptFailure. StepFrame then runs the frame hook, which calls back into
 * DeliverInput to play the queue in order. Points are held in reference coordinates and turned
 * into screen coordinates when their action runs.
 */
#include "engine/driver/EngineScriptHost.h"

#include "engine/driver/Monkey.h"
#include "engine/driver/ScenePathProbe.h"
#include "engine/driver/ScriptFailure.h"
#include "engine/driver/ShownTexts.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/VirtualWallClock.h"
#include "engine/render/Engine.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace lm {
namespace {

Vec2 ToVec(ScriptPoint p) { return {p.x, p.y}; }

}  // namespace

// The world, input system and clock are kept by reference and must outlive the host. The base
// class sees the world as const, so m_world keeps the changeable one.
EngineScriptHost::EngineScriptHost(World& world, InputSystem& input, VirtualWallClock& clock, Hooks hooks)
    : SceneScriptHost(world), m_world(world), m_input(input), m_clock(clock), m_hooks(std::move(hooks)) {}

std::unique_ptr<EngineScriptHost> EngineScriptHost::ForEngine(Engine& engine, VirtualWallClock& clock) {
  // The hooks capture both references, so the engine and clock must outlive the host. The clock
  // moves after the frame, so a frame still runs at the time the previous one left.
  Hooks hooks{[&engine, &clock](const std::function<void()>& deliverInput) {
                engine.RunFrame(deliverInput);
                clock.AdvanceFrame(60);
              },
              [&engine](const std::filesystem::path& file) { return engine.SaveScreenshot(file); }};
  return std::make_unique<EngineScriptHost>(engine.world(), engine.input(), clock, std::move(hooks));
}

void EngineScriptHost::StepFrame() {
  if (!m_hooks.runFrame) throw ScriptFailure("this run cannot step frames");
  m_hooks.runFrame([this] { DeliverInput(); });
  // Input is left over if the hook did not call back, or if an action queued more during delivery;
  // either way the script fails here.
  if (!m_queued.empty()) throw ScriptFailure("the frame did not take the script's input");
}

void EngineScriptHost::DeliverInput() {
  // Move the queue out first: an action may make a listener run script-visible code.
  std::vector<std::function<void()>> actions = std::move(m_queued);
  // A moved-from vector has no guaranteed content, so it is cleared before actions may queue into
  // it again.
  m_queued.clear();
  for (const auto& action : actions) action();
}

// The checks go from missing to inactive to unreachable, so the message names the first cause. The
// point comes back in reference coordinates, ready to pass to PointerDown.
ScriptPoint EngineScriptHost::TapPoint(std::string_view path) {
  std::string detail;
  SceneObject* object = ScenePathProbe::Resolve(m_world, path, &detail);
  if (!object) throw ScriptFailure("cannot tap: no such object: " + detail);
  if (!object->activeInHierarchy()) throw ScriptFailure("cannot tap: " + ScenePathProbe::HiddenBy(*object));
  const InputSystem::HitCheck hit = m_input.CheckHittable(*object);
  if (!hit.hittable) throw ScriptFailure("cannot tap: " + hit.reason);
  const Vec2 ref = m_input.ScreenToReference(hit.point);
  return {ref.x, ref.y};
}

void EngineScriptHost::PointerDown(ScriptPoint at) {
  // The point is captured by value and converted at delivery, so the conversion uses the input
  // system's state in that frame.
  Queue([this, at] { m_input.PointerDown(m_input.ReferenceToScreen(ToVec(at))); });
}
void EngineScriptHost::PointerMove(ScriptPoint to) {
  Queue([this, to] { m_input.PointerMove(m_input.ReferenceToScreen(ToVec(to))); });
}
void EngineScriptHost::PointerUp(ScriptPoint at) {
  Queue([this, at] { m_input.PointerUp(m_input.ReferenceToScreen(ToVec(at))); });
}
void EngineScriptHost::Back() { Queue([this] { m_input.Back(); }); }

void EngineScriptHost::Key(std::string_view name) {
  using K = InputSystem::Key;
  // These names must match those ScriptCommands accepts; one missing here passes the script check
  // and fails only when the command runs.
  static constexpr std::pair<std::string_view, K> kKeys[] = {
      {"back", K::Back}, {"escape", K::Escape}, {"enter", K::Enter},  {"space", K::Space},     {"tab", K::Tab},
      {"shift+tab", K::Tab}, {"left", K::Left}, {"right", K::Right}, {"backspace", K::Backspace}};
  for (const auto& entry : kKeys) {
    if (entry.first != name) continue;
    const K key = entry.second;
    if (key == K::Backspace) NeedFocusedField("erase");
    // Tab and shift+tab share one key value, so the shift state has to come from the name.
    const bool shift = name == "shift+tab";
    return Queue([this, key, shift] { m_input.PressKey(key, shift); });
  }
  throw ScriptFailure("unknown key " + std::string(name));
}

// Checked now, so the failure lands on the script's line; the text goes in with the frame.
void EngineScriptHost::NeedFocusedField(const char* what) const {
  if (!m_input.textField()) throw ScriptFailure(std::string("no input field has the focus to ") + what);
}

void EngineScriptHost::Type(std::string_view utf8) {
  // Input still waiting in the queue has had no effect yet, so a click meant to focus a field
  // needs a frame before this.
  NeedFocusedField("type");
  // The text is copied because the caller's view may be gone by the time the frame runs.
  Queue([this, text = std::string(utf8)] { m_input.TypeText(text); });
}

void EngineScriptHost::Compose(std::string_view utf8) {
  NeedFocusedField("compose");
  Queue([this, text = std::string(utf8)] { m_input.Composition(text); });
}

void EngineScriptHost::Paste(std::string_view utf8) {
  NeedFocusedField("paste");
  Queue([this, text = std::string(utf8)] { m_input.Paste(text); });
}

std::string EngineScriptHost::FocusPath() {
  const SceneObject* o = m_input.ringedControl();
  // An empty path means that no control is ringed.
  return o ? ScenePathProbe::PathOf(*o) : std::string();
}

std::vector<ScriptShownText> EngineScriptHost::Shown() {
  std::vector<ScriptShownText> out;
  // Entries are taken by non-const reference so that their text can be moved out. The hit path
  // stays empty when an entry has no hit.
  for (ShownTexts::Entry& e : ShownTexts::Collect(m_input.CurrentLayout())) {
    const Vec2 at = m_input.ScreenToReference(e.visible.center());
    out.push_back({ScenePathProbe::PathOf(*e.object), std::move(e.text), {at.x, at.y},
                   e.hit ? ScenePathProbe::PathOf(*e.hit->sceneObject()) : ""});
  }
  return out;
}

// Pressed and let go within the next frame.
void EngineScriptHost::Pad(std::string_view name) {
  using P = InputSystem::Pad;
  static constexpr std::pair<std::string_view, P> kButtons[] = {
      {"a", P::A},         {"b", P::B},         {"x", P::X},       {"y", P::Y},   {"start", P::Start}, {"back", P::Back},
      {"left", P::Left},   {"right", P::Right}, {"up", P::Up},     {"down", P::Down}, {"lb", P::LB},   {"rb", P::RB}};
  for (const auto& [buttonName, button] : kButtons) {
    if (buttonName != name) continue;
    return Queue([this, b = button] {
      m_input.PadDown(b);
      m_input.PadUp(b);
    });
  }
  throw ScriptFailure("unknown controller button " + std::string(name));
}

void EngineScriptHost::Wheel(std::string_view path, float steps) {
  // The target is checked now, so a hidden or covered object fails at once. The action moves the
  // pointer there before turning the wheel, and leaves it there.
  const ScriptPoint at = TapPoint(path);
  Queue([this, at, steps] {
    m_input.PointerMove(m_input.ReferenceToScreen(ToVec(at)));
    m_input.Wheel({0, steps});
  });
}

void EngineScriptHost::Backspace(int count) {
  // Unlike the backspace key in Key, this does not require a focused field. A count of zero or
  // less queues an action that does nothing.
  Queue([this, count] {
    for (int i = 0; i < count; ++i) m_input.Backspace();
  });
}

void EngineScriptHost::Screenshot(const std::filesystem::path& file) {
  // The screenshot is taken at once, not queued, so it does not show input that is still waiting
  // for a frame.
  if (!m_hooks.screenshot) throw ScriptFailure("screenshots are not available in this run");
  if (!m_hooks.screenshot(file)) throw ScriptFailure("cannot write the screenshot " + file.string());
}

void EngineScriptHost::RunMonkey(std::uint32_t seed, long long steps, double days,
                                 const std::function<std::vector<std::string>()>& check) {
  // The values are filled in by position, so their order must follow the fields of
  // Monkey::Options.
  const Monkey::Options options{seed, steps, days, check};
  const Monkey::Result result = Monkey(*this).Run(options);
  const std::string summary = Monkey::Describe(options, result);
  // A failed run ends the command with the summary as its reason; a good one only logs it.
  if (!result.ok) throw ScriptFailure(summary);
  DevLog::Info(summary);
}

PrefsStore& EngineScriptHost::Prefs() { return PrefsStore::Current(); }

}  // namespace lm
