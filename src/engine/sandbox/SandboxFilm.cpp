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
constexpr Color kInk{74, 52, 44, 255};
constexpr Color kShade{0, 0, 0, 150};
constexpr Color kPaper{250, 246, 232, 255};
constexpr Color kProgress{255, 214, 90, 255};

// Where the newsboy walks from and stops, and where the paper lands (the mailbox), in the film.
constexpr Vec2 kWalkFrom{-500, -300};
constexpr Vec2 kWalkTo{-150, -300};
constexpr Vec2 kDoor{152, -392};
constexpr float kWalkEnd = 0.45f;   // parts of the film's length
constexpr float kThrowEnd = 0.7f;

float Ease(float x) { return x * x * (3 - 2 * x); }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
float Part(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.0f, 1.0f); }
}  // namespace

SandboxFilm::~SandboxFilm() { Close(); }

void SandboxFilm::Update(World& world, const SpriteLookup& sprites, const Font* font, const std::string& language,
                         const std::string& newsboy, bool back) {
  if (!m_ads.film()) {
    Close();
    return;
  }
  if (back) {
    m_ads.Skip();
    Close();
    return;
  }
  if (!m_root && !Build(world, sprites, font, language, newsboy)) return;
  Animate();
}

bool SandboxFilm::Build(World& world, const SpriteLookup& sprites, const Font* font, const std::string& language,
                        const std::string& newsboy) {
  const SandboxVideo& film = *m_ads.film();
  const std::string names[] = {film.Sprite("background"), film.Sprite("roof"), film.Sprite("storey"),
                               film.Sprite("ground"), film.Newsboy(newsboy)};
  const Sprite* art[5] = {};
  for (int i = 0; i < 5; ++i) {
    art[i] = sprites ? sprites(names[i]) : nullptr;
    if (!art[i]) {
      m_ads.Fail("sprite \"" + names[i] + "\" is missing");
      return false;
    }
  }
  SceneObject& root = SandboxUi::Root(world, kRoot);
  m_root = root.ref();
  SandboxUi::Panel(root, "veil", SandboxUi::kFull, kBlack);
  SceneObject& stage = SandboxUi::Panel(root, "pnl_film", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {720, 1280}}, kWhite, art[0]);
  SceneObject& house = SandboxUi::Panel(stage, "pnl_house", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -80}, {720, 900}}, {0, 0, 0, 0});
  SandboxUi::Panel(house, "img_roof", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {720, 300}}, kWhite, art[1]);
  SandboxUi::Panel(house, "img_storey", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {720, 340}}, kWhite, art[2]);
  SandboxUi::Panel(house, "img_ground", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -320}, {720, 260}}, kWhite, art[3]);
  m_parts.house = &house.rectTransform();
  m_parts.paper = &SandboxUi::Panel(stage, "img_paper", {{0.5f, 0.5f}, {0.5f, 0.5f}, kWalkTo, {56, 30}}, kPaper)
                       .rectTransform();
  m_parts.newsboy = &SandboxUi::Panel(stage, "img_newsboy", {{0.5f, 0.5f}, {0.5f, 0.5f}, kWalkFrom, {256, 256}},
                                      kWhite, art[4])
                         .rectTransform();
  SceneObject& band = SandboxUi::Panel(stage, "pnl_caption", {{0, 0.5f}, {1, 0.5f}, {0, 470}, {0, 120}}, kShade);
  m_parts.caption = &SandboxUi::Label(band, "txt_caption", {{0, 0}, {1, 1}, {0, 0}, {-60, 0}}, font, 46, kWhite);
  m_parts.caption->SetText(film.caption().Get(language));

  SandboxUi::Label(root, "txt_notice", {{0, 1}, {1, 1}, {-60, -50}, {-180, 60}}, font, 24, kWhite,
                   TextAnchor::MiddleLeft)
      .SetText(film.notice().Get(language));
  SceneObject& count = SandboxUi::Panel(root, "pnl_countdown", {{1, 1}, {1, 1}, {-70, -50}, {84, 84}}, kShade);
  m_parts.countdown = &SandboxUi::Label(count, "txt_countdown", SandboxUi::kFull, font, 40, kWhite);
  SceneObject& bar = SandboxUi::Panel(root, "img_progress", {{0, 0}, {1, 0}, {0, 6}, {0, 12}}, kProgress);
  m_parts.progress = bar.GetComponent<Image>();
  m_parts.progress->SetType(Image::Type::Filled);
  m_parts.progress->SetFillMethod(Image::FillMethod::Horizontal);
  SandboxUi::LabelledButton(root, "btn_skip", {{1, 0}, {1, 0}, {-130, 90}, {220, 88}}, kShade, font,
                            film.skip().Get(language), 30)
      .onClick()
      .AddListener([this] { m_ads.Skip(); });
  return true;
}

void SandboxFilm::Animate() {
  const double length = m_ads.film()->seconds();
  const float t = static_cast<float>(std::clamp(m_ads.elapsed() / length, 0.0, 1.0));
  const float zoom = 1 + 0.06f * t;
  m_parts.house->SetLocalScale({zoom, zoom, 1});

  const float walk = Part(t, 0, kWalkEnd);
  const float hop = walk < 1 ? std::fabs(std::sin(walk * 18.0f)) * 16.0f : 0.0f;
  Vec2 boy = Lerp(kWalkFrom, kWalkTo, Ease(walk));
  m_parts.newsboy->SetAnchoredPosition({boy.x, boy.y + hop});

  const float fly = Part(t, kWalkEnd, kThrowEnd);
  m_parts.paper->sceneObject()->SetActive(t >= kWalkEnd);
  Vec2 paper = Lerp({kWalkTo.x + 60, kWalkTo.y + 40}, kDoor, fly);
  paper.y += std::sin(fly * 3.14159265f) * 160.0f;
  const float paperScale = 1 - 0.35f * fly;
  m_parts.paper->SetAnchoredPosition(paper);
  m_parts.paper->SetLocalScale({paperScale, paperScale, 1});

  const float shown = Part(t, kThrowEnd, kThrowEnd + 0.1f);
  m_parts.caption->sceneObject()->parent()->SetActive(shown > 0);
  m_parts.caption->SetFade(shown);

  const int left = std::max(1, static_cast<int>(std::ceil(length - m_ads.elapsed() - 1e-6)));
  if (m_parts.countdown->text() != std::to_string(left)) m_parts.countdown->SetText(std::to_string(left));
  m_parts.progress->SetFillAmount(t);
}

void SandboxFilm::Close() {
  SandboxUi::Remove(m_root);
  m_parts = {};
}

}  // namespace lm
