#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lm {

// One text in several languages, keyed by the locale table's column names ("korean",
// "english", "japanese", "t_chinese", "s_chinese"). A language it lacks reads as English.
class LocalizedText {
 public:
  static constexpr std::string_view kFallback = "english";

  void Set(std::string language, std::string text) { m_texts[std::move(language)] = std::move(text); }
  bool HasFallback() const { return m_texts.find(kFallback) != m_texts.end(); }
  // The text in that language, else in English, else empty.
  const std::string& Get(std::string_view language) const;

 private:
  std::map<std::string, std::string, std::less<>> m_texts;
};

}  // namespace lm
