/*
 * Binds panels to scene objects by path, then starts and updates them as a tree. ResetRoot finds
 * the root object, binds the widgets and hands out the assigned markers; InitRoot then reports the
 * problems kept from that, links the children, runs OnStart and checks the hooks last, because
 * OnStart may still wire them. UpdateRoot walks the same child lists. A cloned slot gets binding
 * and start together in PrepareSlot. One process-wide strict flag decides whether problems throw
 * or are only logged.
 */
#include "ui/PanelBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/platform/DevLog.h"
#include "ui/AssignedField.h"
#include "ui/AssignedRef.h"
#include "ui/ExtensionOfSceneObject.h"
#include "ui/Hook.h"
#include "ui/WidgetField.h"

namespace lm {
namespace {

// Strict by default unless NDEBUG is defined; SetStrictBinding changes it for all panels at once.
bool& StrictFlag() {
#ifdef NDEBUG
  static bool strict = false;
#else
  static bool strict = true;
#endif
  return strict;
}

// An unbound panel has no path to show, so its class name stands in.
std::string Describe(const PanelBase& panel) {
  const SceneObject* obj = panel.sceneObject();
  return obj ? obj->Path() : BindContext::Demangle(typeid(panel).name()) + " (unbound)";
}

// A misuse of the tree's lifecycle: thrown with strict binding, logged otherwise.
void Refuse(const std::string& message) {
  if (StrictFlag()) throw std::logic_error(message);
  DevLog::Error(message);
}

// Binding problems found when starting `what`: thrown together with strict binding, summed up
// in the log otherwise (each was logged when found).
void Report(const std::vector<std::string>& problems, const std::string& what) {
  if (problems.empty()) return;
  std::string text = "Panels: " + what + " has " + std::to_string(problems.size()) + " binding problem(s)";
  if (!StrictFlag()) {
    DevLog::Error(text);
    return;
  }
  for (const std::string& p : problems) text += "\n  " + p;
  throw std::runtime_error(text);
}

// Unwired hooks found when starting `what`: thrown together with strict binding, each logged
// otherwise.
void ReportHooks(const std::vector<std::string>& unwired, const std::string& what) {
  if (unwired.empty()) return;
  if (!StrictFlag()) {
    for (const std::string& line : unwired) DevLog::Error(line);
    return;
  }
  std::string text = "Panels: " + what + " has " + std::to_string(unwired.size()) + " unwired hook(s)";
  for (const std::string& line : unwired) text += "\n  " + line;
  throw std::runtime_error(text);
}

// Every panel of the tree below `panel` (included), by the object it is bound to.
void CollectPanels(PanelBase& panel, std::multimap<const SceneObject*, PanelBase*>& out) {
  // A multimap, because a child with an empty path shares its parent's object. Equal keys keep
  // insertion order, so the outer panel comes first.
  PanelBase::Util::ActionRecursive(panel, [&](PanelBase& p) { out.emplace(p.sceneObject(), &p); });
}

}  // namespace

// --- WidgetField, AssignedField, BindContext -----------------------------------------------------

WidgetField::WidgetField(PanelBase& owner, const std::type_info& declaredBy, std::string_view path, WidgetNeed need)
    : m_owner(&owner), m_path(path), m_need(need) {
  // FieldOrder later groups the fields by the declaring class passed here.
  owner.Register(*this, declaredBy);
}

void WidgetField::ThrowUnbound() const {
  throw std::logic_error("Widget " + Describe(*m_owner) + " / \"" + m_path + "\" is not bound");
}

// Joins prefix and path as they are, so a prefix needs its own separator: "Top/" and "Icon" give
// "Top/Icon". Optional fields and those on the panel's own object are left out.
void WidgetField::AppendPaths(const std::string& prefix, std::vector<std::string>& out) const {
  if (!optional() && !m_path.empty()) out.push_back(prefix + m_path);
}

AssignedField::AssignedField(PanelBase& owner, std::string_view name, WidgetNeed need)
    : m_owner(&owner), m_name(name), m_need(need) {
  owner.Register(*this);
}

void AssignedField::ThrowUnassigned() const {
  throw std::logic_error("Field " + Describe(*m_owner) + " / " + m_name + " is not assigned by the layout");
}

HookField::HookField(PanelBase& owner, std::string_view name) : m_owner(&owner), m_name(name) {
  owner.Register(*this);
}

void HookField::ThrowUnwired() const {
  throw std::logic_error("Hook " + Describe(*m_owner) + " / " + m_name + " is not wired");
}

// Falls back to the raw name when demangling fails. The buffer comes from malloc, so it is
// released with free, which accepts null.
std::string BindContext::Demangle(const char* name) {
  int status = 0;
  char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string text = (status == 0 && out) ? out : name;
  std::free(out);
  return text;
}

// An empty path means the panel's own object. Null comes back for a missing optional field too,
// only without a problem, so the caller must test the result.
SceneObject* BindContext::Resolve(const WidgetField& field, std::string_view what) {
  SceneObject* target = m_panel.m_sceneObject;
  SceneObject* obj = target ? (field.path().empty() ? target : target->Find(field.path())) : nullptr;
  if (!obj && !field.optional()) Problem(field, "not found (" + std::string(what) + ")");
  return obj;
}

void BindContext::Problem(const WidgetField& field, const std::string& message) {
  const SceneObject* target = m_panel.m_sceneObject;
  std::string line = "Widget " + (target ? target->Path() : std::string("(unbound panel)")) + " / \"" +
                     std::string(field.path()) + "\": " + message;
  DevLog::Warning(line);
  m_problems.push_back(std::move(line));
}

// The object is set first, because Resolve searches from it. Problems of the child join the list
// of the panel being bound; markers wait for AssignMarked, which covers the whole tree.
void BindContext::BindPanel(PanelBase& child, SceneObject& obj) {
  child.m_sceneObject = &obj;
  PanelBase::BindTree(child, m_problems);
}

// --- PanelBase -------------------------------------------------------------------------------------

void PanelBase::Open() {
  if (m_sceneObject) m_sceneObject->SetActive(true);
  // Runs after the object is activated, and also for a panel that has no object.
  OnOpened();
}

void PanelBase::Close() {
  if (m_sceneObject) m_sceneObject->SetActive(false);
}

// Puts derived-class fields before base-class ones, keeping the order inside each class. With a1,
// a2 from the base and b1 from the derived class, end = 3 yields the run [2, 3), then end = 2
// yields [0, 2): b1, a1, a2. Binding and the child lists both follow this order.
std::vector<WidgetField*> PanelBase::FieldOrder() const {
  std::vector<WidgetField*> order;
  order.reserve(m_widgets.size());
  // Runs of one declaring class, base first: take the runs from the last one back.
  std::size_t end = m_widgets.size();
  while (end > 0) {
    std::size_t begin = end - 1;
    while (begin > 0 && *m_widgets[begin - 1].declaredBy == *m_widgets[end - 1].declaredBy) --begin;
    for (std::size_t i = begin; i < end; ++i) order.push_back(m_widgets[i].field);
    end = begin;
  }
  return order;
}

AssignedField* PanelBase::FindAssigned(std::string_view name) const {
  for (AssignedField* f : m_assigned)
    if (f->name() == name) return f;
  return nullptr;
}

void PanelBase::BindTree(PanelBase& panel, std::vector<std::string>& problems) {
  BindContext context(panel, problems);
  for (WidgetField* field : panel.FieldOrder()) field->Bind(context);
}

// Works in two passes: each marker climbs from its own object to the first panel that declares its
// field, then the required fields still empty are reported.
void PanelBase::AssignMarked(PanelBase& root, std::vector<std::string>& problems) {
  if (!root.m_sceneObject) return;
  Util::SetChildren(root);  // the walk below needs the tree's panels
  std::multimap<const SceneObject*, PanelBase*> panels;
  CollectPanels(root, panels);
  const auto problem = [&](std::string line) {
    DevLog::Warning(line);
    problems.push_back(std::move(line));
  };
  for (AssignedRef* marker : root.m_sceneObject->GetComponentAll<AssignedRef>()) {
    AssignedField* claim = nullptr;
    // The climb ends at the root's own object, even if that object has parents, so panels outside
    // this tree cannot claim a marker.
    for (SceneObject* o = marker->sceneObject(); o && !claim; o = o == root.m_sceneObject ? nullptr : o->parent()) {
      const auto [first, last] = panels.equal_range(o);
      for (auto it = first; it != last && !claim; ++it) claim = it->second->FindAssigned(marker->field);
    }
    const std::string where = marker->sceneObject()->Path();
    if (!claim) {
      problem("Assigned " + where + ": no panel above declares the field " + marker->field);
    } else if (std::string error = claim->Take(*marker->sceneObject()); !error.empty()) {
      problem("Assigned " + where + ": " + error);
    }
  }
  // Has to follow the marker loop, since until then a field may still get its value.
  for (const auto& [obj, panel] : panels)
    for (AssignedField* f : panel->m_assigned)
      if (!f->optional() && !f->assigned())
        problem("Assigned " + Describe(*panel) + " / " + std::string(f->name()) +
                ": no AssignedRef in the layout names it");
}

// Binding problems are reported before any OnStart, so under strict binding a badly bound slot
// never starts. Hooks are copied before OnStart, which may use or replace them, and checked after
// it.
void PanelBase::PrepareSlot(PanelBase& slot, SceneObject& clone, const PanelBase& model) {
  slot.m_sceneObject = &clone;
  std::vector<std::string> problems = Util::ResetRecursive(slot);
  Report(problems, "slot " + clone.Path());
  Util::SetChildren(slot);
  CopyHooks(model, slot);
  Util::ActionRecursive(slot, [](PanelBase& p) {
    p.m_started = true;
    p.OnStart();
  });
  ReportHooks(UnwiredHooks(slot), "slot " + clone.Path());
}

// Pairs hooks and children by position, so both trees need their child lists set. The equal class
// is what makes the cast in Hook::CopyFrom valid; a mismatch skips that panel and all below it. An
// empty hook of the model is copied as empty.
void PanelBase::CopyHooks(const PanelBase& model, PanelBase& to) {
  if (typeid(model) != typeid(to) || model.m_hooks.size() != to.m_hooks.size()) return;
  for (std::size_t i = 0; i < to.m_hooks.size(); ++i) to.m_hooks[i]->CopyFrom(*model.m_hooks[i]);
  if (model.m_children.size() != to.m_children.size()) return;
  for (std::size_t i = 0; i < to.m_children.size(); ++i) CopyHooks(*model.m_children[i], *to.m_children[i]);
}

// Reaches only panels in the child lists, so SetChildren must have run before.
std::vector<std::string> PanelBase::UnwiredHooks(PanelBase& root) {
  std::vector<std::string> unwired;
  Util::ActionRecursive(root, [&unwired](PanelBase& p) {
    for (const HookField* hook : p.m_hooks)
      if (!hook->wired()) unwired.push_back("Hook " + Describe(p) + " / " + std::string(hook->name()) + " is not wired");
  });
  return unwired;
}

void PanelBase::Util::InitRoot(PanelBase& root) {
  if (root.m_started) return Refuse("Panels: " + Describe(root) + " is started twice: refused");
  // Under strict binding this throws before any panel is marked as started.
  Report(root.m_bindProblems, Describe(root));
  SetChildren(root);
  // Parents start before their children. The flag is set ahead of OnStart, so binding the same
  // panel again from there is refused.
  ActionRecursive(root, [](PanelBase& p) {
    p.m_started = true;
    p.OnStart();
  });
  ReportHooks(UnwiredHooks(root), Describe(root));
}

void PanelBase::Util::UpdateRoot(PanelBase& root) {
  ActionRecursive(root, [](PanelBase& p) { p.OnUpdate(); });
}

// The result is also kept in the root for InitRoot to report; a refused call leaves the kept list
// as it was.
std::vector<std::string> PanelBase::Util::ResetRoot(PanelBase& root, std::string_view rootPath) {
  if (root.m_started) {
    const std::string message = "Panels: " + Describe(root) + " is bound again after its start: refused";
    Refuse(message);
    return {message};
  }
  root.m_sceneObject = ExtensionOfSceneObject::FindActiveRoot(rootPath);
  if (!root.m_sceneObject) {
    root.m_bindProblems = {"Panels: no active root object " + std::string(rootPath)};
    DevLog::Warning(root.m_bindProblems.front());
    return root.m_bindProblems;
  }
  root.m_bindProblems = ResetRecursive(root);
  return root.m_bindProblems;
}

// Expects the panel's object to be set already. Widgets are bound first, because AssignMarked
// matches markers to panels by the objects they were bound to.
std::vector<std::string> PanelBase::Util::ResetRecursive(PanelBase& panel) {
  if (panel.m_started) {
    const std::string message = "Panels: " + Describe(panel) + " is bound again after its start: refused";
    Refuse(message);
    return {message};
  }
  std::vector<std::string> problems;
  BindTree(panel, problems);
  AssignMarked(panel, problems);
  return problems;
}

void PanelBase::Util::SetChildren(PanelBase& panel) {
  // Cleared first, since binding and starting both rebuild the lists and children would otherwise
  // appear twice.
  panel.m_children.clear();
  for (WidgetField* field : panel.FieldOrder()) field->AppendChildren(panel.m_children);
  for (PanelBase* child : panel.m_children) SetChildren(*child);
}

std::vector<std::string> PanelBase::Util::DeclaredPaths(const PanelBase& panel) {
  std::vector<std::string> out;
  AppendPaths(panel, "", out);
  return out;
}

void PanelBase::Util::AppendPaths(const PanelBase& panel, const std::string& prefix, std::vector<std::string>& out) {
  for (const WidgetField* field : panel.FieldOrder()) field->AppendPaths(prefix, out);
}

// Visits a panel before its children. An action must not change the child list of a panel above
// it, as the loop over that list is still running.
void PanelBase::Util::ActionRecursive(PanelBase& panel, const std::function<void(PanelBase&)>& action) {
  action(panel);
  for (PanelBase* child : panel.m_children) ActionRecursive(*child, action);
}

void PanelBase::Util::SetStrictBinding(bool on) { StrictFlag() = on; }
bool PanelBase::Util::StrictBinding() { return StrictFlag(); }

}  // namespace lm
