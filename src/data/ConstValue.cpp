/*
 * Builds the per-language title and font records on first call, so that other static initializers
 * can use them at any time.
 */
#include "data/ConstValue.h"

namespace lm {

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
