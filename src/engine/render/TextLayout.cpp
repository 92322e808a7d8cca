/*
 * Breaks coloured text into lines and draws them into one surface. The constructor joins the runs
 * into m_text, with a colour per byte in m_colors, then Tokenize cuts that into words, spaces and
 * newlines and Wrap gathers these into lines. Tokens and lines are byte ranges of m_text, so the
 * same offsets serve measuring, wrapping and colouring, and a colour change inside a word opens no
 * break. Truncate, Rasterize and CaretAt work on the finished lines.
 */
#include "engine/render/TextLayout.h"

#include "engine/scene/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace lm {

namespace {

// Scripts written without spaces: a line may break before or after any of their characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x30FF) ||  // CJK radicals, punctuation, kana
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Closing punctuation, small kana and the prolonged sound mark may not start a line: they stay
// with the character before them. Opening brackets may not end one: they stay with the next.
bool NoLineStart(char32_t c) {
  static constexpr std::u32string_view kChars =
      U"、。，．・：；？！‼⁇⁈⁉ー…‥々〻ゝゞヽヾ〉》」』】〕〗〙〟）］｝｠’”"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ,.!?:;)]}%";
  return kChars.find(c) != std::u32string_view::npos;
}

bool NoLineEnd(char32_t c) {
  static constexpr std::u32string_view kChars = U"〈《「『【〔〖〘〝（［｛｟‘“([{";
  return kChars.find(c) != std::u32string_view::npos;
}

}  // namespace

TextLayout::TextLayout(TTF_Font* font, const std::vector<RichText::Run>& runs, int maxWidth,
                       float lineSpacing, float alignX)
    : m_font(font), m_alignX(alignX) {
  for (const auto& r : runs) {
    m_text += r.text;
    m_colors.insert(m_colors.end(), r.text.size(), r.color);
  }
  m_fontHeight = TTF_FontHeight(font);
  // At least 1, so that a line spacing of zero or less cannot stack the lines or run them upwards.
  m_lineStep = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing)));
  std::vector<Token> tokens;
  Tokenize(tokens);
  Wrap(tokens, maxWidth);
  for (Line& l : m_lines) m_width = std::max(m_width, l.width);
  // Needs the final m_width: a line of 140 in a block of 200 starts at 30 when m_alignX is 0.5.
  for (Line& l : m_lines) l.x = static_cast<int>(std::lround((m_width - l.width) * m_alignX));
}

int TextLayout::Measure(std::size_t begin, std::size_t end) const {
  if (end <= begin) return 0;
  std::string piece = m_text.substr(begin, end - begin);
  int w = 0;
  int h = 0;
  TTF_SizeUTF8(m_font, piece.c_str(), &w, &h);
  return w;
}

void TextLayout::Tokenize(std::vector<Token>& out) const {
  std::size_t i = 0;
  while (i < m_text.size()) {
    char32_t c = Utf8::Decode(m_text, i);
    std::size_t n = Utf8::SequenceLength(m_text, i);
    if (c == '\n') {
      out.push_back({i, i + n, 0, Token::Newline});
      i += n;
      continue;
    }
    Token::Kind kind = c == ' ' ? Token::Space : Token::Word;
    std::size_t j = i + n;
    if (!BreaksAnywhere(c)) {
      while (j < m_text.size()) {
        char32_t d = Utf8::Decode(m_text, j);
        bool space = d == ' ';
        if (d == '\n' || BreaksAnywhere(d) || space != (kind == Token::Space)) break;
        j += Utf8::SequenceLength(m_text, j);
      }
    } else if (NoLineEnd(c) && j < m_text.size()) {
      // An opening bracket of the wide scripts takes the next character along, and the loop below
      // adds what may not start a line: 「日本」 becomes 「日 and 本」.
      const char32_t d = Utf8::Decode(m_text, j);
      if (d != '\n' && d != ' ') j += Utf8::SequenceLength(m_text, j);
    }
    if (kind == Token::Word) {
      while (j < m_text.size() && NoLineStart(Utf8::Decode(m_text, j))) j += Utf8::SequenceLength(m_text, j);
    }
    out.push_back({i, j, Measure(i, j), kind});
    i = j;
  }
}

void TextLayout::PushLine(Line& line) {
  m_lines.push_back(line);
  // The fresh line does not know its place in m_text, so a caller that goes on must set begin and
  // end.
  line = Line{};
}

void TextLayout::BreakLongWord(const Token& t, int maxWidth, Line& line) {
  std::size_t i = t.begin;
  while (i < t.end) {
    std::size_t n = Utf8::SequenceLength(m_text, i);
    int w = Measure(line.begin, i + n);
    // A line takes at least one character even when that alone is wider than maxWidth; without the
    // second test the loop would push empty lines forever.
    if (w > maxWidth && line.end > line.begin) {
      PushLine(line);
      line.begin = line.end = i;
      continue;
    }
    line.end = i + n;
    line.width = w;
    i += n;
  }
}

// A negative maxWidth means no limit. Spaces after a word wait in pendingSpace until the next word
// is known to fit: then they join the line, otherwise they vanish at the break, so they neither
// end the old line nor start the new one.
void TextLayout::Wrap(const std::vector<Token>& tokens, int maxWidth) {
  Line line;
  std::size_t pendingSpaceEnd = 0;
  int pendingSpace = 0;
  bool started = false;
  for (const Token& t : tokens) {
    if (t.kind == Token::Newline) {
      PushLine(line);
      line.begin = line.end = t.end;
      pendingSpace = 0;
      started = false;
      continue;
    }
    if (t.kind == Token::Space) {
      if (!started) {  // spaces at the start of a line are kept (indentation)
        line.end = t.end;
        line.width = Measure(line.begin, line.end);
      } else {
        pendingSpace += t.width;
        pendingSpaceEnd = t.end;
      }
      continue;
    }
    // Widths are measured over the whole line, not summed over its words: kerning and the last
    // glyph's overhang make a rendered line a pixel or three wider than its parts.
    bool fits = maxWidth < 0 || !started || Measure(line.begin, t.end) <= maxWidth;
    if (!fits) {
      PushLine(line);
      line.begin = line.end = t.begin;
      pendingSpace = 0;
    } else if (started && pendingSpace > 0) {
      line.end = pendingSpaceEnd;
      pendingSpace = 0;
    }
    if (line.end < t.begin) line.begin = line.end = t.begin;
    started = true;
    if (maxWidth >= 0 && Measure(line.begin, t.end) > maxWidth) {
      BreakLongWord(t, maxWidth, line);
    } else {
      line.end = t.end;
      line.width = Measure(line.begin, line.end);
    }
  }
  // One trailing newline adds no empty line: a letter and a newline give one line, a letter and
  // two newlines give two. Empty text still gets one line, which CaretAt can place the caret on.
  if (line.end > line.begin || m_lines.empty() || started) PushLine(line);
}

int TextLayout::Height(std::size_t n) const {
  if (n == 0) return 0;
  // The last line counts its font height instead of a step: three lines with step 36 and font
  // height 28 make 2 * 36 + 28 = 100.
  return static_cast<int>(n - 1) * m_lineStep + m_fontHeight;
}

void TextLayout::Truncate(int maxHeight) {
  // The first line always shows, even in a rectangle lower than one line.
  std::size_t n = m_lines.size();
  while (n > 1 && Height(n) > maxHeight) --n;
  // m_width keeps the width of the whole block, so the x of the remaining lines still holds.
  m_lines.resize(n);
}

std::shared_ptr<SDL_Surface> TextLayout::Rasterize() const {
  int h = Height();
  if (m_width <= 0 || h <= 0) return nullptr;
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, m_width, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return nullptr;
  SDL_FillRect(block, nullptr, 0);
  for (std::size_t li = 0; li < m_lines.size(); ++li) {
    const Line& line = m_lines[li];
    int y = static_cast<int>(li) * m_lineStep;
    std::size_t i = line.begin;
    while (i < line.end) {
      std::size_t j = i;
      while (j < line.end && m_colors[j] == m_colors[i]) ++j;
      std::string piece = m_text.substr(i, j - i);
      Color c = m_colors[i];
      SDL_Surface* run = TTF_RenderUTF8_Blended(m_font, piece.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
      if (run) {
        // Copies colour and alpha as they are; blending onto the transparent block here would
        // darken the soft edges of the glyphs once the result is blended again.
        SDL_SetSurfaceBlendMode(run, SDL_BLENDMODE_NONE);
        SDL_Rect dst{line.x + Measure(line.begin, i), y, run->w, run->h};
        SDL_BlitSurface(run, nullptr, block, &dst);
        SDL_FreeSurface(run);
      }
      i = j;
    }
  }
  return std::shared_ptr<SDL_Surface>(block, [](SDL_Surface* s) { SDL_FreeSurface(s); });
}

void TextLayout::CaretAt(int& x, int& y) const {
  if (m_lines.empty()) {
    x = 0;
    y = 0;
    return;
  }
  const Line& last = m_lines.back();
  x = last.x + last.width;
  y = static_cast<int>(m_lines.size() - 1) * m_lineStep;
}

}  // namespace lm
