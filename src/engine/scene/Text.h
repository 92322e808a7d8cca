#pragma once

#include "engine/scene/Graphic.h"
#include "engine/scene/TextAnchor.h"

#include <cstdint>
#include <string>

namespace lm {

struct Font;

// A UTF-8 text drawn in the object's rectangle. With rich text, <color=#rrggbb(aa)>...</color>
// colours a run (runs may nest). Every change that alters the drawn picture bumps `revision`,
// which the renderer's text cache compares
// together with the colour.
class Text final : public ComponentOf<Text, Graphic> {
 public:
  static constexpr std::string_view kKind = "Text";
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  Text() : ComponentOf(Color{50, 50, 50, 255}) {}

  GraphicKind graphicKind() const override { return GraphicKind::Text; }

  const std::string& text() const { return m_text; }
  void SetText(std::string text);
  const Font* font() const { return m_font; }
  void SetFont(const Font* font) { Change(m_font, font); }
  int fontSize() const { return m_fontSize; }
  void SetFontSize(int size) { Change(m_fontSize, size); }
  TextAnchor alignment() const { return m_alignment; }
  void SetAlignment(TextAnchor a) { Change(m_alignment, a); }
  HorizontalOverflow horizontalOverflow() const { return m_hOverflow; }
  void SetHorizontalOverflow(HorizontalOverflow o) { Change(m_hOverflow, o); }
  VerticalOverflow verticalOverflow() const { return m_vOverflow; }
  void SetVerticalOverflow(VerticalOverflow o) { Change(m_vOverflow, o); }
  bool bestFit() const { return m_bestFit; }
  void SetBestFit(bool on) { Change(m_bestFit, on); }
  int minSize() const { return m_minSize; }
  void SetMinSize(int size) { Change(m_minSize, size); }
  int maxSize() const { return m_maxSize; }
  void SetMaxSize(int size) { Change(m_maxSize, size); }
  float lineSpacing() const { return m_lineSpacing; }
  void SetLineSpacing(float s) { Change(m_lineSpacing, s); }
  bool richText() const { return m_richText; }
  void SetRichText(bool on) { Change(m_richText, on); }
  // Ruled lines drawn behind the text, one under each line's baseline and on at the same step to
  // the rectangle's bottom, as on writing paper (alpha 0: none).
  Color ruleColor() const { return m_ruleColor; }
  void SetRuleColor(Color c) { Change(m_ruleColor, c); }
  // A caret after the last character (set by an input field while it has focus).
  bool caretVisible() const { return m_caret; }
  void SetCaretVisible(bool on) { m_caret = on; }

  std::uint64_t revision() const { return m_revision; }

 private:
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    ++m_revision;
  }

  std::string m_text;
  const Font* m_font = nullptr;
  int m_fontSize = 14;
  TextAnchor m_alignment = TextAnchor::UpperLeft;
  HorizontalOverflow m_hOverflow = HorizontalOverflow::Wrap;
  VerticalOverflow m_vOverflow = VerticalOverflow::Truncate;
  bool m_bestFit = false;
  int m_minSize = 10;
  int m_maxSize = 40;
  float m_lineSpacing = 1;
  bool m_richText = true;
  Color m_ruleColor{0, 0, 0, 0};
  bool m_caret = false;
  std::uint64_t m_revision = 1;
};

}  // namespace lm
