#include "room/dialogs/RoomConfirmLevelUp.h"

namespace lm {

void RoomConfirmLevelUp::OnOpen() {}
void RoomConfirmLevelUp::OnClick() {}

}  // namespace lm
