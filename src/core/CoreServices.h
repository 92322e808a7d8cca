#pragma once

namespace lm {

class Engine;

// Points the seams of the lower layers at the running game: the world that panel roots are
// found in, the UI services (sprites and fonts from the boot loader, the engine's back input,
// quitting with the account saved) and the localization's player state (the name of the cat
// whose room is shown). Registers the component kinds too.
struct CoreServices {
  static void Install(Engine& engine);
  // Clears what Install set (the engine is going away).
  static void Uninstall();
  // Saves the account (when one was loaded) and asks the engine to end the frame loop.
  static void Quit();
};

}  // namespace lm
