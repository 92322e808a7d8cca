/*
 * Ties the cat god's button to the mileage rule and draws the progress toward the current step. A
 * press either finishes the step or opens a message, as the account's own check decides.
 */
#include "lobby/npc/LobbyPanelNpcCatGod.h"

#include <algorithm>
#include <string>

#include "core/Global.h"
#include "data/CommonTable.h"
#include "data/ILoader.h"
#include "data/MileageData.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "ui/ViewUtil.h"

namespace lm {

void LobbyPanelNpcCatGod::OnStart() {
  rewardBtn->onClick().AddListener([this] { OnReward(); });
}

void LobbyPanelNpcCatGod::OnReward() {
  if (Global::account().IsEnableFinishMileage()) Global::model().FinishMileage();
  else openSystemMsg(LocalePreserveKey::LACK_MILEAGE);
}

void LobbyPanelNpcCatGod::OnUpdate() {
  const LobbyInfo& lobby = Global::account().lobby;
  ShowTimeLeft(*refreshSecText, std::int64_t{lobby.catGodLastSec} + std::int64_t{Global::data().commonTable().catGod.disappearMin} * 60);
}

int LobbyPanelNpcCatGod::speakSeed() const { return Global::account().lobby.catGodSpeak.seed; }

void LobbyPanelNpcCatGod::Refresh() {
  const LobbyInfo& lobby = Global::account().lobby;
  const auto& stepz = Global::data().mileagez();
  // Levels count from 0, so with 5 steps level 5 means that all are paid. A negative level hides
  // the bar as well, and the index below stays in range.
  const bool open = lobby.curMileageLv >= 0 && static_cast<std::size_t>(lobby.curMileageLv) < stepz.size();
  mileageObj->SetActive(open);
  if (!open) return;
  const MileageData& step = stepz[static_cast<std::size_t>(lobby.curMileageLv)];
  // A step of no mileage counts as full.
  const float ratio = step.mileage > 0 ? static_cast<float>(lobby.elapsedMileage) / static_cast<float>(step.mileage) : 1.0f;
  // Spending beyond the step fills the bar and no more: 120 of 100 gives 1.2, drawn as 1, while
  // the text still shows 120.
  progressImage->SetFillAmount(std::clamp(ratio, 0.0f, 1.0f));
  progressText->SetText(ViewUtil::GetCurrencyText(lobby.elapsedMileage) + " / " + ViewUtil::GetCurrencyText(step.mileage));
}

}  // namespace lm
