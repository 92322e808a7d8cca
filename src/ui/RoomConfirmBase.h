#pragma once

// The open-and-confirm protocol of the modal dialogs:
//   OnStart      wires the confirm control: `confirmBtn` has no path, so it is the button on the
//                dialog's own object; one is added there when the layout has none (a tap anywhere
//                on the dialog confirms). A dialog without an object cannot start: the error
//                names its type.
//   DoConfirm(a) stores `a`, OnOpen() fills the dialog from it, Open() shows it (an open dialog
//                is refilled and stays open). The only way to open a dialog of this family.
//   click        OnClick(), then Close() when isClickForEnd() (a dialog with a form says false).
// A dialog that overrides OnStart calls RoomConfirmBase<T>::OnStart() first.

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/scene/Button.h"
#include "ui/Widget.h"

namespace lm {

template <class T>
class RoomConfirmBase : public PanelBase {
 public:
  Widget<Button> confirmBtn{this, "", WidgetNeed::Optional};

  void DoConfirm(T arg) {
    m_arg = std::move(arg);
    OnOpen();
    Open();
  }
  const T& arg() const { return m_arg; }
  virtual bool isClickForEnd() const { return true; }

  void OnStart() override {
    if (!confirmBtn) {
      if (!sceneObject()) throw std::logic_error(BindContext::Demangle(typeid(*this).name()));
      confirmBtn.Assign(&sceneObject()->template AddComponent<Button>());
    }
    confirmBtn->onClick().AddListener([this] { Click(); });
  }

 protected:
  virtual void OnClick() = 0;
  virtual void OnOpen() = 0;

 private:
  void Click() {
    OnClick();
    if (isClickForEnd()) Close();
  }

  T m_arg{};
};

}  // namespace lm
