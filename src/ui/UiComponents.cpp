/*
 * Makes the UI components usable by name through the engine's two registries. One receives the
 * component kinds with the fields that can be set on them, the other small adapters that ignore
 * their argument and call a single method.
 */
#include "ui/UiComponents.h"

#include "engine/scene/CallRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/AssignedRef.h"
#include "ui/BackButton.h"
#include "ui/CloseParentPanel.h"
#include "ui/LocaleImage.h"
#include "ui/LocaleText.h"
#include "ui/NonDrawingGraphic.h"
#include "ui/SfxComponent.h"
#include "ui/TutorialMarker.h"

namespace lm {

void RegisterUiComponents(ComponentRegistry& kinds, CallRegistry& calls) {
  // BackButton stands for the whole set because it is registered first. Only the kinds are
  // checked: filled kinds paired with a fresh call registry return here, and no calls are added.
  if (kinds.Find(BackButton::kKind)) return;
  kinds.Register<BackButton>();
  // The names are listed in the order of the enum's values, Open = 0 and Click = 1; keep the two
  // in step.
  kinds.Register<SfxComponent>().Enum("triggerType", &SfxComponent::triggerType, {"Open", "Click"});
  kinds.Register<TutorialButton>();
  kinds.Register<TutorialToggle>();
  kinds.Register<CloseParentPanel>();
  kinds.Register<NonDrawingGraphic>();
  kinds.Register<LocaleText>().Field("key", &LocaleText::key);
  kinds.Register<LocaleImage>().Field("key", &LocaleImage::key);
  kinds.Register<AssignedRef>().Field("field", &AssignedRef::field);
  calls.RegisterComponentCall<BackButton>("BackButton.Pop", CallArgType::None, {},
                                          [](BackButton& b, const CallArg&) { b.Pop(); });
  calls.RegisterComponentCall<CloseParentPanel>("CloseParentPanel.CloseParent", CallArgType::None, {},
                                                [](CloseParentPanel& c, const CallArg&) { c.CloseParent(); });
  calls.RegisterComponentCall<TutorialButton>("TutorialButton.AddGem200", CallArgType::None, {},
                                              [](TutorialButton& t, const CallArg&) { t.AddGem200(); });
}

void RegisterUiComponents() { RegisterUiComponents(ComponentRegistry::Default(), CallRegistry::Default()); }

}  // namespace lm
