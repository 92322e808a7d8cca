#include "room/lists/RoomPanelFoodSlot.h"

namespace lm {

void RoomPanelFoodSlot::SetFoodInfo(const EatenFoodInfo&, const CatInfo&) {}
void RoomPanelFoodSlot::OnStart() {}

}  // namespace lm
