// The text target: markup parsing and text layout with the default font and its fallbacks. The
// first byte picks the box (width, pixel size, vertical stop), the rest is the text; the lines must
// stay inside the text, in order, and no wider than the box unless one character (or a line of
// spaces alone) is wider.

#include <string>

#include "FuzzTargets.h"
#include "engine/io/Resources.h"
#include "engine/render/FontCache.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Font.h"
#include "engine/scene/Utf8.h"

namespace lm::fuzz {

void Text(std::string_view input) {
  static Resources resources;
  static FontCache fonts;
  const Font* font = resources.DefaultFont();
  if (input.empty() || !font) return;
  const auto options = static_cast<unsigned char>(input[0]);
  const int width = options & 0x80 ? -1 : 8 + (options & 0x3F) * 8;
  const int pixels = 6 + (options & 0x0F) * 3;
  const int stop = options & 0x40 ? 200 : TextLayout::kMaxBlockPixels;
  const std::string_view text = input.substr(1);
  const std::vector<RichText::Run> runs = RichText::Parse(text, {}, true);
  if (!fonts.Get(*font, pixels)) return;
  TextLayout layout(fonts, *font, pixels, runs, width, 1.0f, 0.5f, stop);
  std::size_t end = 0;
  for (const TextLayout::Line& line : layout.lines()) {
    if (line.begin < end || line.end < line.begin || line.end > layout.text().size()) Broken("a line outside the text");
    const std::string_view shown = std::string_view(layout.text()).substr(line.begin, line.end - line.begin);
    const bool oneCharacter = Utf8::Length(shown) <= 1;
    const bool blank = shown.find_first_not_of(' ') == std::string_view::npos;  // an indentation alone
    if (width >= 0 && line.width > width && !oneCharacter && !blank) Broken("a line wider than its box");
    end = line.end;
  }
  if (layout.text().size() > TextLayout::kMaxBytes) Broken("more text laid out than the bound");
  layout.Truncate(stop);
  (void)layout.Rasterize();
}

}  // namespace lm::fuzz
