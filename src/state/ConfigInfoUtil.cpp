#include "core/Global.h"
#include "data/JsonBind.h"
#include "engine/platform/SystemLanguage.h"
#include "state/ConfigInfo.h"
#include "state/PrefsKey.h"
#include "state/RecordSlot.h"
#include "state/SavedText.h"

namespace lm {
namespace {

RecordSlot<ConfigInfo>& Slot() { return RecordSlot<ConfigInfo>::Process(); }

}  // namespace

ConfigInfo& ConfigInfo::Util::Load() {
  if (ConfigInfo* current = Slot().get()) return *current;
  const std::string text = SavedText::Read(PrefsKey::CONFIG);
  if (!text.empty()) {
    try {
      Slot().Replace(std::make_unique<ConfigInfo>(ConfigInfo::FromJson(text)));
      return *Slot().get();
    } catch (const JsonError& e) {
      // Settings have no recovery of their own: keep the text, then start from new settings.
      SavedText::KeepDamaged(PrefsKey::CONFIG, text, e.what());
    }
  }
  Save(NewDefault(SystemLanguageReader::Read()));
  return *Slot().get();
}

void ConfigInfo::Util::Save(const ConfigInfo& config) {
  const ConfigInfo& current = Slot().MakeCurrent(config);
  SavedText::Write(PrefsKey::CONFIG, current.ToJson());
}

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

void ConfigInfo::Util::Unload() { Slot().Drop(); }

ConfigInfo& Global::config() { return ConfigInfo::Util::Load(); }

}  // namespace lm
