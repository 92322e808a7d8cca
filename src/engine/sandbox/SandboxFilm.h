#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/ObjectRef.h"

namespace lm {

class World;
class SandboxAds;
class Sprite;
class Image;
class Text;
class RectTransform;
struct Font;

// The sandbox video, drawn above the game while it plays: the newsboy walks up to the house
// front and throws the paper into the mailbox, with a countdown, a progress bar and a skip control
// (the back input skips too). It is drawn from the game's sprites, moved and scaled by code.
// Paths (for scenarios):
//   SandboxVideo/{pnl_film/..., txt_notice, pnl_countdown/txt_countdown, img_progress, btn_skip}
class SandboxFilm {
 public:
  static constexpr const char* kRoot = "SandboxVideo";
  using SpriteLookup = std::function<const Sprite*(std::string_view)>;

  explicit SandboxFilm(SandboxAds& ads) : m_ads(ads) {}
  ~SandboxFilm();
  SandboxFilm(const SandboxFilm&) = delete;
  SandboxFilm& operator=(const SandboxFilm&) = delete;

  // Shows, moves or removes the film by the ads service's state. `newsboy` is the visiting
  // newsboy's type name; a sprite that cannot be found fails the video.
  void Update(World& world, const SpriteLookup& sprites, const Font* font, const std::string& language,
              const std::string& newsboy, bool back);
  bool shown() const { return static_cast<bool>(m_root); }

 private:
  struct Parts {
    RectTransform* house = nullptr;
    RectTransform* newsboy = nullptr;
    RectTransform* paper = nullptr;
    Text* caption = nullptr;
    Text* countdown = nullptr;
    Image* progress = nullptr;
  };
  // False (and the video failed) when a sprite is missing.
  bool Build(World& world, const SpriteLookup& sprites, const Font* font, const std::string& language,
             const std::string& newsboy);
  void Animate();
  void Close();

  SandboxAds& m_ads;
  ObjectRef m_root;
  Parts m_parts;
};

}  // namespace lm
