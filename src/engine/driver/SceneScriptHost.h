#pragma once

#include "engine/driver/ScriptHost.h"

namespace lm {

class World;

// The part of a script host that only reads the scene tree: object state by path and the text
// of widgets. The engine's frame host supplies the rest (frames, input, screenshots).
class SceneScriptHost : public ScriptHost {
 public:
  explicit SceneScriptHost(const World& world) : m_world(world) {}

  ScriptObjectState Inspect(std::string_view path) override;
  // A Text's string, or an InputField's (what the player typed), markup included.
  std::string Text(std::string_view path) override;

 protected:
  const World& world() const { return m_world; }

 private:
  const World& m_world;
};

}  // namespace lm
