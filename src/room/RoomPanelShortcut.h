#pragma once

#include <functional>

#include "engine/scene/Button.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;
struct MemoData;

// The row of shortcut buttons under the top bar: back to the lobby (also where the visitors
// are met), the ready letter or memory, a finished job and a collectable achievement. Each is
// shown only while it leads somewhere.
class RoomPanelShortcut : public PanelBase {
 public:
  Widget<Button> lobbyButton{this, "tbtn_toLobby"};
  Widget<Button> memoButton{this, "tbtn_memo"};
  Widget<Button> memoryButton{this, "tbtn_memory"};
  Widget<Button> peddlerButton{this, "tbtn_peddler"};
  Widget<Button> adsButton{this, "tbtn_ad"};
  Widget<Button> catGodButton{this, "tbtn_catgod"};
  Widget<Button> jobButton{this, "tbtn_job"};
  Widget<Button> achieveButton{this, "tbtn_achiev"};

  void OnStart() override;
  // Shows or hides each button for the current cat and the account. Throws when a ready memo
  // names no memo record.
  void Refresh();

  void OnClickOpenLobby();
  // Opens the ready memo's letter, then the rule marks it read.
  void OnClickReadMemo();
  void OnClickJob();
  void OnClickAchieve();

  // Wired by the overlay: the room's cat (none while no room is shown), and what the shortcuts
  // open.
  Hook<const CatInfo*()> curCat{this, "curCat"};
  Hook<void()> openLobby{this, "openLobby"};
  Hook<void(const MemoData&)> openLetter{this, "openLetter"};
  Hook<void()> selectJob{this, "selectJob"};
  Hook<void()> selectAchieve{this, "selectAchieve"};
  // Shows the tabs' dots: a finished job to collect, a goal ready.
  Hook<void(bool jobFinished, bool goalReady)> showTabDots{this, "showTabDots"};
};

}  // namespace lm
