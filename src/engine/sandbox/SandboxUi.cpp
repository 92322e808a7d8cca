/*
 * Turns a Box and a few style values into scene objects, so the screens need no layout files. Root
 * makes the canvas, and the other builders hang children below it through one placing helper.
 * Shown, Hide and Remove accept a reference whose object is gone or was never made.
 */
#include "engine/sandbox/SandboxUi.h"

#include "engine/scene/Button.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace lm {

namespace {
// The centred pivot makes the box's position the offset of the child's centre. With anchors
// spanning the parent, a size of -80 means 80 narrower than the parent.
SceneObject& Child(SceneObject& parent, std::string name, const SandboxUi::Box& box) {
  SceneObject& o = parent.CreateChild(std::move(name));
  RectTransform& rt = o.rectTransform();
  rt.SetAnchors(box.anchorMin, box.anchorMax);
  rt.SetPivot({0.5f, 0.5f});
  rt.SetAnchoredPosition(box.position);
  rt.SetSizeDelta(box.size);
  return o;
}
}  // namespace

// Tests the root's own active flag, the one that Hide clears.
bool SandboxUi::Shown(const ObjectRef& root) {
  const SceneObject* o = root.get();
  return o && o->activeSelf();
}

void SandboxUi::Hide(const ObjectRef& root) {
  if (SceneObject* o = root.get()) o->SetActive(false);
}

// Destruction is scheduled for the end of the frame, but the reference is cleared at once, so the
// root counts as not shown from here on.
void SandboxUi::Remove(ObjectRef& root) {
  if (SceneObject* o = root.get(); o && o->world()) o->world()->ScheduleDestroy(*o);
  root = {};
}

SceneObject& SandboxUi::Root(World& world, std::string name) {
  SceneObject& root = world.CreateRoot(std::move(name));
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.SetReferenceResolution(Canvas::kDefaultReference);
  canvas.SetSortingOrder(kSortingOrder);
  return root;
}

SceneObject& SandboxUi::Panel(SceneObject& parent, std::string name, const Box& box, Color color,
                              const Sprite* sprite) {
  SceneObject& o = Child(parent, std::move(name), box);
  Image& image = o.AddComponent<Image>();
  image.SetColor(color);
  image.SetSprite(sprite);
  return o;
}

Text& SandboxUi::Label(SceneObject& parent, std::string name, const Box& box, const Font* font, int size,
                       Color color, TextAnchor alignment) {
  Text& text = Child(parent, std::move(name), box).AddComponent<Text>();
  text.SetFont(font);
  text.SetFontSize(size);
  text.SetColor(color);
  text.SetAlignment(alignment);
  // The text covers its button or panel and would otherwise take the tap meant for it.
  text.SetRaycastTarget(false);
  return text;
}

Button& SandboxUi::LabelledButton(SceneObject& parent, std::string name, const Box& box, Color color, int size) {
  SceneObject& o = Panel(parent, std::move(name), box, color);
  // LabelOf finds the label by this name, so the two must stay the same.
  Label(o, "Text", kFull, nullptr, size, Color{255, 255, 255, 255});
  return o.AddComponent<Button>();
}

// Throws when the child or its text is absent, so callers can keep the reference without a null
// test.
Text& SandboxUi::LabelOf(Button& button) {
  SceneObject* label = button.sceneObject()->Find("Text");
  Text* text = label ? label->GetComponent<Text>() : nullptr;
  if (!text) throw std::logic_error("a sandbox button has no label");
  return *text;
}

}  // namespace lm
