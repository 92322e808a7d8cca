#include "room/lists/RoomPanelFoodList.h"

namespace lm {

void RoomPanelFoodList::SetCatInfo(CatInfo&) {}

}  // namespace lm
