/*
 * Shows or hides tutorial markers by looking for the object's name among the account's cleared
 * steps. Both components pass their own object to the same two functions, so buttons and toggles
 * follow one rule. Finishing a step hides the object and hands its name to a rule supplied by the
 * application.
 */
#include "ui/TutorialMarker.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Toggle.h"
#include "state/AccountInfo.h"
#include "state/ConfigInfo.h"
#include "state/Registry.h"
#include "ui/UiServices.h"

namespace lm {
namespace {

// A rule the markers call; throws naming it when the application gave none.
template <class Fn>
const Fn& Rule(const Fn& rule, const char* name) {
  // Calling an empty std::function would throw std::bad_function_call, which does not tell which
  // service is missing.
  if (!rule) throw std::logic_error(std::string("UiServices.") + name + " is not set");
  return rule;
}

}  // namespace

void TutorialMarker::Refresh(SceneObject& marker) {
  const auto& cleared = Registry::account().hall.tutorialClearz;
  // The whole name must match, so renaming an object in a layout makes its cleared step count as
  // open again.
  const bool isCleared = std::find(cleared.begin(), cleared.end(), marker.name()) != cleared.end();
  marker.SetActive(!isCleared && !Registry::config().skipTutorial);
}

void TutorialMarker::Finish(SceneObject& marker) {
  marker.SetActive(false);
  Rule(UiServices::Get().finishTutorial, "finishTutorial")(marker.name());
}

void TutorialButton::Awake() {
  if (Button* button = sceneObject()->GetComponent<Button>())
    button->onClick().AddListener([this] { TutorialMarker::Finish(*sceneObject()); });
}

void TutorialButton::Refresh() { TutorialMarker::Refresh(*sceneObject()); }

// The grant is saved at once: the gem rule itself leaves saving to its caller.
void TutorialButton::AddGem200() {
  // With no gem rule set this throws before the save below.
  Rule(UiServices::Get().addGem, "addGem")(200);
  Registry::account().Save();
}

void TutorialToggle::Awake() {
  if (Toggle* toggle = sceneObject()->GetComponent<Toggle>())
    toggle->onValueChanged().AddListener([this](bool on) {
      // Switching the toggle off does nothing; a finished step stays recorded.
      if (on) TutorialMarker::Finish(*sceneObject());
    });
}

void TutorialToggle::Refresh() { TutorialMarker::Refresh(*sceneObject()); }

}  // namespace lm
