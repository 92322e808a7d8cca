/*
 * Loads the text that belongs to the message key in the argument.
 */
#include "room/dialogs/RoomConfirmSystemMsg.h"

#include "ui/ViewExtension.h"

namespace lm {

void RoomConfirmSystemMsg::OnOpen() { ViewExtension::LoadText(*msgText, arg()); }

}  // namespace lm
