#include "room/events/RoomConfirmWalk.h"

namespace lm {

void RoomConfirmWalk::OnOpen() {}
void RoomConfirmWalk::RefreshPage() {}

}  // namespace lm
