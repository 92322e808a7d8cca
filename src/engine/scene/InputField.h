#pragma once

#include "engine/scene/ComponentRef.h"
#include "engine/scene/Event.h"
#include "engine/scene/Selectable.h"

#include <string>

namespace lm {

class Text;
class SceneObject;

// A single-line UTF-8 text entry. A tap focuses it; typed and pasted text is appended at the end
// (the caret stays at the end), an IME composition is shown after the text until it is committed.
// Enter, a tap elsewhere or Escape ends the edit. A field marked focusOnOpen takes the keyboard's
// focus when it is enabled (its page opens), so typing goes in at once.
class InputField final : public ComponentOf<InputField, Selectable> {
 public:
  static constexpr std::string_view kKind = "InputField";

  const std::string& text() const { return m_text; }
  // Replaces the content (cut to the limit) and runs onValueChanged when it changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // Most code points kept; 0 for no limit.
  int characterLimit() const { return m_characterLimit; }
  void SetCharacterLimit(int limit);
  // Most bytes of UTF-8 kept, cut at a character boundary; 0 for no limit.
  int byteLimit() const { return m_byteLimit; }
  void SetByteLimit(int limit);
  Text* textComponent() const { return m_textComponent.get(); }
  void SetTextComponent(Text* t);
  SceneObject* placeholder() const { return m_placeholder.get(); }
  void SetPlaceholder(SceneObject* p);

  bool focusOnOpen() const { return m_focusOnOpen; }
  void SetFocusOnOpen(bool on) { m_focusOnOpen = on; }
  // The focusOnOpen field enabled last since the previous call, or null.
  static SceneObject* TakeOpened();

  bool focused() const { return m_focused; }
  void Focus();
  // Leaves the field; runs onEndEdit with the content.
  void EndEdit();
  // Typed or pasted text (an IME commit included); control characters are dropped, and what
  // passes the limits is cut off.
  void Insert(std::string_view utf8);
  // Removes the last code point.
  void Backspace();
  // The IME's uncommitted text, shown after the content.
  void SetComposition(std::string utf8);
  const std::string& composition() const { return m_composition; }

  Event<const std::string&>& onValueChanged() { return m_onValueChanged; }
  Event<const std::string&>& onEndEdit() { return m_onEndEdit; }
  // Runs when text set, typed or pasted was cut at a limit (after onValueChanged, and also when
  // the content stayed as it was because it was full already).
  Event<>& onCut() { return m_onCut; }

  void RemapReferences(const CloneMap& map) override;

 protected:
  void Awake() override { Display(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Assign(std::string text, bool notify);
  // `text` cut to the limits.
  std::string Limited(std::string text) const;
  void Display();

  std::string m_text;
  std::string m_composition;
  int m_characterLimit = 0;
  int m_byteLimit = 0;
  bool m_focused = false;
  bool m_focusOnOpen = false;
  ComponentRef<Text> m_textComponent;
  ObjectRef m_placeholder;
  Event<const std::string&> m_onValueChanged;
  Event<const std::string&> m_onEndEdit;
  Event<> m_onCut;
};

}  // namespace lm
