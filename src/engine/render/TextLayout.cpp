#include "engine/render/TextLayout.h"

#include "engine/render/FontCache.h"
#include "engine/scene/Font.h"
#include "engine/scene/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace lm {

namespace {

constexpr std::uint8_t kNoFont = 255;
constexpr char32_t kReplacement = 0xFFFD;
constexpr std::size_t kMaxMissing = 64;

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

bool IsHyphen(char32_t c) { return c == '-' || c == 0x2010; }

// Joiners, variation selectors and tags: drawn with the character before them when its font has
// them, else not at all (they have no picture of their own).
bool Ignorable(char32_t c) {
  return (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// Where the character that ends at `end` starts.
std::size_t StartBefore(const std::string& s, std::size_t end) {
  std::size_t i = end - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return i;
}

// Combining marks: drawn from the font of the character they sit on when it has them.
bool Combining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x3099 && c <= 0x309A);
}

void Encode(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

TextLayout::TextLayout(FontCache& fonts, const Font& font, int pixelSize, const std::vector<RichText::Run>& runs,
                       int maxWidth, float lineSpacing, float alignX, int stopHeight)
    : m_cache(&fonts), m_pixelSize(pixelSize), m_stopHeight(stopHeight), m_alignX(alignX) {
  m_chain.push_back(&font);
  for (const Font* f : font.fallbacks) {
    if (f && m_chain.size() < kNoFont) m_chain.push_back(f);
  }
  m_opens.assign(m_chain.size(), -1);
  for (const auto& r : runs) Append(r.text, r.color);
  if (TTF_Font* face = Face(0)) {
    m_fontHeight = TTF_FontHeight(face);
    m_ascent = TTF_FontAscent(face);
    m_lineStep = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(face) * lineSpacing)));
  }
  std::vector<Token> tokens;
  Tokenize(tokens);
  Wrap(tokens, maxWidth);
  for (Line& l : m_lines) m_width = std::max(m_width, l.width);
  for (Line& l : m_lines) l.x = static_cast<int>(std::lround((m_width - l.width) * m_alignX));
}

TTF_Font* TextLayout::Face(std::uint8_t index) const { return m_cache->Get(*m_chain[index], m_pixelSize); }

std::uint8_t TextLayout::FontFor(char32_t c, std::uint8_t previous) const {
  if (Ignorable(c)) return m_chain[previous]->Has(c) ? previous : kNoFont;
  if (Combining(c) && m_chain[previous]->Has(c)) return previous;
  for (std::size_t k = 0; k < m_chain.size(); ++k) {
    if (!m_chain[k]->Has(c)) continue;
    if (m_opens[k] < 0) m_opens[k] = k == 0 || Face(static_cast<std::uint8_t>(k)) ? 1 : 0;
    if (m_opens[k]) return static_cast<std::uint8_t>(k);
  }
  return kNoFont;
}

// Adds a run's characters, each with the font that draws it, up to kMaxBytes in all.
void TextLayout::Append(const std::string& text, Color color) {
  std::size_t i = 0;
  while (i < text.size() && m_text.size() < kMaxBytes) {
    char32_t c = Utf8::Decode(text, i);
    i += Utf8::SequenceLength(text, i);
    if (c == '\t') c = ' ';
    if ((c < 0x20 && c != '\n') || c == 0x7F) continue;  // other control characters draw nothing
    const std::uint8_t previous = m_fonts.empty() ? 0 : m_fonts.back();
    std::uint8_t font = c == '\n' ? previous : FontFor(c, previous);
    if (font == kNoFont && Ignorable(c)) continue;
    if (font == kNoFont) {
      if (c != kReplacement && m_missing.size() < kMaxMissing &&
          std::find(m_missing.begin(), m_missing.end(), c) == m_missing.end()) {
        m_missing.push_back(c);
      }
      c = kReplacement;
      font = FontFor(c, 0);
      if (font == kNoFont) {
        c = '?';
        font = 0;
      }
    }
    const std::size_t before = m_text.size();
    Encode(m_text, c);
    if (m_text.size() > kMaxBytes) {  // the character does not fit whole: the text ends before it
      m_text.resize(before);
      return;
    }
    m_colors.resize(m_text.size(), color);
    m_fonts.resize(m_text.size(), font);
  }
}

// Widths are measured over whole runs of one font, not summed over characters: kerning and the
// last glyph's overhang make a rendered run a pixel or three wider than its parts.
int TextLayout::Measure(std::size_t begin, std::size_t end, bool hyphen) const {
  int width = 0;
  std::size_t i = begin;
  while (i < end) {
    std::size_t j = i;
    while (j < end && m_fonts[j] == m_fonts[i]) ++j;
    const std::string piece = m_text.substr(i, j - i);
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(Face(m_fonts[i]), piece.c_str(), &w, &h);
    width += w;
    i = j;
  }
  if (hyphen) {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(Face(0), "-", &w, &h);
    width += w;
  }
  return width;
}

// The end of a word of a spaced script starting at i: before a space, a line break or a Han or
// kana character, or just after a hyphen that follows a letter inside the word.
std::size_t TextLayout::WordEnd(std::size_t i) const {
  bool body = !IsHyphen(Utf8::Decode(m_text, i));
  std::size_t j = i + Utf8::SequenceLength(m_text, i);
  while (j < m_text.size()) {
    const char32_t d = Utf8::Decode(m_text, j);
    if (d == '\n' || d == ' ' || BreaksAnywhere(d)) break;
    j += Utf8::SequenceLength(m_text, j);
    if (IsHyphen(d) && body && j < m_text.size()) {
      const char32_t next = Utf8::Decode(m_text, j);
      if (next != ' ' && next != '\n' && !IsHyphen(next) && !NoLineStart(next)) break;
    }
    body = body || !IsHyphen(d);
  }
  return j;
}

void TextLayout::Tokenize(std::vector<Token>& out) const {
  std::size_t i = 0;
  while (i < m_text.size()) {
    const char32_t c = Utf8::Decode(m_text, i);
    const std::size_t n = Utf8::SequenceLength(m_text, i);
    if (c == '\n') {
      out.push_back({i, i + n, Token::Newline});
      i += n;
      continue;
    }
    if (c == ' ') {
      std::size_t j = i + 1;
      while (j < m_text.size() && m_text[j] == ' ') ++j;
      out.push_back({i, j, Token::Space});
      i = j;
      continue;
    }
    std::size_t j = i + n;
    if (!BreaksAnywhere(c)) {
      j = WordEnd(i);
    } else if (NoLineEnd(c) && j < m_text.size()) {
      const char32_t d = Utf8::Decode(m_text, j);
      if (d != '\n' && d != ' ') j += Utf8::SequenceLength(m_text, j);
    }
    while (j < m_text.size() && NoLineStart(Utf8::Decode(m_text, j))) j += Utf8::SequenceLength(m_text, j);
    out.push_back({i, j, Token::Word});
    i = j;
  }
}

void TextLayout::PushLine(Line& line, bool wrapped) {
  line.wrapped = wrapped;
  line.width = Measure(line.begin, line.end, line.hyphen);
  m_lines.push_back(line);
  line = Line{};
}

void TextLayout::BreakLongWord(const Token& t, int maxWidth, Line& line) {
  const bool hyphenate = !BreaksAnywhere(Utf8::Decode(m_text, t.begin));
  std::size_t i = t.begin;
  while (i < t.end && !Full()) {
    const std::size_t n = Utf8::SequenceLength(m_text, i);
    const bool more = i + n < t.end;
    if (line.end > line.begin && Measure(line.begin, i + n, hyphenate && more) > maxWidth) {
      if (m_text.find_first_not_of(' ', line.begin) >= line.end) {  // an indentation wider than the room
        line.begin = line.end = i;
        continue;
      }
      line.hyphen = hyphenate && !IsHyphen(Utf8::Decode(m_text, StartBefore(m_text, line.end)));
      m_prevLastWord = SIZE_MAX;
      PushLine(line, true);
      line.begin = line.end = i;
      continue;
    }
    line.end = i + n;
    i += n;
  }
}

void TextLayout::Wrap(const std::vector<Token>& tokens, int maxWidth) {
  Line line;
  std::size_t pendingSpaceEnd = 0;
  bool pendingSpace = false;
  bool started = false;
  std::size_t lastWord = SIZE_MAX;
  std::size_t lineWords = 0;
  m_prevLastWord = SIZE_MAX;
  auto loneCharacter = [&](std::size_t word) {
    if (word == SIZE_MAX || lineWords != 1) return false;
    std::size_t chars = 0;
    for (std::size_t i = tokens[word].begin; i < tokens[word].end; i += Utf8::SequenceLength(m_text, i)) {
      const char32_t c = Utf8::Decode(m_text, i);
      if (!BreaksAnywhere(c)) return false;
      if (!NoLineStart(c) && !NoLineEnd(c)) ++chars;
    }
    return chars == 1;
  };
  // A paragraph's last line of one Han or kana character (with its marks) takes the last
  // character of the line before along, when that one leaves something behind and both fit.
  auto keepCompany = [&] {
    if (maxWidth < 0 || m_lines.empty() || !m_lines.back().wrapped || m_prevLastWord == SIZE_MAX) return;
    if (!loneCharacter(lastWord)) return;
    const Token& moved = tokens[m_prevLastWord];
    Line& prev = m_lines.back();
    if (moved.end != line.begin || moved.begin <= prev.begin || !BreaksAnywhere(Utf8::Decode(m_text, moved.begin)))
      return;
    if (Measure(moved.begin, line.end) > maxWidth) return;
    prev.end = moved.begin;
    while (prev.end > prev.begin && m_text[prev.end - 1] == ' ') --prev.end;
    prev.width = Measure(prev.begin, prev.end);
    line.begin = moved.begin;
  };
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (Full()) return;
    const Token& t = tokens[k];
    if (t.kind == Token::Newline) {
      keepCompany();
      PushLine(line, false);
      line.begin = line.end = t.end;
      pendingSpace = false;
      started = false;
      lastWord = SIZE_MAX;
      lineWords = 0;
      m_prevLastWord = SIZE_MAX;
      continue;
    }
    if (t.kind == Token::Space) {
      if (!started) {  // spaces at the start of a line are kept (indentation)
        line.end = t.end;
      } else {
        pendingSpace = true;
        pendingSpaceEnd = t.end;
      }
      continue;
    }
    const bool fits = maxWidth < 0 || !started || Measure(line.begin, t.end) <= maxWidth;
    if (!fits) {
      m_prevLastWord = lastWord;
      PushLine(line, true);
      line.begin = line.end = t.begin;
      pendingSpace = false;
      lineWords = 0;
    } else if (started && pendingSpace) {
      line.end = pendingSpaceEnd;
      pendingSpace = false;
    }
    if (line.end < t.begin) line.begin = line.end = t.begin;
    started = true;
    if (maxWidth >= 0 && Measure(line.begin, t.end) > maxWidth) {
      BreakLongWord(t, maxWidth, line);
      lineWords = 0;
    } else {
      line.end = t.end;
    }
    lastWord = k;
    ++lineWords;
  }
  keepCompany();
  if (line.end > line.begin || m_lines.empty() || started) PushLine(line, false);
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

// Draws text[begin, end) (one font and one colour; an empty range: the hyphen of a broken word)
// with its baseline on the block's line at y, as far as the block reaches.
void TextLayout::DrawRun(SDL_Surface* block, std::size_t begin, std::size_t end, int x, int y) const {
  std::string piece = begin < end ? m_text.substr(begin, end - begin) : std::string("-");
  const std::size_t at = begin < end ? begin : end - 1;
  TTF_Font* face = Face(begin < end ? m_fonts[at] : 0);
  if (!face) return;
  int extent = 0;
  int count = 0;
  if (TTF_MeasureUTF8(face, piece.c_str(), block->w - x, &extent, &count) == 0 && count >= 0 &&
      static_cast<std::size_t>(count) < Utf8::Length(piece)) {
    piece = std::string(Utf8::Prefix(piece, static_cast<std::size_t>(count) + 1));  // with the glyph cut by the edge
  }
  const Color c = m_colors[at];
  SDL_Surface* run = TTF_RenderUTF8_Blended(face, piece.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
  if (!run) return;
  SDL_SetSurfaceBlendMode(run, SDL_BLENDMODE_NONE);
  SDL_Rect dst{x, y + m_ascent - TTF_FontAscent(face), run->w, run->h};
  SDL_BlitSurface(run, nullptr, block, &dst);
  SDL_FreeSurface(run);
}

std::shared_ptr<SDL_Surface> TextLayout::Rasterize() const {
  const int h = std::min(Height(), kMaxBlockPixels);
  const int w = std::min(m_width, kMaxBlockPixels);
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return nullptr;
  SDL_FillRect(block, nullptr, 0);
  for (std::size_t li = 0; li < m_lines.size(); ++li) {
    const Line& line = m_lines[li];
    const int y = static_cast<int>(li) * m_lineStep;
    if (y >= h) break;
    std::size_t i = line.begin;
    int x = line.x;
    while (i < line.end && x < w) {
      std::size_t j = i;
      while (j < line.end && m_colors[j] == m_colors[i] && m_fonts[j] == m_fonts[i]) ++j;
      DrawRun(block, i, j, x, y);
      x += Measure(i, j);
      i = j;
    }
    if (line.hyphen && line.end > line.begin && i == line.end) DrawRun(block, line.end, line.end, x, y);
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
