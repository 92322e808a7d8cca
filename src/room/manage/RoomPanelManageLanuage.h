#pragma once

#include "data/Enums.h"
#include "engine/scene/Button.h"
#include "ui/Widget.h"

namespace lm {

// The language choice: five buttons, each storing its language in the settings and redrawing the
// room screen in it.
class RoomPanelManageLanuage : public PanelBase {
 public:
  Widget<Button> koreanButton{this, "pnl_language/Button"};
  Widget<Button> enlgishButton{this, "pnl_language/Button (1)"};
  Widget<Button> japaneseButton{this, "pnl_language/Button (2)"};
  Widget<Button> t_chineseButton{this, "pnl_language/Button (3)"};
  Widget<Button> s_chineseButton{this, "pnl_language/Button (4)"};

  void OnStart() override;

  // Stores `language`, saves the settings and asks for a redraw of the room screen.
  static void SetLanguage(LocaleType language);
};

}  // namespace lm
