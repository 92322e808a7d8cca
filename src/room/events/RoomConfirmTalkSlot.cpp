#include "room/events/RoomConfirmTalkSlot.h"

namespace lm {

void RoomConfirmTalkSlot::OnStart() {}

}  // namespace lm
