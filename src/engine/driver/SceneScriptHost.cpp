/*
 * Answers script queries about the scene by path, leaving the path walk and its failure text to
 * ScenePathProbe.
 */
#include "engine/driver/SceneScriptHost.h"

#include "engine/driver/ScenePathProbe.h"
#include "engine/driver/ScriptFailure.h"
#include "engine/scene/InputField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"

namespace lm {

ScriptObjectState SceneScriptHost::Inspect(std::string_view path) { return ScenePathProbe::Inspect(m_world, path); }

std::string SceneScriptHost::Text(std::string_view path) {
  std::string detail;
  const SceneObject* object = ScenePathProbe::Resolve(m_world, path, &detail);
  if (!object) throw ScriptFailure("no such object: " + detail);
  // An InputField wins over a Text on the same object. lm::Text is qualified because plain Text
  // names this method here.
  if (const auto* field = object->GetComponent<InputField>()) return field->text();
  if (const auto* text = object->GetComponent<lm::Text>()) return text->text();
  throw ScriptFailure("the object has no Text or InputField");
}

}  // namespace lm
