/*
 * Gates the entry of a name: one byte-level check decides both whether the return button can be
 * pressed and whether a press reaches the owner's hook.
 */
#include "ui/PanelInputName.h"

#include "data/ConstValue.h"
#include "data/ValidUtf8.h"
#include "engine/scene/SceneObject.h"

namespace lm {

bool PanelInputName::IsNameLength(std::string_view name) {
  return name.size() >= static_cast<std::size_t>(ConstValue::NAME_LENGTH_MIN) &&
         name.size() <= static_cast<std::size_t>(ConstValue::NAME_LENGTH_MAX);
}

bool PanelInputName::IsNameValid(std::string_view name) {
  // In well-formed UTF-8 the byte 0xC2 can only start a character, so the scan below may go byte
  // by byte: C2 85 is refused, C3 85 passes.
  if (!IsNameLength(name) || !ValidUtf8::IsValid(name)) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7F) return false;
    // U+0080 … U+009F: 0xC2 followed by 0x80 … 0x9F.
    if (c == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) <= 0x9F) return false;
  }
  return true;
}

void PanelInputName::OnStart() {
  inputField->onValueChanged().AddListener([this](const std::string& text) {
    returnBtn->SetInteractable(IsNameValid(text));
    if (SceneObject* line = cutLine.get()) line->SetActive(false);
  });
  inputField->onCut().AddListener([this] {
    if (SceneObject* line = cutLine.get()) line->SetActive(true);
  });
  // The text may change without a notice (SetTextWithoutNotify), so the press checks it again.
  returnBtn->onClick().AddListener([this] {
    if (IsNameValid(inputField->text())) m_func(inputField->text());
  });
  // The listener above runs only on a change, so the button stays off until the first one, even
  // over a prefilled name.
  returnBtn->SetInteractable(false);
}

}  // namespace lm
