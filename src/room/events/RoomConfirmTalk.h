#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "room/events/RoomConfirmEvent.h"
#include "room/events/RoomConfirmTalkSlot.h"

namespace lm {

// A cat's talk: its pages one per tap with the page's portrait; for an event with two answers or
// more, the answers show with the last page, the chosen one's reply follows, and the next tap
// ends the event with that answer.
class RoomConfirmTalk : public RoomConfirmEvent {
 public:
  Widget<Image> catPotraitImage{this, "pnl_for_talk/slot_potrait/img_face"};
  Widget<Text> catNameText{this, "pnl_for_talk/slot_potrait/img_nametag/txt_name"};
  Widget<Text> catScriptText{this, "pnl_for_talk/txt_speak"};
  WidgetArray<RoomConfirmTalkSlot> selectionSlotz{this, "pnl_for_talk/pnl_selection"};
  Widget<SceneObject> selectionObj{this, "pnl_for_talk/pnl_selection"};
  // "Next": hidden while the answers wait for a choice, since a tap then turns no page.
  Widget<SceneObject> nextHint{this, "img_next"};

  void RefreshPage() override;
  // The player picked answer `index`: shows the cat's reply; the next tap ends the event.
  void OnSelection(int index);

  int selectionIndex() const { return m_selectionIndex; }

 protected:
  // Wires the answer slots.
  void OnStart() override;
  void OnOpen() override;

 private:
  void ShowPage(int page);

  int m_selectionIndex = 0;
};

}  // namespace lm
