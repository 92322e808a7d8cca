#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Button.h"
#include "engine/scene/InputField.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

// The name-entry form: the return button is usable only while the entered name is 1 to 16
// bytes long in UTF-8 (so five characters of three bytes fit, six do not), well-formed and free
// of control characters; pressing it hands the name to the owner's hook. A name cut at the
// field's limit shows the cut line until the name changes again.
class PanelInputName : public PanelBase {
 public:
  Widget<InputField> inputField{this};
  Widget<Button> returnBtn{this, "btn_enter"};
  Widget<SceneObject> cutLine{this, "txt_cut", WidgetNeed::Optional};
  // What the return button does with a valid name (wired by the owner).
  Hook<void(const std::string&)> m_func{this, "m_func"};

  void SetReturnFunc(std::function<void(const std::string&)> func) { m_func = std::move(func); }
  void OnStart() override;

  // Whether `name` may be entered: NAME_LENGTH_MIN to NAME_LENGTH_MAX bytes.
  static bool IsNameLength(std::string_view name);
  // Whether `name` may be confirmed: IsNameLength, well-formed UTF-8, no C0, DEL or C1 control.
  static bool IsNameValid(std::string_view name);
};

}  // namespace lm
