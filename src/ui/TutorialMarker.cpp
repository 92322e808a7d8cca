/*
 * Ties a marker's visibility to the account's list of cleared steps, using the object's name as
 * the key. Refresh only reads that list and the skip setting; Finish hides the marker and passes
 * its name to the model. The button and toggle components connect Finish to their control in Awake
 * and leave Refresh to be called from outside.
 */
#include "ui/TutorialMarker.h"

#include <algorithm>

#include "core/Global.h"
#include "engine/scene/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Toggle.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "state/ConfigInfo.h"

namespace lm {

void TutorialMarker::Refresh(SceneObject& marker) {
  const auto& cleared = Global::account().hall.tutorialClearz;
  const bool isCleared = std::find(cleared.begin(), cleared.end(), marker.name()) != cleared.end();
  marker.SetActive(!isCleared && !Global::config().skipTutorial);
}

void TutorialMarker::Finish(SceneObject& marker) {
  marker.SetActive(false);
  Global::model().FinishTutorial(marker.name());
}

void TutorialButton::Awake() {
  if (Button* button = sceneObject()->GetComponent<Button>())
    button->onClick().AddListener([this] { TutorialMarker::Finish(*sceneObject()); });
}

void TutorialButton::Refresh() { TutorialMarker::Refresh(*sceneObject()); }

// The grant is saved at once: the gem rule itself leaves saving to its caller.
void TutorialButton::AddGem200() {
  Global::model().AddGem(200);
  Global::account().Save();
}

void TutorialToggle::Awake() {
  if (Toggle* toggle = sceneObject()->GetComponent<Toggle>())
    toggle->onValueChanged().AddListener([this](bool on) {
      // Switching off is ignored; only turning on finishes the step.
      if (on) TutorialMarker::Finish(*sceneObject());
    });
}

void TutorialToggle::Refresh() { TutorialMarker::Refresh(*sceneObject()); }

}  // namespace lm
