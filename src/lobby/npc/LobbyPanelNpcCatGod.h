#pragma once

#include "data/LocalePreserveKey.h"
#include "engine/scene/Button.h"
#include "lobby/npc/LobbyPanelNpcBase.h"
#include "ui/Hook.h"

namespace lm {

// The cat god: the mileage bar of the step to pay, the button that pays it, and the time left
// before he leaves.
class LobbyPanelNpcCatGod : public LobbyPanelNpcBase {
 public:
  Widget<Image> progressImage{this, "pnl_milage/fill_area/fill"};
  Widget<Text> progressText{this, "pnl_milage/fill_area/fill/Text"};
  Widget<Button> rewardBtn{this, "pnl_milage/btn_reward"};
  Widget<SceneObject> mileageObj{this, "pnl_milage"};
  Widget<Text> refreshSecText{this, "pnl_talk/txt_RemainTime"};
  // The lobby's message dialog, for a step that cannot be paid yet (wired by the visitor area).
  Hook<void(LocalePreserveKey key)> openSystemMsg{this, "openSystemMsg"};

  void OnStart() override;
  void OnUpdate() override;
  NpcType npcType() const override { return NpcType::CatGod; }
  int speakSeed() const override;
  // The bar of the step at lobby.curMileageLv: filled by the gems spent toward it, "spent / due";
  // hidden once every step is paid.
  void Refresh() override;

 private:
  void OnReward();
};

}  // namespace lm
