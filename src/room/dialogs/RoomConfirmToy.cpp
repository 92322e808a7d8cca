#include "room/dialogs/RoomConfirmToy.h"

namespace lm {

void RoomConfirmToy::OnOpen() {}

}  // namespace lm
