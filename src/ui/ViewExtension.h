#pragma once

// Puts localised texts into text widgets (with the language's font and line rules) and sprites
// into image widgets.

#include <string>
#include <string_view>
#include <vector>

#include "data/LocalePreserveKey.h"
#include "ui/CompositeFormat.h"

namespace lm {

class Text;
class Image;

struct ViewExtension {
  // The text of a key with the player's and the current cat's names filled in.
  static void LoadText(Text& text, std::string_view localeKey);
  // A built-in text, no names filled in.
  static void LoadText(Text& text, LocalePreserveKey localeKey);
  // A built-in format text filled with `args`; an empty text stays empty.
  static void LoadText(Text& text, LocalePreserveKey localeKey, const std::vector<FormatArg>& args);
  // Hides the image's object for an empty name; otherwise shows it with that sprite (none when no
  // sprite has the name).
  static void LoadSprite(Image& image, std::string_view spriteName);
  // The sprite named by the key's text in the current language.
  static void LoadImage(Image& image, std::string_view localeKey);
  // The text in the current language's font: Korean fits between the size and size + 4 with line
  // spacing 1.1; the others do not fit, line spacing 1.0.
  static void SetLocaleText(Text& text, const std::string& content);
};

}  // namespace lm
