/*
 * Fills the letter from the memo's paper sprite and comment key.
 */
#include "room/dialogs/RoomConfirmLetter.h"

#include "ui/ViewExtension.h"

namespace lm {

void RoomConfirmLetter::OnOpen() {
  ViewExtension::LoadSprite(*bgImage, arg().bg);
  ViewExtension::LoadText(*commentText, arg().comment);
}

}  // namespace lm
