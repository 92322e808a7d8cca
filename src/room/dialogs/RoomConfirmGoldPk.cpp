#include "room/dialogs/RoomConfirmGoldPk.h"

namespace lm {

void RoomConfirmGoldPk::OnOpen() {}

}  // namespace lm
