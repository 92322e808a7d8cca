#include "data/ConstValue.h"

#include "engine/platform/DeploymentSettings.h"

namespace lm {

std::string ConstValue::GAME_ID() { return DeploymentSettings::AdsGameId(); }
std::string ConstValue::PACKAGE_NAME() { return DeploymentSettings::PackageName(); }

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
