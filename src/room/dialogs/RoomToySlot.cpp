/*
 * Switches each figure on or off by comparing its name with the cat's.
 */
#include "room/dialogs/RoomToySlot.h"

namespace lm {

void RoomToySlot::ShowCat(const std::string& catRefName) {
  for (SceneObject* figure : catz.items()) figure->SetActive(figure->name() == catRefName);
}

}  // namespace lm
