#pragma once

namespace lm {

// Which screen is shown, as the view manager knows it. Neither is shown while loading.
class IViewState {
 public:
  virtual ~IViewState() = default;
  virtual bool IsLobbyOpened() const = 0;
  virtual bool IsRoomOpened() const = 0;
};

}  // namespace lm
