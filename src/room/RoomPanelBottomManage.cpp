#include "room/RoomPanelBottomManage.h"

#include "core/Global.h"
#include "engine/platform/DevLog.h"
#include "rules/ModelMgr.h"
#include "ui/UiServices.h"

namespace lm {

void RoomPanelBottomManage::OnStart() {
  tutorialClearButton->onValueChanged().AddListener([this](bool on) { ResetTutorial(on); });
}

void RoomPanelBottomManage::Refresh() {
  achieve->Refresh();
  language->Refresh();
  sound->Refresh();
}

// Any change restarts the game; only switching on clears the tutorial marks first.
void RoomPanelBottomManage::ResetTutorial(bool on) {
  if (on) Global::model().ClearTutorial();
  if (const auto& restart = UiServices::Get().restart) restart();
  else DevLog::Error("Tutorial reset: no restart available");
}

}  // namespace lm
