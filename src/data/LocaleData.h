#pragma once

#include <string>
#include <tuple>

#include "data/Enums.h"
#include "data/FieldList.h"

namespace lm {

// One text in the five languages (key `id`).
struct LocaleData {
  std::string id;
  std::string korean;
  std::string english;
  std::string japanese;
  std::string t_chinese;
  std::string s_chinese;

  LocaleData() = default;
  LocaleData(std::string kr, std::string en, std::string jp, std::string tw, std::string cn)
      : korean(std::move(kr)), english(std::move(en)), japanese(std::move(jp)), t_chinese(std::move(tw)),
        s_chinese(std::move(cn)) {}

  const std::string& key() const { return id; }
  // The text of one language, with no fallback; throws std::out_of_range for a value outside the five.
  const std::string& GetVal(LocaleType localeType) const;

  static constexpr auto Fields() {
    using S = LocaleData;
    return std::tuple{Field("id", &S::id),           Field("korean", &S::korean),     Field("english", &S::english),
                      Field("japanese", &S::japanese), Field("t_chinese", &S::t_chinese), Field("s_chinese", &S::s_chinese)};
  }
};

}  // namespace lm
