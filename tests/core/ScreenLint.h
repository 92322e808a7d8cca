#pragma once

// What a player could not read on a screen as last laid out: each shown text that is cut (wider
// or taller than its box), runs past the button it sits on, overlaps another text or a button,
// holds a replacement mark, or is drawn below a readable size, measured with the renderer's own
// text layout in window pixels.

#include <string>
#include <vector>

#include "engine/render/FontCache.h"
#include "engine/scene/RectF.h"

namespace lm {

class LayoutPass;
class SceneObject;
class Graphic;
class Text;

namespace test {

class ScreenLint {
 public:
  // Smallest glyph size a player reads without effort, in window pixels.
  static constexpr int kMinPixels = 8;

  struct Finding {
    std::string path;
    std::string text;
    std::string why;
  };

  explicit ScreenLint(FontCache& fonts) : m_fonts(fonts) {}

  // Every fault of the texts `pass` placed and lists for drawing.
  std::vector<Finding> Check(const LayoutPass& pass);
  // The faults of one text alone (cut, replacement mark, size, past its button), in the screen of
  // the last pass checked.
  std::vector<Finding> CheckText(const Text& text);

  static std::string Listed(const std::vector<Finding>& findings, const std::string& where, std::size_t most = 30);

 private:
  struct Shown {
    const Text* text;
    RectF ink;
    bool covered;
    std::size_t drawn;  // place in the drawing order
  };
  struct Control {
    const SceneObject* object;
    RectF rect;
    std::size_t drawn;
  };
  // The rectangle the text's pixels take on screen; empty when nothing is drawn.
  RectF Ink(const Text& text);
  void Collect(const LayoutPass& pass, std::vector<Shown>& texts, std::vector<Control>& controls);
  void Overlaps(const std::vector<Shown>& texts, const std::vector<Control>& controls, std::vector<Finding>& out);
  // Whether a panel under the later of two objects, drawn between them, hides the earlier one
  // where they meet: then the two lie on different layers.
  bool Layered(std::size_t earlier, std::size_t later, const SceneObject* upper, const RectF& where) const;

  const std::vector<Graphic*>* m_list = nullptr;
  Vec2 m_screen{720, 1280};  // of the last pass checked

  FontCache& m_fonts;
};

}  // namespace test
}  // namespace lm
