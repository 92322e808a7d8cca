#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sandbox/SandboxFilm.h"
#include "engine/sandbox/SandboxStoreSheet.h"

namespace lm {

class World;
class InputSystem;
class SandboxStore;
class SandboxAds;
class Sprite;
struct Font;

// What the sandbox services draw above the game: the store's confirmation sheet and the
// rewarded video. While either is shown it takes every tap (its canvas sorts above the game's)
// and the back input, which cancels the purchase or skips the video; covering() tells the game's
// back handling to ignore the back input meanwhile.
class SandboxOverlay {
 public:
  struct Look {
    std::function<const Sprite*(std::string_view)> sprite;
    std::function<const Font*()> font;             // the font of the game's language
    std::function<std::string()> language;         // a locale column name ("english")
    std::function<std::string()> newsboy;          // the visiting newsboy's type name
  };

  SandboxOverlay(World& world, InputSystem& input, SandboxStore* store, SandboxAds* ads, Look look);
  ~SandboxOverlay();
  SandboxOverlay(const SandboxOverlay&) = delete;
  SandboxOverlay& operator=(const SandboxOverlay&) = delete;

  // Once a frame, after the game's update and before the layout.
  void Update();
  // A purchase waits for the player or a video plays.
  bool covering() const;

 private:
  World& m_world;
  InputSystem& m_input;
  SandboxStore* m_store;
  SandboxAds* m_ads;
  Look m_look;
  std::unique_ptr<SandboxStoreSheet> m_sheet;
  std::unique_ptr<SandboxFilm> m_film;
};

}  // namespace lm
