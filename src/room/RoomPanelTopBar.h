#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;

// The room's top bar: room number, cat name, the three currencies, the hunger gauge (drawn every
// frame) and the level gauge. The overlay fills everything but the hunger gauge.
class RoomPanelTopBar : public PanelBase {
 public:
  Widget<Text> roomNoText{this, "tpnl_roominfo/pnl_room_number/txt_roomnumber"};
  Widget<Text> catNameText{this, "tpnl_roominfo/pnl_catname/txt_catname"};
  Widget<Text> gemText{this, "pnl_currency/pnl_gem/Text"};
  Widget<Text> goldText{this, "pnl_currency/pnl_gold/Text"};
  Widget<Text> heartText{this, "pnl_currency/pnl_heart/Text"};
  Widget<Image> hungryGage{this, "tpnl_progress/pnl_hunger/gage_hunger/Background/Fill"};
  Widget<Text> hungryText{this, "tpnl_progress/pnl_hunger/gage_hunger/pnl_ratio/txt_ratio"};
  Widget<Image> expGage{this, "tpnl_progress/pnl_catlevel/gage_level/Background/Fill"};
  Widget<Text> lvText{this, "tpnl_progress/pnl_catlevel/pnl_text/Text/txt_level"};
  Widget<Text> expText{this, "tpnl_progress/pnl_catlevel/gage_level/pnl_ratio/txt_ratio"};
  // The level badge's halo, shown while growth is full and a next level exists.
  Widget<SceneObject> levelGlow{this, "tpnl_progress/pnl_catlevel/img_glow"};

  // The current cat's hunger: the gauge at hunger / 100 and its percentage rounded up. The gauge
  // is set when the hunger changed, the text only when the percentage did, so a settled frame
  // formats and renders nothing.
  void OnUpdate() override;
  // What the hunger gauge reads (set by the overlay).
  void SetCat(const CatInfo* cat);

 private:
  const CatInfo* m_cat = nullptr;
  float m_shownHunger = -1;  // the hunger the gauge shows; -1 for none yet
  float m_shownPercent = -1;  // the percentage the text shows
};

}  // namespace lm
