#include "room/dialogs/RoomConfirmPreview.h"

namespace lm {

void RoomConfirmPreview::OnStart() {}
void RoomConfirmPreview::DoConfirm(const ItemData&) {}

}  // namespace lm
