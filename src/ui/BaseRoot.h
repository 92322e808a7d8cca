#pragma once

#include <vector>

#include "ui/Widget.h"

namespace lm {

class SfxComponent;

// Root of a room field and base of the overlays: plays the Open sounds of its layout.
class BaseRoot : public RootPanelBase {
 public:
  void OnStart() override;
  void OnUpdate() override;

 protected:
  std::vector<SfxComponent*> m_sfxComponentz;
};

}  // namespace lm
