#pragma once

#include <string>

#include "engine/scene/Color.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TextAnchor.h"
#include "engine/scene/Vec2.h"

namespace lm {

class World;
class SceneObject;
class Sprite;
struct Font;
class Text;
class Button;

// Builds the sandbox services' screens in code: a screen canvas that sorts above every game
// canvas, panels, labels and buttons placed on the 720×1280 reference area.
class SandboxUi {
 public:
  // Above the game's canvases (the boot screen's on-screen log is at 100).
  static constexpr int kSortingOrder = 1000;
  // The dark brown of the sandbox screens' texts.
  static constexpr Color kInk{74, 52, 44, 255};

  // Where a child goes in its parent: anchors, the centre's offset from them, the size (added
  // to the anchors' span).
  struct Box {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{0, 0};
  };
  static constexpr Box kFull{{0, 0}, {1, 1}, {0, 0}, {0, 0}};

  // Whether the root is there and shown.
  static bool Shown(const ObjectRef& root);
  // Hides the root (when it is there).
  static void Hide(const ObjectRef& root);
  // Removes a root made by Root (at the end of the frame) and clears the reference.
  static void Remove(ObjectRef& root);
  // A full-screen root with its canvas, added last to the world.
  static SceneObject& Root(World& world, std::string name);
  // An image (a plain colour without a sprite) that takes taps, so nothing below it gets them.
  static SceneObject& Panel(SceneObject& parent, std::string name, const Box& box, Color color,
                            const Sprite* sprite = nullptr);
  // A text that takes no taps.
  static Text& Label(SceneObject& parent, std::string name, const Box& box, const Font* font, int size,
                     Color color, TextAnchor alignment = TextAnchor::MiddleCenter);
  // A coloured button with a centred label child named "Text" (its font and text set later).
  static Button& LabelledButton(SceneObject& parent, std::string name, const Box& box, Color color, int size);
  // The label of a button made by LabelledButton.
  static Text& LabelOf(Button& button);
};

}  // namespace lm
