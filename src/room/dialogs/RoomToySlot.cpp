#include "room/dialogs/RoomToySlot.h"

namespace lm {

void RoomToySlot::ShowCat(const std::string&) {}

}  // namespace lm
