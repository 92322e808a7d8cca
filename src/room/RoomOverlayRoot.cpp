#include "room/RoomOverlayRoot.h"

#include <string>

#include "core/Global.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "room/BalanceText.h"
#include "state/CatInfo.h"
#include "ui/ViewExtension.h"

namespace lm {

void RoomOverlayRoot::OnStart() {
  BaseOverlay::OnStart();
  if (lobbyButton) {
    lobbyButton->onClick().AddListener([this] {
      if (onClickLobby) onClickLobby();
    });
  }
}

void RoomOverlayRoot::OnClickQuit() {
  if (panelQuit) panelQuit->Open();
}

void RoomOverlayRoot::RefreshAll(const CatInfo* cat, int roomIndex) {
  if (roomNoText) ViewExtension::SetLocaleText(*roomNoText, std::to_string(roomIndex + 1));
  if (catNameText) ViewExtension::SetLocaleText(*catNameText, cat ? cat->GetCatName() : std::string());
  RefreshTopPanelCurrency();
  RefreshComponent();
}

void RoomOverlayRoot::RefreshTopPanelCurrency() { BalanceText::Show(gemText, goldText, heartText); }

}  // namespace lm
