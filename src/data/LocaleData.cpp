/*
 * Picks one language column of a text record and returns it by reference, so the result lives no
 * longer than the record it came from.
 */
#include "data/LocaleData.h"

#include <stdexcept>

namespace lm {

const std::string& LocaleData::GetVal(LocaleType localeType) const {
  switch (localeType) {
    case LocaleType::Korean: return korean;
    case LocaleType::English: return english;
    case LocaleType::Japanese: return japanese;
    case LocaleType::T_Chinese: return t_chinese;
    case LocaleType::S_Chinese: return s_chinese;
  }
  throw std::out_of_range("LocaleType " + std::to_string(static_cast<int>(localeType)) + " is not a language");
}

}  // namespace lm
