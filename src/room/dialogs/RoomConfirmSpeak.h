/*
 * Binds the portrait, name tag and speech text of the furniture feedback panel. The
 * ConfirmSpeakInfo argument brings both the cat and its line, so unlike the rename dialog this one
 * needs no curCat.
 */
#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "room/dialogs/ConfirmSpeakInfo.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

// A cat's remark, with its face and name.
class RoomConfirmSpeak : public RoomConfirmBase<ConfirmSpeakInfo> {
 public:
  Widget<Image> portraitImage{this, "pnl_for_furniture_feedback/slot_potrait/img_face"};
  Widget<Text> nameText{this, "pnl_for_furniture_feedback/slot_potrait/img_nametag/txt_name"};
  Widget<Text> speakText{this, "pnl_for_furniture_feedback/txt_speak"};

 protected:
  void OnOpen() override;
  void OnClick() override {}
};

}  // namespace lm
