// The system language: which variable decides, and how a locale name maps to a language.

#include <gtest/gtest.h>

#include <map>

#include "engine/platform/SystemLanguage.h"

namespace lm {
namespace {

// The language part must match whole and in any letter case, so "KO" is Korean while "jam_JM" and
// "kok_IN" fall back to English. For Chinese a script outranks the region: "zh_Hans_HK" is
// Simplified and "zh_Hant_CN" Traditional. With neither a script nor a listed region, as in "zh"
// or "zh_MO", the result is English.
TEST(SystemLanguageTest, LocaleNamesMapToTheFiveLanguages) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  using L = SystemLanguage;
  const Case cases[] = {
      {"ja_JP.UTF-8", L::Japanese}, {"ja", L::Japanese},           {"ko_KR.UTF-8", L::Korean},
      {"KO", L::Korean},            {"zh_CN.UTF-8", L::SChinese},  {"zh_SG", L::SChinese},
      {"zh-Hans", L::SChinese},     {"zh_Hans_HK", L::SChinese},   {"zh-Hans-TW", L::SChinese},
      {"zh_TW.Big5", L::TChinese},  {"zh_HK.UTF-8", L::TChinese},  {"zh-Hant", L::TChinese},
      {"zh_Hant_CN", L::TChinese},  {"zh_cn", L::SChinese},        {"zh", L::English},
      {"zh_MO", L::English},        {"zh.UTF-8", L::English},      {"de_DE.UTF-8@euro", L::English},
      {"en_US", L::English},        {"C", L::English},             {"POSIX", L::English},
      {"", L::English},             {"jam_JM", L::English},        {"kok_IN", L::English},
      {"jp_JP", L::English},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemLanguageReader::OfLocale(c.locale), c.language) << c.locale;
}

// An empty variable counts as unset, and LANGUAGE is a colon-separated list whose first non-empty
// entry wins. So ":zh_TW:en" gives "zh_TW", while ":" holds no entry and lets LC_MESSAGES decide.
// LC_CTYPE is not consulted.
TEST(SystemLanguageTest, FirstSetVariableDecidesInTheirOrder) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    Env env;
    const char* locale;
  };
  const Case cases[] = {
      {{{"LANGUAGE", "ja:en"}, {"LC_ALL", "ko_KR"}, {"LANG", "zh_CN"}}, "ja"},
      {{{"LANGUAGE", ""}, {"LC_ALL", "ko_KR.UTF-8"}, {"LANG", "zh_CN"}}, "ko_KR.UTF-8"},
      {{{"LANGUAGE", ":zh_TW:en"}, {"LANG", "de_DE"}}, "zh_TW"},
      {{{"LANGUAGE", ":"}, {"LC_MESSAGES", "ja_JP"}}, "ja_JP"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "zh_HK"}, {"LANG", "ko_KR"}}, "zh_HK"},
      {{{"LANG", "de_DE.UTF-8"}}, "de_DE.UTF-8"},
      {{{"LC_CTYPE", "ja_JP"}}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    // Returns null for a variable the row leaves out, as getenv does, which keeps unset apart from
    // set but empty.
    const auto getEnv = [&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(SystemLanguageReader::LocaleName(getEnv), c.locale);
  }
}

}  // namespace
}  // namespace lm
