#include "room/dialogs/RoomConfirmRename.h"

namespace lm {

void RoomConfirmRename::OnReturnText(const std::string&) {}
void RoomConfirmRename::OnOpen() {}

}  // namespace lm
