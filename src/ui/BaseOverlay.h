#pragma once

#include <vector>

#include "ui/BaseRoot.h"

namespace lm {

class BackButton;

// Root of the room and lobby overlays: the back-button stack. A pop-up carrying a BackButton is
// pushed when it is shown; the back input pops the newest one; with none left it offers to quit.
// Re-applies locale texts, locale images and tutorial markers on request.
class BaseOverlay : public BaseRoot {
 public:
  void OnStart() override;
  void OnUpdate() override;
  virtual void OnClickQuit() {}

  void PopBackButton();
  void RefreshComponent();
  const std::vector<BackButton*>& backButtonStack() const { return m_backButtonStack; }

 protected:
  std::vector<BackButton*> m_backButtonz;
  std::vector<BackButton*> m_backButtonStack;
};

}  // namespace lm
