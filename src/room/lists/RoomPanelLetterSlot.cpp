#include "room/lists/RoomPanelLetterSlot.h"

namespace lm {

void RoomPanelLetterSlot::SetData(const MemoData& memoData) { m_memoData = memoData; }
void RoomPanelLetterSlot::OnStart() {}

}  // namespace lm
