#pragma once

#include "engine/scene/Toggle.h"
#include "room/manage/RoomPanelAchieve.h"
#include "room/manage/RoomPanelManageLanuage.h"
#include "room/manage/RoomPanelManageNaming.h"
#include "room/manage/RoomPanelManageSound.h"
#include "room/manage/RoomPanelReplayAsk.h"
#include "ui/Widget.h"

namespace lm {

// The management tab of the room's bottom bar: the achievement list and the settings (language,
// player name, sound), each in the pop-out of its button, and the tutorial reset, which asks
// first and then restarts the game (the player's name is kept).
class RoomPanelBottomManage : public PanelBase {
 public:
  Widget<RoomPanelAchieve> achieve{this, "pnl_manage_btns/btn_achiv/pnl_achiv_popout"};
  Widget<RoomPanelManageLanuage> language{this, "pnl_manage_btns/btn_language/pnl_naming_popout"};
  Widget<RoomPanelManageNaming> naming{this, "pnl_manage_btns/btn_naming/pnl_naming_popout"};
  Widget<RoomPanelManageSound> sound{this, "pnl_manage_btns/btn_sound/pnl_sound_popout"};
  Widget<Toggle> tutorialClearButton{this, "pnl_manage_btns/btn_tutorial_clear"};
  Widget<RoomPanelReplayAsk> replayAsk{this, "pnl_replay_ask"};

  void OnStart() override;
  void Refresh();
  // Any change restarts the game; only switching on clears the tutorial marks first.
  void ResetTutorial(bool on);

 private:
  // The switch goes back to where it was until the question is answered Yes.
  void AskReset(bool on);
};

}  // namespace lm
