#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;

// The scene of a cat moving in: its picture, its name, its room and its first words about the
// bare room, in its own voice. Opened by the lobby after an unlock; a tap or the back input
// closes it.
class LobbyPanelMoveIn : public PanelBase {
 public:
  Widget<Image> imgCat{this, "Popup_Bg/img_cat"};
  Widget<Text> nameText{this, "Popup_Bg/txt_name"};
  Widget<Text> roomText{this, "Popup_Bg/txt_room"};
  Widget<Text> lineText{this, "Popup_Bg/img_speech/txt_line"};

  void OnStart() override { Close(); }
  // Fills the scene for `cat` and opens it; nothing for a cat not bound to its table row.
  void Show(const CatInfo& cat);
};

}  // namespace lm
