#pragma once

#include <array>

#include "data/Enums.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "ui/Widget.h"

namespace lm {

// The language choice: five buttons, each storing its language in the settings and redrawing the
// room screen in it. The button of the current language wears the primary look.
class RoomPanelManageLanuage : public PanelBase {
 public:
  Widget<Button> koreanButton{this, "pnl_language/Button"};
  Widget<Button> enlgishButton{this, "pnl_language/Button (1)"};
  Widget<Button> japaneseButton{this, "pnl_language/Button (2)"};
  Widget<Button> t_chineseButton{this, "pnl_language/Button (3)"};
  Widget<Button> s_chineseButton{this, "pnl_language/Button (4)"};
  Widget<Image> koreanImage{this, "pnl_language/Button"};
  Widget<Image> enlgishImage{this, "pnl_language/Button (1)"};
  Widget<Image> japaneseImage{this, "pnl_language/Button (2)"};
  Widget<Image> t_chineseImage{this, "pnl_language/Button (3)"};
  Widget<Image> s_chineseImage{this, "pnl_language/Button (4)"};

  void OnStart() override;
  // Marks the button of the stored language.
  void Refresh();

  // Stores `language`, saves the settings and asks for a redraw of the room screen.
  static void SetLanguage(LocaleType language);

 private:
  struct Choice {
    Widget<Button>* button;
    Widget<Image>* image;
    LocaleType language;
  };
  std::array<Choice, 5> Choices();
};

}  // namespace lm
