/*
 * Fills text and image widgets from locale keys and sprite names. Each LoadText form fetches its
 * string and ends in SetLocaleText, which takes the font and line rules from the configured
 * language. Sprites come by name from the application's service. Nothing here remembers a widget's
 * key, so a language change shows only once the widget is loaded again.
 */
#include "ui/ViewExtension.h"

#include "data/ConstValue.h"
#include "data/Localization.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "state/ConfigInfo.h"
#include "state/Registry.h"
#include "ui/UiServices.h"

namespace lm {
namespace {

const Sprite* SpriteNamed(std::string_view name) {
  const auto& get = UiServices::Get().getSprite;
  return (get && !name.empty()) ? get(name) : nullptr;
}

}  // namespace

void ViewExtension::LoadText(Text& text, std::string_view localeKey) {
  SetLocaleText(text, Localization::GetLocaleScript(localeKey));
}

void ViewExtension::LoadText(Text& text, LocalePreserveKey localeKey) {
  SetLocaleText(text, Localization::GetLocaleText(localeKey));
}

void ViewExtension::LoadText(Text& text, LocalePreserveKey localeKey, const std::vector<FormatArg>& args) {
  const std::string format = Localization::GetLocaleText(localeKey);
  SetLocaleText(text, format.empty() ? std::string() : CompositeFormat::Format(format, args));
}

void ViewExtension::LoadSprite(Image& image, std::string_view spriteName) {
  if (spriteName.empty()) {
    image.sceneObject()->SetActive(false);
    return;
  }
  image.sceneObject()->SetActive(true);
  image.SetSprite(SpriteNamed(spriteName));
}

void ViewExtension::LoadImage(Image& image, std::string_view localeKey) {
  // Unlike LoadSprite, this leaves the object's active state alone: an empty text clears the
  // sprite but does not hide the object.
  image.SetSprite(SpriteNamed(Localization::GetLocaleText(localeKey)));
}

void ViewExtension::SetLocaleText(Text& text, const std::string& content) {
  const LocaleType locale = Registry::config().localeType;
  const std::string& fontName = ConstValue::localeFont().GetVal(locale);
  const auto& getFont = UiServices::Get().getFont;
  text.SetFont(getFont ? getFont(fontName) : nullptr);
  text.SetText(content);
  if (locale == LocaleType::Korean) {
    text.SetBestFit(true);
    // The range starts at the text's own size: a font size of 20 fits between 20 and 24.
    text.SetMinSize(text.fontSize());
    text.SetMaxSize(text.fontSize() + 4);
    text.SetLineSpacing(1.1f);
  } else {
    // Undoes what an earlier Korean pass left on the same widget; the minimum and maximum sizes
    // may stay, as they matter only to best fit.
    text.SetBestFit(false);
    text.SetLineSpacing(1.0f);
  }
}

}  // namespace lm
