#pragma once

#include <vector>

#include "engine/scene/Toggle.h"
#include "ui/Widget.h"

namespace lm {

class SfxComponent;
class BackButton;
class Toggle;

// Root of a room field and base of the overlays: plays the Open sounds of its layout.
class BaseRoot : public RootPanelBase {
 public:
  void OnStart() override;
  void OnUpdate() override;

 protected:
  std::vector<SfxComponent*> m_sfxComponentz;
};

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

// The quit confirmation: switching "confirm_quit" on ends the program.
class PanelQuit : public PanelBase {
 public:
  Widget<Toggle> btnQuit{this, "confirm_quit"};
  void OnStart() override;
};

}  // namespace lm
