#include "room/dialogs/RoomConfirmPurchase.h"

namespace lm {

void RoomConfirmPurchase::OnOpen() {}

}  // namespace lm
