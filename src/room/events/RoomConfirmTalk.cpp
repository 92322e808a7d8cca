#include "room/events/RoomConfirmTalk.h"

namespace lm {

void RoomConfirmTalk::OnOpen() {}
void RoomConfirmTalk::RefreshPage() {}
void RoomConfirmTalk::OnSelection(int) {}
void RoomConfirmTalk::ShowPage(int) {}
void RoomConfirmTalk::End() {}

}  // namespace lm
