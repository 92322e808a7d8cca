/*
 * Keeps the switch state given to Ask until Yes hands it to onYes.
 */
#include "room/manage/RoomPanelReplayAsk.h"

namespace lm {

void RoomPanelReplayAsk::OnStart() {
  Close();
  yesBtn->onClick().AddListener([this] {
    Close();
    onYes(m_on);
  });
}

void RoomPanelReplayAsk::Ask(bool on) {
  m_on = on;
  Open();
}

}  // namespace lm
