/*
 * Plays a short staged scene, a newsboy throwing a paper at a house, for as long as m_ads holds a
 * film. Update builds the object tree once, fills in sprites and texts once per showing, and then
 * lets Animate pose everything. Poses come only from the elapsed time, with nothing accumulated,
 * so uneven or dropped frames cannot make the motion drift. Film, clock and showing count belong
 * to m_ads; this class reads them and reports back through Skip and Fail.
 */
#include "engine/sandbox/SandboxFilm.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/SandboxAds.h"
#include "engine/sandbox/SandboxUi.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"

namespace lm {

namespace {
constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kShade{0, 0, 0, 150};
constexpr Color kPaper{250, 246, 232, 255};
constexpr Color kProgress{255, 214, 90, 255};

// Where the newsboy walks from and stops, and where the paper lands (the mailbox), in the film.
constexpr Vec2 kWalkFrom{-500, -300};
constexpr Vec2 kWalkTo{-150, -300};
constexpr Vec2 kDoor{152, -392};
constexpr float kWalkEnd = 0.45f;   // parts of the film's length
constexpr float kThrowEnd = 0.7f;

// Smoothstep: 0 and 1 map to themselves with zero slope there, so the walk starts and stops
// gently.
float Ease(float x) { return x * x * (3 - 2 * x); }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
float Part(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.0f, 1.0f); }
}  // namespace

SandboxFilm::~SandboxFilm() { SandboxUi::Remove(m_root); }

void SandboxFilm::Update(World& world, const Look& look, bool back) {
  // Handled before the film test below, so if skipping ends the film, the stage is hidden in this
  // same call.
  if (m_ads.film() && back) m_ads.Skip();
  if (!m_ads.film()) {
    SandboxUi::Hide(m_root);
    return;
  }
  if (!m_root) Build(world);
  // m_filled is updated only after a successful Fill, so a failed one is tried again while a film
  // is still held. Activation comes later, which keeps a first showing from appearing with missing
  // art.
  if (m_filled != m_ads.shows()) {
    if (!Fill(look)) return;
    m_filled = m_ads.shows();
  }
  m_root.get()->SetActive(true);
  Animate();
}

void SandboxFilm::Build(World& world) {
  SceneObject& root = SandboxUi::Root(world, kRoot);
  m_root = root.ref();
  root.SetActive(false);
  const auto centred = [](Vec2 position, Vec2 size) {
    return SandboxUi::Box{{0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
  };
  SandboxUi::Panel(root, "veil", SandboxUi::kFull, kBlack);
  SceneObject& stage = SandboxUi::Panel(root, "pnl_film", centred({0, 0}, {720, 1280}), kWhite);
  // A clear parent for the three house pieces, so one scale zooms them together and leaves the
  // paper and newsboy alone. Measured about their centres, the pieces meet exactly: roof 150 to
  // 450, storey -190 to 150, ground -450 to -190.
  SceneObject& house = SandboxUi::Panel(stage, "pnl_house", centred({0, -80}, {720, 900}), {0, 0, 0, 0});
  SceneObject& roof = SandboxUi::Panel(house, "img_roof", centred({0, 300}, {720, 300}), kWhite);
  SceneObject& storey = SandboxUi::Panel(house, "img_storey", centred({0, -20}, {720, 340}), kWhite);
  SceneObject& ground = SandboxUi::Panel(house, "img_ground", centred({0, -320}, {720, 260}), kWhite);
  SceneObject& paper = SandboxUi::Panel(stage, "img_paper", centred(kWalkTo, {56, 30}), kPaper);
  SceneObject& boy = SandboxUi::Panel(stage, "img_newsboy", centred(kWalkFrom, {256, 256}), kWhite);
  // This order must match the names array in Fill, which pairs sprites with images by index.
  SceneObject* art[kArt] = {&stage, &roof, &storey, &ground, &boy};
  for (int i = 0; i < kArt; ++i) m_parts.art[i] = art[i]->GetComponent<Image>();
  m_parts.house = &house.rectTransform();
  m_parts.paper = &paper.rectTransform();
  m_parts.newsboy = &boy.rectTransform();
  SceneObject& band = SandboxUi::Panel(stage, "pnl_caption", {{0, 0.5f}, {1, 0.5f}, {0, 470}, {0, 120}}, kShade);
  m_parts.caption = &SandboxUi::Label(band, "txt_caption", {{0, 0}, {1, 1}, {0, 0}, {-60, 0}}, nullptr, 46, kWhite);

  m_parts.notice = &SandboxUi::Label(root, "txt_notice", {{0, 1}, {1, 1}, {-60, -50}, {-180, 60}}, nullptr, 24, kWhite,
                                     TextAnchor::MiddleLeft);
  SceneObject& count = SandboxUi::Panel(root, "pnl_countdown", {{1, 1}, {1, 1}, {-70, -50}, {84, 84}}, kShade);
  m_parts.countdown = &SandboxUi::Label(count, "txt_countdown", SandboxUi::kFull, nullptr, 40, kWhite);
  m_parts.progress = SandboxUi::Panel(root, "img_progress", {{0, 0}, {1, 0}, {0, 6}, {0, 12}}, kProgress)
                         .GetComponent<Image>();
  m_parts.progress->SetType(Image::Type::Filled);
  m_parts.progress->SetFillMethod(Image::FillMethod::Horizontal);
  Button& skip = SandboxUi::LabelledButton(root, "btn_skip", {{1, 0}, {1, 0}, {-130, 90}, {220, 88}}, kShade, 30);
  // The listener captures a bare this, so the tree must not outlive this object; the destructor
  // removes it.
  skip.onClick().AddListener([this] { m_ads.Skip(); });
  m_parts.skip = &SandboxUi::LabelOf(skip);
}

bool SandboxFilm::Fill(const Look& look) {
  const SandboxVideo& film = *m_ads.film();
  const std::string names[kArt] = {film.Sprite("background"), film.Sprite("roof"), film.Sprite("storey"),
                                   film.Sprite("ground"), film.Newsboy(look.newsboy)};
  for (int i = 0; i < kArt; ++i) {
    const Sprite* sprite = look.sprites ? look.sprites(names[i]) : nullptr;
    // Stops at the first missing sprite. Images before it already carry the new art, but a later
    // successful Fill sets them all again.
    if (!sprite) {
      m_ads.Fail("sprite \"" + names[i] + "\" is missing");
      return false;
    }
    m_parts.art[i]->SetSprite(sprite);
  }
  // Texts are read in the current language only here, so a language change during a film shows at
  // the next fill.
  const std::pair<Text*, const LocalizedText*> texts[] = {
      {m_parts.caption, &film.caption()}, {m_parts.notice, &film.notice()}, {m_parts.skip, &film.skip()}};
  for (const auto& [text, value] : texts) {
    text->SetFont(look.font);
    text->SetText(value->Get(look.language));
  }
  // Only the font is set; Animate writes the number.
  m_parts.countdown->SetFont(look.font);
  return true;
}

void SandboxFilm::Animate() {
  // The division needs a length above zero.
  const double length = m_ads.film()->seconds();
  const float t = static_cast<float>(std::clamp(m_ads.elapsed() / length, 0.0, 1.0));
  const float zoom = 1 + 0.06f * t;
  m_parts.house->SetLocalScale({zoom, zoom, 1});

  const float walk = Part(t, 0, kWalkEnd);
  // The sine runs over 18 radians, giving five full hops and part of a sixth. At the end of the
  // walk the hop is forced to 0; the sine would otherwise leave him about 12 units in the air.
  const float hop = walk < 1 ? std::fabs(std::sin(walk * 18.0f)) * 16.0f : 0.0f;
  Vec2 boy = Lerp(kWalkFrom, kWalkTo, Ease(walk));
  m_parts.newsboy->SetAnchoredPosition({boy.x, boy.y + hop});

  const float fly = Part(t, kWalkEnd, kThrowEnd);
  m_parts.paper->sceneObject()->SetActive(t >= kWalkEnd);
  // Starts beside the stopped newsboy at (-90, -260). The sine adds an arc of 160 at mid-flight,
  // so halfway the paper is at (31, -166); at the door the arc is back to about 0.
  Vec2 paper = Lerp({kWalkTo.x + 60, kWalkTo.y + 40}, kDoor, fly);
  paper.y += std::sin(fly * 3.14159265f) * 160.0f;
  const float paperScale = 1 - 0.35f * fly;
  m_parts.paper->SetAnchoredPosition(paper);
  m_parts.paper->SetLocalScale({paperScale, paperScale, 1});

  const float reveal = Part(t, kThrowEnd, kThrowEnd + 0.1f);
  // The parent is the shaded band, switched as a whole, while the fade is set on the label. In a
  // 10 second film the caption fades in from second 7 to 8.
  m_parts.caption->sceneObject()->parent()->SetActive(reveal > 0);
  m_parts.caption->SetFade(reveal);

  // Rounds up, so 0.8 seconds left shows 1, and never goes below 1. The small subtraction stops
  // rounding noise just above a whole second from showing the next higher number.
  const int left = std::max(1, static_cast<int>(std::ceil(length - m_ads.elapsed() - 1e-6)));
  if (m_parts.countdown->text() != std::to_string(left)) m_parts.countdown->SetText(std::to_string(left));
  m_parts.progress->SetFillAmount(t);
}

}  // namespace lm
