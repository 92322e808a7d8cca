#include "ui/PanelInputName.h"

#include "data/ConstValue.h"

namespace lm {

bool PanelInputName::IsNameLength(std::string_view name) {
  return name.size() >= static_cast<std::size_t>(ConstValue::NAME_LENGTH_MIN) &&
         name.size() <= static_cast<std::size_t>(ConstValue::NAME_LENGTH_MAX);
}

void PanelInputName::OnStart() {
  inputField->onValueChanged().AddListener([this](const std::string& text) { returnBtn->SetInteractable(IsNameLength(text)); });
  returnBtn->onClick().AddListener([this] {
    if (m_func) m_func(inputField->text());
  });
  returnBtn->SetInteractable(false);
}

}  // namespace lm
