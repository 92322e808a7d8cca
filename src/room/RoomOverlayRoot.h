#pragma once

#include <functional>
#include <string>

#include "engine/scene/Toggle.h"
#include "engine/scene/ToggleGroup.h"
#include "room/PanelShopReset.h"
#include "room/RoomPanelBottomCharge.h"
#include "room/RoomPanelBottomInven.h"
#include "room/RoomPanelBottomJob.h"
#include "room/RoomPanelBottomManage.h"
#include "room/RoomPanelBottomShop.h"
#include "room/RoomPanelLevelUp.h"
#include "room/RoomPanelProfile.h"
#include "room/RoomPanelShortcut.h"
#include "room/RoomPanelTopBar.h"
#include "room/dialogs/RoomConfirmFood.h"
#include "room/dialogs/RoomConfirmGemPk.h"
#include "room/dialogs/RoomConfirmGoldPk.h"
#include "room/dialogs/RoomConfirmHeal.h"
#include "room/dialogs/RoomConfirmLetter.h"
#include "room/dialogs/RoomConfirmLevelUp.h"
#include "room/dialogs/RoomConfirmLevelUpDone.h"
#include "room/dialogs/RoomConfirmPlaceNow.h"
#include "room/dialogs/RoomConfirmPreview.h"
#include "room/dialogs/RoomConfirmPurchase.h"
#include "room/dialogs/RoomConfirmRename.h"
#include "room/dialogs/RoomConfirmReward.h"
#include "room/dialogs/RoomConfirmSpeak.h"
#include "room/dialogs/RoomConfirmSystemMsg.h"
#include "room/dialogs/RoomConfirmToy.h"
#include "room/events/RoomConfirmTalk.h"
#include "room/events/RoomConfirmWalk.h"
#include "ui/BaseOverlay.h"
#include "ui/PanelQuit.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;

// The interface over the room field: the top bar, the cat's profile and level-up sheets, the
// shortcut row, the five bottom tabs (in the toggle group "Root"), every room dialog, the quit
// and shop-reset pop-ups. It shows the cat of the room on display and offers the partial
// refreshes that the room field manager combines. The field order below is the order of the
// sub-panels' OnStart and OnUpdate.
class RoomOverlayRoot : public BaseOverlay {
 public:
  Widget<RoomPanelProfile> profile{this, "Root/TopPnl/tpnl_roominfo/pnl_profile"};
  Widget<RoomPanelShortcut> panelShortcut{this, "Root/SubBotPnl"};
  Widget<RoomPanelLevelUp> panelLevelUp{this, "Root/TopPnl/tpnl_progress/pnl_catinfo"};
  Widget<RoomPanelTopBar> panelTopBar{this, "Root/TopPnl"};
  Widget<RoomPanelBottomCharge> bottomCharge{this, "Root/BotPnl/tbtn_charging/pnl_charging"};
  Widget<RoomPanelBottomInven> bottomInven{this, "Root/BotPnl/tbtn_inventory/pnl_inventory"};
  Widget<RoomPanelBottomJob> bottomJob{this, "Root/BotPnl/tbtn_job/pnl_job"};
  Widget<RoomPanelBottomManage> bottomManage{this, "Root/BotPnl/tbtn_managing/pnl_managing"};
  Widget<RoomPanelBottomShop> bottomShop{this, "Root/BotPnl/tbtn_shop/pnl_shop"};
  Widget<RoomConfirmFood> confirmFood{this, "Root/CenPnl/popup_food"};
  Widget<RoomConfirmGemPk> confirmGem{this, "Root/CenPnl/popup_gempk"};
  Widget<RoomConfirmGoldPk> confirmGold{this, "Root/CenPnl/popup_goldpk"};
  Widget<RoomConfirmHeal> confirmHeal{this, "Root/CenPnl/popup_drug"};
  Widget<RoomConfirmLetter> confirmLetter{this, "Root/CenPnl/popup_letter"};
  Widget<RoomConfirmLevelUp> confirmLevelUp{this, "Root/CenPnl/popup_levelup"};
  Widget<RoomConfirmLevelUpDone> confirmLevelUpDone{this, "Root/CenPnl/popup_levelup_done"};
  Widget<RoomConfirmReward> confirmReward{this, "Root/CenPnl/popup_reward"};
  Widget<RoomConfirmTalk> confirmTalk{this, "Root/CenPnl/popup_talk"};
  Widget<RoomConfirmToy> confirmToy{this, "Root/CenPnl/popup_toy"};
  Widget<RoomConfirmWalk> confirmWalk{this, "Root/CenPnl/popup_walk"};
  Widget<RoomConfirmSpeak> confirmSpeak{this, "Root/CenPnl/popup_furniture_feedback"};
  Widget<RoomConfirmRename> confirmName{this, "Root/CenPnl/popup_cat_naming"};
  Widget<RoomConfirmPreview> confirmPreview{this, "Root/CenPnl/popup_preview"};
  Widget<RoomConfirmPurchase> confirmPurchase{this, "Root/CenPnl/popup_gem_purchase"};
  Widget<RoomConfirmPlaceNow> confirmPlaceNow{this, "Root/CenPnl/popup_place_now"};
  Widget<RoomConfirmSystemMsg> confirmSystemMsg{this, "Root/CenPnl/popup_system_msg"};
  Widget<PanelQuit> panelQuit{this, "Root/CenPnl/pnl_quit_popout"};
  Widget<PanelShopReset> panelShopReset{this, "Root/CenPnl/pnl_shop_reset_popout"};
  Widget<ToggleGroup> toggleGroup{this, "Root"};
  Widget<Toggle> invenButton{this, "Root/BotPnl/tbtn_inventory"};
  Widget<Toggle> jobButton{this, "Root/BotPnl/tbtn_job"};
  Widget<Toggle> manageButton{this, "Root/BotPnl/tbtn_managing"};
  Widget<Toggle> achieveButton{this, "Root/BotPnl/tbtn_managing/pnl_managing/pnl_manage_btns/btn_achiv"};
  // The dots on the job and menu tabs: a finished job, a goal ready to collect.
  Widget<SceneObject> jobDot{this, "Root/BotPnl/tbtn_job/img_dot"};
  Widget<SceneObject> manageDot{this, "Root/BotPnl/tbtn_managing/img_dot"};
  Widget<SceneObject> dialogLayer{this, "Root/CenPnl"};

  // The cat of the room on display (wired by the room field manager); null before a room opens.
  Hook<CatInfo*()> curCatOf{this, "curCatOf"};
  // What the lobby shortcuts do (wired by the room field manager).
  Hook<void()> openLobby{this, "openLobby"};

  CatInfo* curCat() const { return curCatOf(); }

  void OnStart() override;
  // Closes the level-up sheet and the job, inventory and shop tabs.
  void OnOpened() override;
  void OnClickQuit() override;

  // Tabs: switching a toggle on fires its listeners as a tap does.
  void SelectInven();
  void SelectJob();
  void SelectAchieve();
  void TogglesOff();

  // For the current cat; without one (no room open) they do nothing.
  void RefreshAll();
  void RefreshCatProfile();
  void RefreshLevelUpCondition();
  void RefreshTopPanelCurrency();
  void ShowTabDots(bool jobFinished, bool goalReady);
  // Whether one of the room's dialogs is open (the layer of dialogs has a shown child).
  bool IsDialogShown() const;
  // After the rule applied item `itemId` to the current cat: the dialog of the item's use
  // (none for a rename or an unknown use), then the panels it changes. Throws for an item
  // outside the table.
  void UseItem(const std::string& itemId, int resultArg);

 private:
  void WireOpeners();
  void ShowCatTexts(CatInfo& cat);
  void ShowLevelGauge(const CatInfo& cat);
};

}  // namespace lm
