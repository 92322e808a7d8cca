#include "ui/PanelBase.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/platform/DevLog.h"
#include "ui/ExtensionOfSceneObject.h"

namespace lm {

// --- WidgetFields ------------------------------------------------------------------------------

std::string WidgetFields::Demangle(const char* name) {
  int status = 0;
  char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string text = (status == 0 && out) ? out : name;
  std::free(out);
  return text;
}

SceneObject* WidgetFields::Resolve(std::string_view path, std::string_view what) {
  SceneObject* target = m_panel.m_sceneObject;
  SceneObject* obj = target ? (path.empty() ? target : target->Find(path)) : nullptr;
  if (!obj) Problem(path, "not found (" + std::string(what) + ")");
  return obj;
}

void WidgetFields::Problem(std::string_view path, const std::string& message) {
  const SceneObject* target = m_panel.m_sceneObject;
  std::string line = "Widget " + (target ? target->Path() : std::string("(unbound panel)")) + " / \"" +
                     std::string(path) + "\": " + message;
  if (m_problems) m_problems->push_back(line);
  DevLog::Warning(line);
}

void WidgetFields::UnsupportedType(std::string_view path, const std::string& typeName) {
  Problem(path, "unsupported field type " + typeName);
}

void WidgetFields::AddChild(PanelBase& child) {
  PanelBase::Util::SetChildren(child);
  m_panel.m_children.push_back(&child);
}

void WidgetFields::BindChild(PanelBase& child, SceneObject* obj) {
  child.m_sceneObject = obj;
  WidgetFields inner(Mode::Bind, child, m_problems);
  child.Widgets(inner);
}

void WidgetFields::operator()(std::string_view path, SceneObject*& field) {
  if (m_mode == Mode::Bind) field = Resolve(path, "object");
}

void WidgetFields::operator()(std::string_view path, std::vector<SceneObject*>& field) {
  if (m_mode != Mode::Bind) return;
  field.clear();
  if (SceneObject* obj = Resolve(path, "object array"))
    for (const auto& child : obj->children()) field.push_back(child.get());
}

// --- PanelBase -----------------------------------------------------------------------------

void PanelBase::Open() {
  if (m_sceneObject) m_sceneObject->SetActive(true);
  OnOpened();
}

void PanelBase::Close() {
  if (m_sceneObject) m_sceneObject->SetActive(false);
}

void PanelBase::PrepareSlot(PanelBase& slot, SceneObject& clone) {
  slot.m_sceneObject = &clone;
  Util::ResetRecursive(slot);
  Util::SetChildren(slot);
  Util::ActionRecursive(slot, [](PanelBase& p) { p.OnStart(); });
}

void PanelBase::Util::InitRoot(PanelBase& root) {
  SetChildren(root);
  ActionRecursive(root, [](PanelBase& p) { p.OnStart(); });
}

void PanelBase::Util::UpdateRoot(PanelBase& root) {
  ActionRecursive(root, [](PanelBase& p) { p.OnUpdate(); });
}

std::vector<std::string> PanelBase::Util::ResetRoot(PanelBase& root, std::string_view rootPath) {
  root.m_sceneObject = ExtensionOfSceneObject::FindActiveRoot(rootPath);
  return ResetRecursive(root);
}

std::vector<std::string> PanelBase::Util::ResetRecursive(PanelBase& panel) {
  std::vector<std::string> problems;
  WidgetFields fields(WidgetFields::Mode::Bind, panel, &problems);
  panel.Widgets(fields);
  return problems;
}

void PanelBase::Util::SetChildren(PanelBase& panel) {
  panel.m_children.clear();
  WidgetFields fields(WidgetFields::Mode::Children, panel, nullptr);
  panel.Widgets(fields);
}

void PanelBase::Util::ActionRecursive(PanelBase& panel, const std::function<void(PanelBase&)>& action) {
  action(panel);
  for (PanelBase* child : panel.m_children) ActionRecursive(*child, action);
}

}  // namespace lm
