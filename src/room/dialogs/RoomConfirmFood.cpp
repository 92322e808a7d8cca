#include "room/dialogs/RoomConfirmFood.h"

namespace lm {

std::string RoomConfirmFood::GradeText(int) { return {}; }
void RoomConfirmFood::OnOpen() {}

}  // namespace lm
