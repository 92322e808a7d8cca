/*
 * Keeps the settings in one process-wide slot. Load answers from memory first, then from the saved
 * text, then with new defaults, while Save and Unload act on the same slot. Registry::config() is
 * Load itself, so its first call may read and even write the store.
 */
#include "data/JsonBind.h"
#include "engine/platform/SystemLanguage.h"
#include "state/ConfigInfo.h"
#include "state/PrefsKey.h"
#include "state/RecordSlot.h"
#include "state/Registry.h"

namespace lm {
namespace {

RecordSlot<ConfigInfo>& ConfigSlot() { return RecordSlot<ConfigInfo>::Process(); }

}  // namespace

ConfigInfo& ConfigInfo::Util::Load() {
  if (ConfigInfo* current = ConfigSlot().get()) return *current;
  try {
    if (ConfigSlot().LoadSaved(PrefsKey::CONFIG)) return *ConfigSlot().get();
  } catch (const JsonError&) {
    // Settings have no recovery of their own: the damaged text is kept, new settings replace it.
  }
  // Reached when nothing is saved and also when the text was damaged. Save fills the slot, so the
  // get() below is not null.
  Save(NewDefault(SystemLanguageReader::Read()));
  return *ConfigSlot().get();
}

void ConfigInfo::Util::Save(const ConfigInfo& config) { ConfigSlot().Save(PrefsKey::CONFIG, config); }

ConfigInfo ConfigInfo::Util::NewDefault(SystemLanguage language) {
  ConfigInfo config;
  config.useBgm = true;
  config.useSfx = true;
  config.skipTutorial = false;
  config.localeType = LocaleOf(language);
  return config;
}

LocaleType ConfigInfo::Util::LocaleOf(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Japanese: return LocaleType::Japanese;
    case SystemLanguage::Korean: return LocaleType::Korean;
    case SystemLanguage::SChinese: return LocaleType::S_Chinese;
    case SystemLanguage::TChinese: return LocaleType::T_Chinese;
    default: return LocaleType::English;
  }
}

// The old object is retired, not destroyed, so references from Load stay valid but detached; the
// next Load reads the store again.
void ConfigInfo::Util::Unload() { ConfigSlot().Drop(); }

ConfigInfo& Registry::config() { return ConfigInfo::Util::Load(); }

}  // namespace lm
