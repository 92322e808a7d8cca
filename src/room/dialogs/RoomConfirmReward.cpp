#include "room/dialogs/RoomConfirmReward.h"

namespace lm {

void RoomConfirmReward::DoConfirmJob(int) {}
void RoomConfirmReward::DoConfirmAchieve(int) {}
void RoomConfirmReward::DoConfirmResell(const std::string&) {}
void RoomConfirmReward::OnOpen() {}
void RoomConfirmReward::ShowOnly(SceneObject*) {}

}  // namespace lm
