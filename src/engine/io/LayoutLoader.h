#pragma once

#include "engine/io/LayoutResult.h"
#include "engine/io/ResourceLookup.h"

#include <string_view>

namespace lm {

class ComponentRegistry;
class CallRegistry;

// Reads scene and template files (docs/layout-format.md) into detached object trees, creating
// components through the component registry and wiring persistent listeners through the call
// registry. Never throws on bad input: every problem becomes an error in the result.
class LayoutLoader {
 public:
  LayoutLoader(const ComponentRegistry& kinds, const CallRegistry& calls, ResourceLookup resources);

  // `label` names the file in errors ("Scenes/Lobby.json").
  LayoutResult ReadScene(std::string_view label, std::string_view json) const;
  // A template: one root object, named `defaultName` unless the file names it.
  LayoutResult ReadTemplate(std::string_view label, std::string_view json,
                            std::string_view defaultName) const;

 private:
  const ComponentRegistry& m_kinds;
  const CallRegistry& m_calls;
  ResourceLookup m_resources;
};

}  // namespace lm
