#pragma once

#include <string>

#include "engine/scene/Button.h"
#include "lobby/npc/LobbyPanelNpcBase.h"
#include "ui/Hook.h"

namespace lm {

// A newsboy (gem, gold or heart): his rewarded video and the time left before he leaves. The
// three share one line seed.
class LobbyPanelNewsboyBase : public LobbyPanelNpcBase {
 public:
  Widget<Button> okBtn{this, "btn_ad"};
  Widget<Text> refreshSecText{this, "pnl_talk/txt_RemainTime"};
  // What the video pays ("Watch to earn 300 gold"), above its button.
  Widget<Text> payText{this, "txt_pay"};
  // Plays the rewarded video, then switches the visitor toggles off (both wired by the visitor
  // area).
  Hook<void()> showAds{this, "showAds"};
  Hook<void()> closeVisitors{this, "closeVisitors"};

  void OnStart() override;
  void OnUpdate() override;
  void Refresh() override;
  // The pay line of newsboy `type` with the common table's rewards ("" for another visitor).
  static std::string PayLine(NpcType type);
  int speakSeed() const override;

 private:
  void OnOk();
};

}  // namespace lm
