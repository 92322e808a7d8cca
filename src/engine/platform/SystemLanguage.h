#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lm {

// The languages the game can start in; every other system language counts as English.
enum class SystemLanguage { Korean, English, Japanese, TChinese, SChinese };

// Reads the system's language from the environment ourselves (SDL's preferred-locale call
// ignores LC_ALL): the first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that is set and not empty.
class SystemLanguageReader {
 public:
  using GetEnv = std::function<const char*(const char*)>;

  // The current process's system language.
  static SystemLanguage Read();
  // The locale name that decides the language ("" when none is set). LANGUAGE is a colon list
  // of which the first non-empty entry counts.
  static std::string LocaleName(const GetEnv& getEnv);
  // ja → Japanese, ko → Korean, zh with script Hans or region CN/SG → Simplified, zh with script
  // Hant or region TW/HK → Traditional; everything else (plain "zh" included) → English.
  // Accepts "ll_RR.codeset@modifier" and BCP 47 forms ("zh-Hant-TW"), any letter case.
  static SystemLanguage OfLocale(std::string_view locale);
};

}  // namespace lm
