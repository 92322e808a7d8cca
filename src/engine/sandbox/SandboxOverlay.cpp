/*
 * Runs once a frame as a link between the two services' state and the objects that draw it. A
 * service that is null gets no film or sheet, so each use tests its pointer.
 */
#include "engine/sandbox/SandboxOverlay.h"

#include "engine/input/InputSystem.h"
#include "engine/platform/SandboxAds.h"
#include "engine/platform/SandboxStore.h"

namespace lm {

SandboxOverlay::SandboxOverlay(World& world, InputSystem& input, SandboxStore* store, SandboxAds* ads, Look look)
    : m_world(world), m_input(input), m_store(store), m_ads(ads), m_look(std::move(look)) {
  if (m_store) m_sheet = std::make_unique<SandboxStoreSheet>(*m_store);
  if (m_ads) m_film = std::make_unique<SandboxFilm>(*m_ads);
}

SandboxOverlay::~SandboxOverlay() = default;

bool SandboxOverlay::covering() const { return (m_store && m_store->sheet()) || (m_ads && m_ads->film()); }

void SandboxOverlay::Update() {
  // Something still shown after its service has finished needs one more pass, because that pass
  // hides it.
  if (!covering() && !(m_sheet && m_sheet->shown()) && !(m_film && m_film->shown())) return;
  const Font* font = m_look.font ? m_look.font() : nullptr;
  const std::string language = m_look.language ? m_look.language() : std::string(LocalizedText::kFallback);
  // One back input does one thing: a video over a sheet is skipped first.
  bool back = m_input.backPressed();
  if (m_film) {
    // Read before the film's update, which may end the video; the same back input would otherwise
    // reach the sheet too.
    const bool playing = m_ads->film() != nullptr;
    const std::string newsboy = m_look.newsboy ? m_look.newsboy() : std::string();
    m_film->Update(m_world, {m_look.sprite, font, language, newsboy}, back && playing);
    if (playing) back = false;
  }
  if (m_sheet) m_sheet->Update(m_world, font, back);
}

}  // namespace lm
