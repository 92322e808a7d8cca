#pragma once

#include "engine/render/RichText.h"
#include "engine/scene/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace lm {

class FontCache;
struct Font;

// Lines of a text at one pixel size, and their pixels. Each character is drawn from the first font
// of the chain (the text's font, then its fallbacks) that has it; one that no font has becomes a
// replacement mark, and the layout lists it in missing(). Shaping and measuring go per run of one
// font. Lines break at spaces, after a hyphen inside a word, and around Han and kana characters,
// except before closing marks and small kana or after an opening bracket; a word wider than the
// line breaks between characters and ends its line with a hyphen; a paragraph's last line never
// holds one Han or kana character alone (one more comes down with it). "\n" breaks, per-line
// alignment, line spacing; one blended render per run of one colour and one font.
class TextLayout {
 public:
  struct Line {
    std::size_t begin = 0;  // byte range in text(), trailing spaces dropped
    std::size_t end = 0;
    int width = 0;
    int x = 0;             // offset inside the block (alignment)
    bool hyphen = false;   // a word broken here: a hyphen is drawn after the range
    bool wrapped = false;  // ended by wrapping (not by "\n" or the end of the text)
  };
  // Texts longer than this are laid out up to here: no box shows more, and the work stays small.
  static constexpr std::size_t kMaxBytes = 32 * 1024;
  // A block is at most this many pixels a side (a larger texture cannot be made).
  static constexpr int kMaxBlockPixels = 8192;

  // maxWidth < 0: no wrapping. alignX: 0 left, 0.5 centre, 1 right. Laying out stops once the
  // lines are higher than stopHeight (when not negative): the lines beyond would not be shown.
  TextLayout(FontCache& fonts, const Font& font, int pixelSize, const std::vector<RichText::Run>& runs,
             int maxWidth, float lineSpacing, float alignX, int stopHeight = kMaxBlockPixels);

  const std::string& text() const { return m_text; }
  const std::vector<Line>& lines() const { return m_lines; }
  int width() const { return m_width; }
  // Block height of the first n lines (all lines by default).
  int Height(std::size_t n) const;
  int Height() const { return Height(m_lines.size()); }
  int lineStep() const { return m_lineStep; }
  int fontHeight() const { return m_fontHeight; }
  // From a line's top to its baseline.
  int ascent() const { return m_ascent; }
  // The characters no font of the chain has, each once, in order of appearance.
  const std::vector<char32_t>& missing() const { return m_missing; }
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
    enum Kind { Word, Space, Newline } kind;
  };
  TTF_Font* Face(std::uint8_t index) const;
  void Append(const std::string& text, Color color);
  std::uint8_t FontFor(char32_t c, std::uint8_t previous) const;
  int Measure(std::size_t begin, std::size_t end, bool hyphen = false) const;
  void Tokenize(std::vector<Token>& out) const;
  std::size_t WordEnd(std::size_t i) const;
  void Wrap(const std::vector<Token>& tokens, int maxWidth);
  bool Full() const { return m_stopHeight >= 0 && Height(m_lines.size()) > m_stopHeight; }
  void BreakLongWord(const Token& t, int maxWidth, Line& line);
  void PushLine(Line& line, bool wrapped);
  void DrawRun(SDL_Surface* block, std::size_t begin, std::size_t end, int x, int y) const;

  FontCache* m_cache;
  std::vector<const Font*> m_chain;  // the text's font, then its fallbacks
  mutable std::vector<std::int8_t> m_opens;  // per font of the chain: its face opens (1), not (0), untried (-1)
  int m_pixelSize;
  int m_stopHeight;
  std::string m_text;
  std::vector<Color> m_colors;       // one per byte of m_text
  std::vector<std::uint8_t> m_fonts;  // one per byte of m_text: the index in m_chain
  std::vector<char32_t> m_missing;
  std::vector<Line> m_lines;
  std::size_t m_prevLastWord = SIZE_MAX;  // while wrapping: the last word of the line before
  int m_width = 0;
  int m_lineStep = 0;
  int m_fontHeight = 0;
  int m_ascent = 0;
  float m_alignX = 0;
};

}  // namespace lm
