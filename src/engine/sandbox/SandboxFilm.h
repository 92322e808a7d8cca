#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/sandbox/SandboxUi.h"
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
// front and throws the paper into the mailbox, with a countdown, a progress bar and a skip
// control (the back input skips too). It is drawn from the game's sprites, moved and scaled by
// code. The tree is made once and hidden between videos. Paths (for scenarios):
//   SandboxVideo/{pnl_film/..., txt_notice, pnl_countdown/txt_countdown, img_progress, btn_skip}
class SandboxFilm {
 public:
  static constexpr const char* kRoot = "SandboxVideo";
  using SpriteLookup = std::function<const Sprite*(std::string_view)>;
  struct Look {
    const SpriteLookup& sprites;
    const Font* font;
    const std::string& language;
    const std::string& newsboy;  // the visiting newsboy's type name
  };

  explicit SandboxFilm(SandboxAds& ads) : m_ads(ads) {}
  ~SandboxFilm();
  SandboxFilm(const SandboxFilm&) = delete;
  SandboxFilm& operator=(const SandboxFilm&) = delete;

  // Shows, moves or hides the film by the ads service's state; a sprite that cannot be found
  // fails the video. The back input skips it.
  void Update(World& world, const Look& look, bool back);
  bool shown() const { return SandboxUi::Shown(m_root); }

 private:
  // The sprites of the background, the roof, the storey, the ground and the newsboy.
  static constexpr int kArt = 5;
  struct Parts {
    Image* art[kArt] = {};
    RectTransform* house = nullptr;
    RectTransform* newsboy = nullptr;
    RectTransform* paper = nullptr;
    Text* caption = nullptr;
    Text* notice = nullptr;
    Text* countdown = nullptr;
    Text* skip = nullptr;
    Image* progress = nullptr;
  };
  void Build(World& world);
  // False (and the video failed) when a sprite is missing.
  bool Fill(const Look& look);
  void Animate();

  SandboxAds& m_ads;
  ObjectRef m_root;
  Parts m_parts;
  std::uint64_t m_filled = 0;  // the show the tree was filled for
};

}  // namespace lm
