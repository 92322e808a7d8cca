#pragma once

#include <memory>

#include "lobby/LobbyOverlayRoot.h"
#include "ui/LoadableComponent.h"

namespace lm {

// The root component of the lobby layout ("LobbyOverlay").
class LobbyOverlay final : public LoadableOf<LobbyOverlay> {
 public:
  static constexpr std::string_view kKind = "LobbyOverlay";

  LobbyOverlay() = default;
  LobbyOverlay(const LobbyOverlay& other) : LoadableOf(other) {}

  std::unique_ptr<LobbyOverlayRoot> root = std::make_unique<LobbyOverlayRoot>();
};

}  // namespace lm
