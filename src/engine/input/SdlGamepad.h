#pragma once

#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace lm {

// Game controllers through SDL's GameController API: the buttons of SDL's standard layout (from
// its built-in mappings, plus the mapping files given that exist) become the input system's
// controller buttons. Controllers plugged in while the game runs work at once; one unplugged
// mid-press lets go of what it held. The left stick is a d-pad with a dead zone: a direction is
// taken past half its travel and let go under a third, and a held direction (stick or d-pad)
// repeats after a pause at a steady rate.
class SdlGamepad {
 public:
  static constexpr double kRepeatDelay = 0.4;    // seconds before a held direction repeats
  static constexpr double kRepeatPeriod = 0.15;  // seconds between repeats
  static constexpr int kStickPress = 16384;      // of 32767: a direction is taken past this
  static constexpr int kStickRelease = 10923;    // and let go under this

  // Starts SDL's controller subsystem (opening the controllers already plugged in arrives as
  // device-added events) and reads the mapping files that exist.
  SdlGamepad(InputSystem& input, const std::vector<std::filesystem::path>& mappingFiles);
  ~SdlGamepad();
  SdlGamepad(const SdlGamepad&) = delete;
  SdlGamepad& operator=(const SdlGamepad&) = delete;

  // Whether the event was a controller's.
  bool Handle(const SDL_Event& e);
  // Repeats a held direction; the frame calls it with its time in seconds.
  void Tick(double now);
  std::size_t connected() const { return m_pads.size(); }

 private:
  using Pad = InputSystem::Pad;
  struct Held {
    SDL_JoystickID pad = -1;
    Pad direction = Pad::Up;
    bool fromStick = false;
    double next = 0;
  };
  void Added(int deviceIndex);
  void Removed(SDL_JoystickID id);
  void Button(SDL_JoystickID id, Uint8 button, bool down);
  void Axis(SDL_JoystickID id, Uint8 axis, Sint16 value);
  void Press(SDL_JoystickID id, Pad direction, bool fromStick);

  InputSystem& m_input;
  bool m_started = false;
  std::map<SDL_JoystickID, SDL_GameController*> m_pads;
  std::map<SDL_JoystickID, std::pair<Sint16, Sint16>> m_stick;  // the left stick's x, y
  std::optional<Held> m_held;       // the direction that repeats
  SDL_JoystickID m_aHeldBy = -1;    // the controller whose A is down
  double m_now = 0;
};

}  // namespace lm
