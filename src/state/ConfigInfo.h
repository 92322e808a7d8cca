#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "data/Enums.h"
#include "data/FieldList.h"

namespace lm {

enum class SystemLanguage;

// The player's settings, saved as JSON text under "Config" (not part of the account). The
// defaults are those of new settings; a new record's language comes from the system (Util).
class ConfigInfo {
 public:
  LocaleType localeType = LocaleType::English;
  bool useBgm = true;
  bool useSfx = true;
  bool skipTutorial = false;  // read by the tutorial marks, set by nothing in the game

  // Loads and saves the one settings record of the process.
  class Util {
   public:
    // The process-wide settings: loaded on the first call, or new settings in the system's
    // language, saved at once. Damaged text is kept aside under "Config.damaged.<UTC time>"
    // and replaced by new settings.
    static ConfigInfo& Load();
    // Makes `config` the process-wide settings, writes them under "Config" and flushes.
    static void Save(const ConfigInfo& config);
    // New settings: music and sound on, tutorial not skipped, the language of `language`.
    static ConfigInfo NewDefault(SystemLanguage language);
    static LocaleType LocaleOf(SystemLanguage language);
    // Drops the cached settings without saving (tests and tools that switch stores).
    static void Unload();
  };

  // Util::Save(*this).
  void Save() const;

  std::string ToJson() const;
  // Throws JsonError for text that is not a settings record.
  static ConfigInfo FromJson(std::string_view text);

  static constexpr auto Fields() {
    using S = ConfigInfo;
    return std::tuple{Field("localeType", &S::localeType), Field("useBgm", &S::useBgm), Field("useSfx", &S::useSfx),
                      Field("skipTutorial", &S::skipTutorial)};
  }
};

}  // namespace lm
