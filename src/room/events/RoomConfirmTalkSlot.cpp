#include "room/events/RoomConfirmTalkSlot.h"

namespace lm {

// Reads m_index at the tap, so a later SetIndex counts.
void RoomConfirmTalkSlot::OnStart() {
  selectBtn->onClick().AddListener([this] { onSelect(m_index); });
}

}  // namespace lm
