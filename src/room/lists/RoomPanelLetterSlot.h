#pragma once

#include <functional>

#include "data/MemoData.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

// One letter the cat has left and the player has read; a tap opens it again.
class RoomPanelLetterSlot : public PanelBase {
 public:
  Widget<Button> clickBtn{this};
  Widget<Text> txt_letter{this, "txt_letter"};

  // What a tap does with the slot's memo (wired by the list).
  Hook<void(const MemoData&)> onOpen{this, "onOpen"};

  void SetData(const MemoData& memoData);
  void OnStart() override;

  const MemoData& memoData() const { return m_memoData; }

 private:
  MemoData m_memoData;
};

}  // namespace lm
