#pragma once

namespace lm {

class ComponentRegistry;
class CallRegistry;

// Registers the UI framework's components (BackButton, SfxComponent, TutorialButton,
// TutorialToggle, CloseParentPanel, NonDrawingGraphic, LocaleText, LocaleImage, AssignedRef) and their calls
// (BackButton.Pop, CloseParentPanel.CloseParent, TutorialButton.AddGem200) so layout files can
// use them. Safe to call more than once.
void RegisterUiComponents(ComponentRegistry& kinds, CallRegistry& calls);
void RegisterUiComponents();

}  // namespace lm
