#pragma once

#include "engine/render/RichText.h"
#include "engine/scene/Color.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace lm {

// Lines of a text at one font size: word wrapping at spaces (Han and kana characters break
// anywhere, except before closing punctuation and small kana or after an opening bracket; a word
// wider than the line breaks between characters), "\n" breaks, per-line
// alignment, line spacing, and the pixels with SDL_ttf, one blended render per colour run.
class TextLayout {
 public:
  struct Line {
    std::size_t begin = 0;  // byte range in text(), trailing spaces dropped
    std::size_t end = 0;
    int width = 0;
    int x = 0;  // offset inside the block (alignment)
  };

  // maxWidth < 0: no wrapping. alignX: 0 left, 0.5 centre, 1 right.
  TextLayout(TTF_Font* font, const std::vector<RichText::Run>& runs, int maxWidth,
             float lineSpacing, float alignX);

  const std::string& text() const { return m_text; }
  const std::vector<Line>& lines() const { return m_lines; }
  int width() const { return m_width; }
  // Block height of the first n lines (all lines by default).
  int Height(std::size_t n) const;
  int Height() const { return Height(m_lines.size()); }
  int lineStep() const { return m_lineStep; }
  int fontHeight() const { return m_fontHeight; }
  // Keeps the lines that fit a height (vertical truncation), at least the first.
  void Truncate(int maxHeight);
  // Pixels of the block (ARGB, transparent background); null for an empty block.
  std::shared_ptr<SDL_Surface> Rasterize() const;
  // Where a caret after the last character goes: x, y of the top of its line.
  void CaretAt(int& x, int& y) const;

 private:
  struct Token {
    std::size_t begin;
    std::size_t end;
    int width;
    enum Kind { Word, Space, Newline } kind;
  };
  int Measure(std::size_t begin, std::size_t end) const;
  void Tokenize(std::vector<Token>& out) const;
  void Wrap(const std::vector<Token>& tokens, int maxWidth);
  void BreakLongWord(const Token& t, int maxWidth, Line& line);
  void PushLine(Line& line);

  TTF_Font* m_font;
  std::string m_text;
  std::vector<Color> m_colors;  // one per byte of m_text
  std::vector<Line> m_lines;
  int m_width = 0;
  int m_lineStep = 0;
  int m_fontHeight = 0;
  float m_alignX = 0;
};

}  // namespace lm
