#include "room/RoomOverlayRoot.h"

#include <string>

#include "core/Global.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "state/CatInfo.h"
#include "ui/BalanceText.h"
#include "ui/ViewExtension.h"

namespace lm {

void RoomOverlayRoot::OnStart() {
  BaseOverlay::OnStart();
  lobbyButton->onClick().AddListener([this] {
    if (onClickLobby) onClickLobby();
  });
}

void RoomOverlayRoot::OnClickQuit() { panelQuit->Open(); }

void RoomOverlayRoot::RefreshAll(const CatInfo* cat, int roomIndex) {
  ViewExtension::SetLocaleText(*roomNoText, std::to_string(roomIndex + 1));
  ViewExtension::SetLocaleText(*catNameText, cat ? cat->GetCatName() : std::string());
  RefreshTopPanelCurrency();
  RefreshComponent();
}

void RoomOverlayRoot::RefreshTopPanelCurrency() { BalanceText::Show(*gemText, *goldText, *heartText); }

}  // namespace lm
