/*
 * Collects the tree's sound components once at start and updates them on each OnUpdate.
 */
#include "ui/BaseRoot.h"

#include "ui/SfxComponent.h"

namespace lm {

void BaseRoot::OnStart() {
  m_sfxComponentz = sceneObject() ? sceneObject()->GetComponentAll<SfxComponent>() : std::vector<SfxComponent*>{};
}

void BaseRoot::OnUpdate() {
  for (SfxComponent* sfx : m_sfxComponentz) sfx->UpdateByRoot();
}

}  // namespace lm
