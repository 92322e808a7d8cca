/*
 * Fills in the face, name and remark, all taken from the argument, so no room has to be shown.
 */
#include "room/dialogs/RoomConfirmSpeak.h"

#include "room/dialogs/DialogView.h"
#include "ui/ViewExtension.h"

namespace lm {

void RoomConfirmSpeak::OnOpen() {
  DialogView::SetCatFace(*portraitImage, arg().catInfo);
  ViewExtension::SetLocaleText(*nameText, arg().catInfo.GetCatName());
  ViewExtension::LoadText(*speakText, arg().speakText);
}

}  // namespace lm
