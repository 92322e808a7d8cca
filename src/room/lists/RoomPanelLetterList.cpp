#include "room/lists/RoomPanelLetterList.h"

namespace lm {

void RoomPanelLetterList::SetCatInfo(const CatInfo&) {}

}  // namespace lm
