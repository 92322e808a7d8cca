#pragma once

#include <functional>

#include "room/lists/RoomPanelLetterSlot.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;

// The profile's letters already read, in reading order, in two columns: everyday letters and
// memories. Memos of any other type are left out.
class RoomPanelLetterList : public PanelBase {
 public:
  WidgetArray<RoomPanelLetterSlot> normalMemoSlotz{this, "img_bg/Scroll View_1/Viewport/Content"};
  WidgetArray<RoomPanelLetterSlot> memoryMemoSlotz{this, "img_bg/Scroll View_2/Viewport/Content"};

  // What a tap on a letter does (wired by the owner: the room's letter dialog).
  Hook<void(const MemoData&)> onOpenLetter{this, "onOpenLetter"};
  // Wires the slots to onOpenLetter.
  void OnStart() override;

  void SetCatInfo(const CatInfo& catInfo);
};

}  // namespace lm
