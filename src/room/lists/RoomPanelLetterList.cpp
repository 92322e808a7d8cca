/*
 * Sorts the read memos into two pointer lists by type, then fills one column of slots from each.
 * Both columns share one fill routine, which wires the tap before it shows the memo.
 */
#include "room/lists/RoomPanelLetterList.h"

#include <string>
#include <vector>

#include "core/Global.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "engine/platform/DevLog.h"
#include "state/CatInfo.h"

namespace lm {

void RoomPanelLetterList::SetCatInfo(const CatInfo& catInfo) {
  std::vector<const MemoData*> normal;
  std::vector<const MemoData*> memory;
  for (int id : catInfo.memory.readMemoz) {
    const MemoData* memo = LoadableDataExtension::First(Global::data().memoz(), id);
    // An id without a table row is logged and skipped, so the remaining letters still show.
    if (!memo) {
      DevLog::Error("Letter list: cat " + catInfo.id + " has read memo " + std::to_string(id) + ", which the memo table lacks");
      continue;
    }
    if (memo->type == MemoType::NormalMemo) normal.push_back(memo);
    else if (memo->type == MemoType::MemoryMemo) memory.push_back(memo);
  }
  const auto fill = [this](RoomPanelLetterSlot& slot, const MemoData* memo) {
    slot.onOpen = [this](const MemoData& m) {
      // The callback is looked up at the tap, so the owner may set it after the list is filled.
      if (onOpenLetter) onOpenLetter(m);
      else DevLog::Error("Letter list: no letter dialog to open memo " + std::to_string(m.id));
    };
    slot.SetData(*memo);
  };
  normalMemoSlotz.Fill(normal, fill);
  memoryMemoSlotz.Fill(memory, fill);
}

}  // namespace lm
