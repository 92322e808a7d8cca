/*
 * Creates a store and a video service, registers both with DeviceServices for as long as this
 * object lives, and draws them through an overlay. The overlay gets functions rather than values,
 * so language, font and sprites are looked up when it asks, not at construction. Each Update
 * refreshes the overlay first, then polls the services while a view exists.
 */
#include "core/SandboxServices.h"

#include <array>

#include "core/Global.h"
#include "core/Loader.h"
#include "data/ConstValue.h"
#include "data/FieldList.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/PlatformSession.h"
#include "engine/platform/SandboxAds.h"
#include "engine/platform/SandboxStore.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Engine.h"
#include "engine/sandbox/SandboxOverlay.h"
#include "state/AccountInfo.h"
#include "state/ConfigInfo.h"

namespace lm {

namespace {
SandboxServices* g_current = nullptr;

// The locale table's column of each language, the key of the sandbox files' texts.
constexpr std::array<const char*, 5> kColumns{"korean", "english", "japanese", "t_chinese", "s_chinese"};

LocaleType Language() { return Global::config().localeType; }

std::string Column() {
  const auto i = static_cast<std::size_t>(Language());
  // A language outside the table, even a negative one, which becomes a huge index, falls back to
  // "english"; index 2 gives "japanese".
  return i < kColumns.size() ? kColumns[i] : kColumns[1];
}

std::string VisitingNewsboy() {
  if (!AccountInfo::Util::IsLoaded()) return {};
  return std::string(NameOf(Global::account().lobby.newsboyLastType));
}

const Font* GameFont() {
  const Loader* loader = Loader::inst();
  // Null until a loader has begun its boot, and again after it is destroyed.
  return loader ? loader->GetFont(ConstValue::localeFont().GetVal(Language())) : nullptr;
}

const Sprite* GameSprite(std::string_view name) {
  const Loader* loader = Loader::inst();
  return loader ? loader->GetSprite(name) : nullptr;
}

double NowSeconds() {
  // Both sides become double before the division, so fractions survive: half a second's ticks give
  // 0.5, not 0.
  return static_cast<double>(WallClock::Current().NowTicks()) / static_cast<double>(LocalDateTime::kTicksPerSecond);
}
}  // namespace

SandboxServices::SandboxServices(Engine& engine, const PlatformOptions& options) {
  m_store = std::make_unique<SandboxStore>(SandboxStore::Options{
      [] { return AssetFiles::ReadText(SandboxCatalogue::kResource); }, Column,
      DataDir::File(SandboxStore::kTransactionFile), options.storeUnavailable});
  m_ads = std::make_unique<SandboxAds>(SandboxAds::Options{
      [] { return AssetFiles::ReadText(SandboxVideo::kResource); }, options.adsUnavailable});
  // The overlay takes raw pointers to both services, so they are made first; being declared last,
  // it is also destroyed first.
  m_overlay = std::make_unique<SandboxOverlay>(engine.world(), engine.input(), m_store.get(), m_ads.get(),
                                               SandboxOverlay::Look{GameSprite, GameFont, Column, VisitingNewsboy});
  DeviceServices::SetPurchasing(m_store.get());
  DeviceServices::SetAds(m_ads.get());
  g_current = this;
}

SandboxServices::~SandboxServices() {
  if (g_current == this) g_current = nullptr;
  // Unregisters only what is still ours, and does so before the members are destroyed, so
  // DeviceServices keeps no pointer to a dead service.
  if (DeviceServices::purchasing() == m_store.get()) DeviceServices::SetPurchasing(nullptr);
  if (DeviceServices::ads() == m_ads.get()) DeviceServices::SetAds(nullptr);
}

void SandboxServices::Update() {
  m_overlay->Update();
  if (!Global::hasView()) return;
  m_store->Poll();
  m_ads->Poll(NowSeconds());
}

bool SandboxServices::Covering() { return g_current && g_current->m_overlay->covering(); }

}  // namespace lm
