/*
 * Calls the application's quit service when the toggle goes on; an unset service is skipped.
 */
#include "ui/PanelQuit.h"

#include "ui/UiServices.h"

namespace lm {

void PanelQuit::OnStart() {
  btnQuit->onValueChanged().AddListener([](bool on) {
    if (!on) return;
    if (const auto& quit = UiServices::Get().quit) quit();
  });
}

}  // namespace lm
