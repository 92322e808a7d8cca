/*
 * Turns SDL controller events into presses and releases on the input system. Handle routes each
 * event to Added, Removed, Button or Axis. Directions from the d-pad and the left stick meet in
 * Press, which sends the press and records it in m_held; Tick then repeats it when it falls due.
 * There is one such slot for all controllers, so the latest direction replaces the one before.
 * Directions reach the input system as presses only, while the other buttons send a release too.
 */
#include "engine/input/SdlGamepad.h"

#include "engine/platform/DevLog.h"

#include <cstdlib>
#include <string>

namespace lm {
namespace {

// A button outside this list gives nothing, and Button then drops the event.
std::optional<InputSystem::Pad> PadButton(Uint8 button) {
  using P = InputSystem::Pad;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return P::A;
    case SDL_CONTROLLER_BUTTON_B: return P::B;
    case SDL_CONTROLLER_BUTTON_X: return P::X;
    case SDL_CONTROLLER_BUTTON_Y: return P::Y;
    case SDL_CONTROLLER_BUTTON_START: return P::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return P::Back;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return P::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return P::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return P::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return P::Down;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return P::LB;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return P::RB;
    default: return std::nullopt;
  }
}

bool IsDirection(InputSystem::Pad p) {
  using P = InputSystem::Pad;
  return p == P::Left || p == P::Right || p == P::Up || p == P::Down;
}

}  // namespace

SdlGamepad::SdlGamepad(InputSystem& input, const std::vector<std::filesystem::path>& mappingFiles) : m_input(input) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    DevLog::Warning(std::string("Input: no game controllers: ") + SDL_GetError());
    return;
  }
  // Set only after SDL started the subsystem, so that Added ignores devices when it did not, and
  // the destructor quits only what was begun here.
  m_started = true;
  for (const std::filesystem::path& file : mappingFiles) {
    std::error_code ec;
    // The error_code overload does not throw, so a path that is absent or cannot be examined is
    // passed over quietly.
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    const int n = SDL_GameControllerAddMappingsFromFile(file.c_str());
    if (n < 0) {
      DevLog::Warning("Input: controller mappings in " + file.string() + " not read: " + SDL_GetError());
    } else {
      DevLog::Info("Input: " + std::to_string(n) + " controller mappings from " + file.string());
    }
  }
}

SdlGamepad::~SdlGamepad() {
  // The controllers have to be closed while the subsystem still runs, hence before the quit.
  for (auto& [id, pad] : m_pads) SDL_GameControllerClose(pad);
  if (m_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepad::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: Added(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: Removed(e.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Button(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION: Axis(e.caxis.which, e.caxis.axis, e.caxis.value); return true;
    default: return false;
  }
}

// `deviceIndex` is SDL's index of the joystick, not an instance id.
void SdlGamepad::Added(int deviceIndex) {
  if (!m_started || !SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    DevLog::Warning(std::string("Input: cannot open a game controller: ") + SDL_GetError());
    return;
  }
  // Only the added event carries a device index. The later events name the controller by its
  // instance id, so the maps are keyed by that.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (m_pads.count(id)) {
    SDL_GameControllerClose(pad);  // the same controller announced twice
    return;
  }
  m_pads[id] = pad;
  // SDL may have no name for a controller and return null, which must not be made into a
  // std::string.
  const char* name = SDL_GameControllerName(pad);
  DevLog::Info(std::string("Input: game controller connected: ") + (name ? name : "unnamed"));
}

void SdlGamepad::Removed(SDL_JoystickID id) {
  if (m_aHeldBy == id) {
    m_aHeldBy = -1;
    m_input.PadReleaseAll();
  }
  if (m_held && m_held->pad == id) m_held.reset();
  m_stick.erase(id);
  auto it = m_pads.find(id);
  if (it == m_pads.end()) return;
  SDL_GameControllerClose(it->second);
  m_pads.erase(it);
  DevLog::Info("Input: game controller disconnected");
}

void SdlGamepad::Button(SDL_JoystickID id, Uint8 button, bool down) {
  const std::optional<Pad> pad = PadButton(button);
  if (!pad) return;
  if (IsDirection(*pad)) {
    if (down) return Press(id, *pad, false);
    // Letting go of a direction stops the repeat only if that direction is still the one held.
    // With Left pressed, then Up, releasing Left leaves Up repeating. A stick direction is not
    // ended by the d-pad either.
    if (m_held && m_held->pad == id && !m_held->fromStick && m_held->direction == *pad) m_held.reset();
    return;
  }
  if (*pad == Pad::A) {
    if (down && m_aHeldBy >= 0 && m_aHeldBy != id) return;  // another controller holds A
    m_aHeldBy = down ? id : -1;
  }
  if (down) {
    m_input.PadDown(*pad);
  } else {
    m_input.PadUp(*pad);
  }
}

void SdlGamepad::Press(SDL_JoystickID id, Pad direction, bool fromStick) {
  // The delay counts from the time of the last Tick, as events carry no time in this clock. A
  // press after Tick(10.0) is first repeated at 10.4, then about every 0.15 seconds.
  m_held = Held{id, direction, fromStick, m_now + kRepeatDelay};
  m_input.PadDown(direction);
}

// The left stick's stronger axis past the dead zone is a direction; back under the release
// line, it is let go.
void SdlGamepad::Axis(SDL_JoystickID id, Uint8 axis, Sint16 value) {
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  auto& [x, y] = m_stick[id];
  (axis == SDL_CONTROLLER_AXIS_LEFTX ? x : y) = value;
  // Widened to int because the lowest Sint16, -32768, has a magnitude that Sint16 cannot hold.
  const int ax = std::abs(static_cast<int>(x));
  const int ay = std::abs(static_cast<int>(y));
  const bool holding = m_held && m_held->pad == id && m_held->fromStick;
  if (holding) {
    const bool horizontal = m_held->direction == Pad::Left || m_held->direction == Pad::Right;
    // The gap between the two limits keeps a stick near the edge from flickering. Pushed to 17000
    // it presses Right, at 12000 it still holds, at 10000 it lets go.
    if ((horizontal ? ax : ay) >= kStickRelease) return;
    m_held.reset();
  }
  // Reached in the same event that let a direction go, so the other axis can take over at once:
  // with Right held and y at 18000, x falling to 5000 presses Down.
  if (std::max(ax, ay) < kStickPress) return;
  // Equal axes count as horizontal. SDL's y grows downwards, so a negative y is up.
  const Pad direction = ax >= ay ? (x < 0 ? Pad::Left : Pad::Right) : (y < 0 ? Pad::Up : Pad::Down);
  Press(id, direction, true);
}

void SdlGamepad::Tick(double now) {
  m_now = now;
  if (!m_held || now < m_held->next) return;
  // Counted from now and not from the missed due time, so a long frame gives one repeat and no
  // burst.
  m_held->next = now + kRepeatPeriod;
  m_input.PadDown(m_held->direction);
}

}  // namespace lm
