/*
 * Holds the content of a text entry and keeps its Text, caret and placeholder in step. Setters,
 * typing and deletion pass through Assign, which cuts to the limits, stores, redraws and only then
 * notifies. Focus opens an edit and EndEdit closes it, also when the field is disabled.
 */
#include "engine/scene/InputField.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/Utf8.h"

namespace lm {

void InputField::SetText(std::string text) { Assign(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Assign(std::move(text), false); }

std::string InputField::Limited(std::string text) const {
  if (m_characterLimit > 0) text = std::string(Utf8::Prefix(text, m_characterLimit));
  if (m_byteLimit > 0 && text.size() > static_cast<std::size_t>(m_byteLimit)) {
    std::size_t end = 0;
    while (end < text.size()) {
      // Steps by whole characters so none is split: two 3-byte characters under a limit of 5 keep
      // 3 bytes, as the second would end at 6.
      const std::size_t next = end + Utf8::SequenceLength(text, end);
      if (next > static_cast<std::size_t>(m_byteLimit)) break;
      end = next;
    }
    text.resize(end);
  }
  return text;
}

void InputField::Assign(std::string text, bool notify) {
  std::string kept = Limited(text);
  // Taken before `kept` is moved from below.
  const bool cut = kept.size() < text.size();
  if (kept != m_text) {
    m_text = std::move(kept);
    Display();
    if (notify) m_onValueChanged.Invoke(m_text);
  }
  if (cut && notify) m_onCut.Invoke();
}

void InputField::SetCharacterLimit(int limit) {
  m_characterLimit = limit < 0 ? 0 : limit;
  Assign(m_text, false);
}

void InputField::SetByteLimit(int limit) {
  m_byteLimit = limit < 0 ? 0 : limit;
  Assign(m_text, false);
}

void InputField::SetTextComponent(Text* t) {
  m_textComponent.Set(t);
  Display();
}

void InputField::SetPlaceholder(SceneObject* p) {
  m_placeholder = p ? p->ref() : ObjectRef{};
  Display();
}

void InputField::Focus() {
  if (m_focused || !IsInteractable()) return;
  m_focused = true;
  Display();
}

void InputField::EndEdit() {
  // OnDisable calls this for unfocused fields too, which must not report an end of edit.
  if (!m_focused) return;
  m_focused = false;
  m_composition.clear();
  Display();
  m_onEndEdit.Invoke(m_text);
}

void InputField::Insert(std::string_view utf8) {
  std::string add;
  for (char c : utf8) {
    // The cast matters where char is signed: bytes of multi-byte characters would be negative
    // there and get dropped.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) add += c;
  }
  m_composition.clear();
  Assign(m_text + add, true);
  // Assign redraws only when the content changed; a full field still has to lose the cleared
  // composition.
  Display();
}

void InputField::Backspace() {
  if (m_text.empty()) return;
  Assign(m_text.substr(0, Utf8::LastStart(m_text)), true);
}

void InputField::SetComposition(std::string utf8) {
  m_composition = std::move(utf8);
  Display();
}

namespace {
// One for the process: a page opens in whichever world is running.
ObjectRef g_openedField;
}  // namespace

SceneObject* InputField::TakeOpened() {
  SceneObject* o = g_openedField.get();
  g_openedField = {};
  return o;
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  if (m_focusOnOpen) g_openedField = sceneObject()->ref();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEdit();
}

void InputField::Display() {
  if (Text* t = m_textComponent.get()) {
    t->SetText(m_text + m_composition);
    t->SetCaretVisible(m_focused);
  }
  if (SceneObject* p = m_placeholder.get()) p->SetActive(m_text.empty() && m_composition.empty());
}

void InputField::RemapReferences(const CloneMap& map) {
  // Comes before SetPlaceholder, whose Display call writes to the text component and must reach
  // the clone's.
  m_textComponent.Set(map.Map(m_textComponent.get()));
  SetPlaceholder(map.Map(m_placeholder.get()));
  m_onValueChanged.RemapPersistent(map);
  m_onEndEdit.RemapPersistent(map);
}

}  // namespace lm
