#include "room/dialogs/RoomConfirmSystemMsg.h"

namespace lm {

void RoomConfirmSystemMsg::OnOpen() {}

}  // namespace lm
