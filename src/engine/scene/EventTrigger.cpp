/*
 * Redirects the layout-wired listeners of all pointer events after a clone.
 */
#include "engine/scene/EventTrigger.h"

namespace lm {

void EventTrigger::RemapReferences(const CloneMap& map) {
  for (auto& e : m_events) e.RemapPersistent(map);
}

}  // namespace lm
