#include "room/dialogs/RoomConfirmGemPk.h"

namespace lm {

void RoomConfirmGemPk::OnOpen() {}

}  // namespace lm
