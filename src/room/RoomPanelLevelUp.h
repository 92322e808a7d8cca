#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "room/PanelNeedItem.h"
#include "room/RoomPanelLevelUpNeedz.h"
#include "ui/AssignedField.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;
class RoomOverlayRoot;
struct LevelUpData;

// The level-up sheet: what the next level costs (gold, gems, items) and needs (hearts, talks,
// walks, meals), the level-up button with its alert, the finished markers and, at the last
// level, the maximum-level marker.
class RoomPanelLevelUp : public PanelBase {
 public:
  Widget<RoomPanelLevelUpNeedz> gold{this, "pnl_needcurrency/pnl_needgold"};
  Widget<RoomPanelLevelUpNeedz> gem{this, "pnl_needcurrency/pnl_needgem"};
  Widget<RoomPanelLevelUpNeedz> gainHeart{this, "pnl_needaction/pnl_list/pnl_gainheart/txt_slash"};
  Widget<RoomPanelLevelUpNeedz> talkCount{this, "pnl_needaction/pnl_list/pnl_talkcount/txt_slash"};
  Widget<RoomPanelLevelUpNeedz> walkCount{this, "pnl_needaction/pnl_list/pnl_walkcount/txt_slash"};
  Widget<RoomPanelLevelUpNeedz> feedCount{this, "pnl_needaction/pnl_list/pnl_feedcount/txt_slash"};
  Widget<Button> levelUpBtn{this, "pnl_lvinfo_title/btn_levelup"};
  Widget<SceneObject> levelUpAleart{this, "pnl_lvinfo_title/levelup_aleart"};
  Widget<Text> expText{this, "pnl_lvinfo_title/txt_catexp_tltle"};
  Widget<SceneObject> finishExpObj{this, "pnl_needaction/pnl_title_finish"};
  Widget<SceneObject> finishItemObj{this, "pnl_needitem/pnl_title_finish"};
  WidgetArray<PanelNeedItem> needItemz{this, "pnl_needitem/pnl_list"};
  // Optional until the shipped layout marks its maximum-level sheet with an AssignedRef.
  Assigned<SceneObject> maxLevelObj{this, "maxLevelObj"};

  // The level-up button opens the level-up dialog for the cat shown.
  void OnStart() override;
  void SetCatInfo(const CatInfo& cat);
  const CatInfo* catInfo() const { return m_catInfo; }

  // Opens the level-up confirmation for the shown cat (wired by the overlay).
  Hook<void(const CatInfo&)> openLevelUp{this, "openLevelUp"};

 private:
  void ShowNext(const CatInfo& cat, const LevelUpData& next);
  void ShowMaxLevel();

  const CatInfo* m_catInfo = nullptr;
};

}  // namespace lm
