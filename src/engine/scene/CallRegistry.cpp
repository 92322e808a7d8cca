/*
 * Stores calls by unique name for lookup when events are wired; an unknown name gives null.
 */
#include "engine/scene/CallRegistry.h"

#include "engine/scene/EngineKinds.h"

#include <stdexcept>

namespace lm {

CallRegistry& CallRegistry::Default() {
  // Filled once, on first use, with the engine's calls.
  static CallRegistry registry = [] {
    CallRegistry r;
    EngineKinds::RegisterCalls(r);
    return r;
  }();
  return registry;
}

void CallRegistry::Register(CallSpec spec) {
  // Copied first, because the spec itself is moved into the map below.
  std::string name = spec.name;
  if (m_calls.count(name)) throw std::logic_error("CallRegistry: call " + name + " exists");
  m_calls.emplace(std::move(name), std::make_unique<CallSpec>(std::move(spec)));
}

const CallSpec* CallRegistry::Find(std::string_view name) const {
  auto it = m_calls.find(name);
  return it == m_calls.end() ? nullptr : it->second.get();
}

}  // namespace lm
