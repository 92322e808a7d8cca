#include "room/manage/RoomPanelManageNaming.h"

#include "core/Global.h"
#include "engine/scene/Toggle.h"
#include "rules/ModelMgr.h"

namespace lm {

void RoomPanelManageNaming::OnStart() {
  inputName->SetReturnFunc([this](const std::string& name) {
    Global::model().ChangePlayerName(name);
    ClosePopout();
  });
}

// The pop-out shows while its button's toggle is on: switching the toggle off keeps the two in
// step (hiding the pop-out alone would take two taps to open it again).
void RoomPanelManageNaming::ClosePopout() {
  SceneObject* popout = sceneObject();
  if (!popout) return;
  SceneObject* owner = popout->parent();
  if (Toggle* toggle = owner ? owner->GetComponent<Toggle>() : nullptr; toggle && toggle->isOn()) toggle->SetIsOn(false);
  popout->SetActive(false);
}

}  // namespace lm
