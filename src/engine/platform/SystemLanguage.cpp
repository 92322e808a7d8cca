/*
 * Chooses the start language from environment variables. Read hands std::getenv to LocaleName,
 * which picks one locale name, and OfLocale splits that name into lower-case subtags and decides
 * by the first, looking at the rest only for Chinese.
 */
#include "engine/platform/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace lm {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The subtags of a locale name before its codeset or modifier: "zh_Hant_TW.UTF-8" → zh, hant, tw.
std::vector<std::string> Subtags(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> tags;
  std::size_t start = 0;
  // With "<=" an empty name still yields one empty tag, so OfLocale may call front(). "ja_JP"
  // gives "ja" (start 0, end 2) and "jp" (start 3, end 5), then start 6 ends the loop.
  while (start <= locale.size()) {
    const std::size_t end = std::min(locale.find_first_of("_-", start), locale.size());
    tags.push_back(Lower(locale.substr(start, end - start)));
    start = end + 1;
  }
  return tags;
}

SystemLanguage ChineseOf(const std::vector<std::string>& tags) {
  // A script subtag decides before a region.
  for (const std::string& t : tags) {
    if (t == "hans") return SystemLanguage::SChinese;
    if (t == "hant") return SystemLanguage::TChinese;
  }
  // Reached only without a script subtag: "zh_HK" gives TChinese, while "zh" alone matches nothing
  // and ends as English.
  for (const std::string& t : tags) {
    if (t == "cn" || t == "sg") return SystemLanguage::SChinese;
    if (t == "tw" || t == "hk") return SystemLanguage::TChinese;
  }
  return SystemLanguage::English;
}

}  // namespace

SystemLanguage SystemLanguageReader::Read() { return OfLocale(LocaleName([](const char* n) { return std::getenv(n); })); }

std::string SystemLanguageReader::LocaleName(const GetEnv& getEnv) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getEnv(name);
    if (!value || !*value) continue;
    std::string_view v = value;
    if (std::string_view(name) != "LANGUAGE") return std::string(v);
    // Skips empty entries: for ":ko:en" the first pass finds end 0, the second returns "ko". A
    // list of colons only falls through to LC_ALL.
    for (std::size_t start = 0; start <= v.size();) {
      const std::size_t end = std::min(v.find(':', start), v.size());
      if (end > start) return std::string(v.substr(start, end - start));
      start = end + 1;
    }
  }
  return "";
}

SystemLanguage SystemLanguageReader::OfLocale(std::string_view locale) {
  const std::vector<std::string> tags = Subtags(locale);
  const std::string& language = tags.front();
  if (language == "ja") return SystemLanguage::Japanese;
  if (language == "ko") return SystemLanguage::Korean;
  if (language == "zh") return ChineseOf(tags);
  return SystemLanguage::English;
}

}  // namespace lm
