#include "room/dialogs/RoomConfirmHeal.h"

namespace lm {

void RoomConfirmHeal::OnOpen() {}

}  // namespace lm
