#include "room/dialogs/CurRoomCat.h"

namespace lm {

CatInfo* CurRoomCat::Get() { return nullptr; }

}  // namespace lm
