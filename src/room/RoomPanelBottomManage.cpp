/*
 * Redraws the achievement, language and sound pop-outs, and holds each flip of the tutorial switch
 * until replayAsk is answered Yes.
 */
#include "room/RoomPanelBottomManage.h"

#include "core/Global.h"
#include "engine/platform/DevLog.h"
#include "rules/ModelMgr.h"
#include "ui/UiServices.h"

namespace lm {

void RoomPanelBottomManage::OnStart() {
  tutorialClearButton->onValueChanged().AddListener([this](bool on) { AskReset(on); });
  replayAsk->onYes = [this](bool on) {
    tutorialClearButton->SetIsOnWithoutNotify(on);
    ResetTutorial(on);
  };
}

void RoomPanelBottomManage::AskReset(bool on) {
  // The toggle has already flipped when its listener runs, so !on restores it; setting it silently
  // keeps this method from being called again.
  tutorialClearButton->SetIsOnWithoutNotify(!on);
  replayAsk->Ask(on);
}

void RoomPanelBottomManage::Refresh() {
  achieve->Refresh();
  language->Refresh();
  sound->Refresh();
}

void RoomPanelBottomManage::ResetTutorial(bool on) {
  if (on) Global::model().ClearTutorial();
  if (const auto& restart = UiServices::Get().restart) restart();
  else DevLog::Error("Tutorial reset: no restart available");
}

}  // namespace lm
