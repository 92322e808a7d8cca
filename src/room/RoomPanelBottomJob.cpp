/*
 * Gives each job slot its index, the shared start sound and a way to the reward hook, then passes
 * refreshes on.
 */
#include "room/RoomPanelBottomJob.h"

namespace lm {

void RoomPanelBottomJob::OnStart() {
  for (std::size_t i = 0; i < slotz.size(); ++i) {
    RoomPanelBottomJobSlot& slot = slotz[i];
    slot.SetIndex(static_cast<int>(i));
    slot.startSound = startSound.get();
    slot.openReward = [this](int jobId) { openReward(jobId); };
  }
}

void RoomPanelBottomJob::Refresh() {
  for (auto& slot : slotz.items()) slot->Refresh();
}

}  // namespace lm
