/*
 * Looks up each memo a cat has read and sorts it by type into one of two columns, whose slots all
 * pass their taps on to onOpenLetter.
 */
#include "room/lists/RoomPanelLetterList.h"

#include <string>
#include <vector>

#include "core/Global.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "room/lists/UnknownIds.h"
#include "state/CatInfo.h"

namespace lm {

void RoomPanelLetterList::OnStart() {
  // Addresses, because a braced list of the arrays themselves would copy them.
  for (auto* slots : {&normalMemoSlotz, &memoryMemoSlotz})
    for (auto& slot : slots->items()) slot->onOpen = [this](const MemoData& m) { onOpenLetter(m); };
}

void RoomPanelLetterList::SetCatInfo(const CatInfo& catInfo) {
  // Both vectors only point at table rows; each slot copies its memo in SetData, so the pointers
  // are not needed after the fills.
  std::vector<const MemoData*> normal;
  std::vector<const MemoData*> memory;
  UnknownIds unknown;
  for (int id : catInfo.memory.readMemoz) {
    const MemoData* memo = LoadableDataExtension::First(Global::data().memoz(), id);
    if (!memo) {
      unknown.Add(std::to_string(id));
      continue;
    }
    if (memo->type == MemoType::NormalMemo) normal.push_back(memo);
    else if (memo->type == MemoType::MemoryMemo) memory.push_back(memo);
  }
  const auto fill = [](RoomPanelLetterSlot& slot, const MemoData* memo) { slot.SetData(*memo); };
  unknown.Report("Letter list: cat " + catInfo.id + " has read memos the memo table lacks");
  normalMemoSlotz.Fill(normal, fill);
  memoryMemoSlotz.Fill(memory, fill);
}

}  // namespace lm
