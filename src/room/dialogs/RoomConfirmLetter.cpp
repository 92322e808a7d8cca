#include "room/dialogs/RoomConfirmLetter.h"

namespace lm {

void RoomConfirmLetter::OnOpen() {}

}  // namespace lm
