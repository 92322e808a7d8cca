#include "data/ConstValue.h"

#include <cstdlib>

namespace lm {
namespace {

std::string Setting(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return (v && *v) ? std::string(v) : std::string(fallback);
}

}  // namespace

std::string ConstValue::GAME_ID() { return Setting("LINDENMOOR_ADS_GAME_ID", ""); }
std::string ConstValue::PACKAGE_NAME() { return Setting("LINDENMOOR_PACKAGE_NAME", "org.lindenmoor.game"); }

const LocaleData& ConstValue::localeTitle() {
  static const LocaleData title("load_kr", "load_en", "load_jp", "load_tw", "load_cn");
  return title;
}

const LocaleData& ConstValue::localeFont() {
  static const LocaleData font("BMJUA", "NotoSansCJKkr-Black", "NotoSansCJKkr-Black", "NotoSansCJKkr-Black",
                               "NotoSansCJKkr-Black");
  return font;
}

}  // namespace lm
