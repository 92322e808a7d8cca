/*
 * Shows a memo's comment and keeps a copy of the memo, which a tap hands to onOpen.
 */
#include "room/lists/RoomPanelLetterSlot.h"

#include "ui/ViewExtension.h"

namespace lm {

void RoomPanelLetterSlot::SetData(const MemoData& memoData) {
  m_memoData = memoData;
  ViewExtension::LoadText(*txt_letter, m_memoData.comment);
}

void RoomPanelLetterSlot::OnStart() {
  clickBtn->onClick().AddListener([this] { onOpen(m_memoData); });
}

}  // namespace lm
