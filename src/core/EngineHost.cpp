/*
 * Hands out the current engine, or throws when there is none.
 */
#include "core/EngineHost.h"

#include <stdexcept>

namespace lm {

Engine& EngineHost::Get() {
  if (!s_engine) throw std::logic_error("EngineHost: no engine is running");
  return *s_engine;
}

}  // namespace lm
