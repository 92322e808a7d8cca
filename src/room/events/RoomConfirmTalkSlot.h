#pragma once

#include <functional>

#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

// One answer button of the talk dialog.
class RoomConfirmTalkSlot : public PanelBase {
 public:
  Widget<Button> selectBtn{this};
  Widget<Text> selectionText{this, "txt_selection"};

  // What the button does with the answer's index (wired by the talk dialog).
  Hook<void(int)> onSelect{this, "onSelect"};

  void SetIndex(int index) { m_index = index; }
  int index() const { return m_index; }
  void OnStart() override;

 private:
  int m_index = 0;
};

}  // namespace lm
