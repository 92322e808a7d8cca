#include "room/events/RoomConfirmEvent.h"

namespace lm {

void RoomConfirmEvent::LoadEvent() {}
void RoomConfirmEvent::Finish(int) {}

}  // namespace lm
