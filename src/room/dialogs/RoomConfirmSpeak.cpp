#include "room/dialogs/RoomConfirmSpeak.h"

namespace lm {

void RoomConfirmSpeak::OnOpen() {}

}  // namespace lm
