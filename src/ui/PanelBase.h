#pragma once

// Panels: plain objects bound to a scene object of a layout, whose widget fields are found by
// relative path. A panel declares its widget fields in Widgets(): its own fields first, in
// declaration order, then the base class's (call Base::Widgets(w) last). That one list drives
// binding, the child list and the layout check.
//
// Lifecycle of a tree:
//   construct root (constructors create every single sub-panel)
//   → ResetRoot(root, rootName)   bind every widget field by path
//   → InitRoot(root)              build the child lists, OnStart on every panel (pre-order)
//   → Open()/Close() as the screen needs; UpdateRoot(root) once per frame (pre-order, hidden
//     panels included)
// Slots grown by ResizeArrayPanel are bound, started and opened when cloned; they are not in
// their owner's child list, so they get no OnUpdate from the tree walk.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace lm {

class PanelBase;

// The visitor that Widgets() declares its fields to. One instance walks one panel.
class WidgetFields {
 public:
  enum class Mode { Bind, Children };

  WidgetFields(Mode mode, PanelBase& panel, std::vector<std::string>* problems)
      : m_mode(mode), m_panel(panel), m_problems(problems) {}

  // A single sub-panel (created by the owner's constructor).
  template <class P>
    requires std::derived_from<P, PanelBase>
  void operator()(std::string_view path, std::unique_ptr<P>& field);
  // An array of sub-panels: one per child of the object at `path`.
  template <class P>
    requires std::derived_from<P, PanelBase>
  void operator()(std::string_view path, std::vector<std::unique_ptr<P>>& field);
  // A component of the object at `path`.
  template <class C>
    requires std::derived_from<C, Component>
  void operator()(std::string_view path, C*& field) {
    if (m_mode != Mode::Bind) return;
    SceneObject* obj = Resolve(path, typeid(C).name());
    field = obj ? obj->GetComponent<C>() : nullptr;
    if (obj && !field) Problem(path, std::string("has no ") + Demangle(typeid(C).name()));
  }
  // The components of kind C on the children of the object at `path` (children without one are
  // skipped).
  template <class C>
    requires std::derived_from<C, Component>
  void operator()(std::string_view path, std::vector<C*>& field) {
    if (m_mode != Mode::Bind) return;
    field.clear();
    if (SceneObject* obj = Resolve(path, "array")) {
      for (const auto& child : obj->children())
        if (C* c = child->GetComponent<C>()) field.push_back(c);
    }
  }
  void operator()(std::string_view path, SceneObject*& field);
  void operator()(std::string_view path, std::vector<SceneObject*>& field);
  // Any other type: a warning naming the type; the field is left as it is.
  template <class T>
  void operator()(std::string_view path, T&) {
    if (m_mode == Mode::Bind) UnsupportedType(path, Demangle(typeid(T).name()));
  }

  static std::string Demangle(const char* name);

 private:
  SceneObject* Resolve(std::string_view path, std::string_view what);
  void Problem(std::string_view path, const std::string& message);
  void UnsupportedType(std::string_view path, const std::string& typeName);
  void AddChild(PanelBase& child);
  void BindChild(PanelBase& child, SceneObject* obj);

  Mode m_mode;
  PanelBase& m_panel;
  std::vector<std::string>* m_problems;
};

class PanelBase {
 public:
  PanelBase() = default;
  virtual ~PanelBase() = default;
  PanelBase(const PanelBase&) = delete;
  PanelBase& operator=(const PanelBase&) = delete;

  SceneObject* sceneObject() const { return m_sceneObject; }
  void setSceneObject(SceneObject* obj) { m_sceneObject = obj; }
  const std::vector<PanelBase*>& children() const { return m_children; }

  virtual void OnStart() {}
  virtual void OnOpened() {}
  virtual void OnUpdate() {}

  // Shows the panel's object (if any) and calls OnOpened, also when it was open already.
  void Open();
  // Hides the panel's object; no callback.
  void Close();

  struct Util {
    // Builds the child lists of the tree, then OnStart on every panel in pre-order.
    static void InitRoot(PanelBase& root);
    static void UpdateRoot(PanelBase& root);
    // Binds the tree to the active root object named `rootPath` (none when not found). Returns
    // the problems met (unresolved paths, missing components, unsupported field types), which are
    // also written to the developer log.
    static std::vector<std::string> ResetRoot(PanelBase& root, std::string_view rootPath);
    static std::vector<std::string> ResetRecursive(PanelBase& panel);
    static void SetChildren(PanelBase& panel);
    static void ActionRecursive(PanelBase& panel, const std::function<void(PanelBase&)>& action);

    // Makes the first `size` slots available and open: closes the surplus, or clones slot 0 for
    // the missing ones (bound, started, placed last under slot 0's parent).
    template <class T>
      requires std::derived_from<T, PanelBase>
    static void ResizeArrayPanel(std::vector<std::unique_ptr<T>>& panelz, int size);
  };

 protected:
  // Declares the widget fields with their paths: own fields first, then Base::Widgets(w).
  virtual void Widgets(WidgetFields&) {}

 private:
  friend class WidgetFields;
  static void PrepareSlot(PanelBase& slot, SceneObject& clone);

  SceneObject* m_sceneObject = nullptr;
  std::vector<PanelBase*> m_children;
};

// The root of a panel tree.
class RootPanelBase : public PanelBase {
 public:
  void InitAll() { Util::InitRoot(*this); }
  void UpdateAll() { Util::UpdateRoot(*this); }
  std::vector<std::string> ResetAll(std::string_view path) { return Util::ResetRoot(*this, path); }
};

// --- template definitions ------------------------------------------------------------------

template <class P>
  requires std::derived_from<P, PanelBase>
void WidgetFields::operator()(std::string_view path, std::unique_ptr<P>& field) {
  if (m_mode == Mode::Children) {
    if (!field) throw std::logic_error("panel field \"" + std::string(path) + "\" is none: its tree cannot start");
    AddChild(*field);
    return;
  }
  SceneObject* obj = Resolve(path, "panel");
  if (!obj) {
    field.reset();
    return;
  }
  if (!field) field = std::make_unique<P>();
  BindChild(*field, obj);
}

template <class P>
  requires std::derived_from<P, PanelBase>
void WidgetFields::operator()(std::string_view path, std::vector<std::unique_ptr<P>>& field) {
  if (m_mode == Mode::Children) {
    for (auto& p : field)
      if (p) AddChild(*p);
    return;
  }
  std::vector<std::unique_ptr<P>> fresh;
  if (SceneObject* obj = Resolve(path, "panel array")) {
    for (const auto& child : obj->children()) {
      auto p = std::make_unique<P>();
      BindChild(*p, child.get());
      fresh.push_back(std::move(p));
    }
  }
  field = std::move(fresh);
}

template <class T>
  requires std::derived_from<T, PanelBase>
void PanelBase::Util::ResizeArrayPanel(std::vector<std::unique_ptr<T>>& panelz, int size) {
  if (size < 0) size = 0;
  const auto want = static_cast<std::size_t>(size);
  for (std::size_t i = want; i < panelz.size(); ++i)
    if (panelz[i]) panelz[i]->Close();
  if (want > panelz.size()) {
    if (panelz.empty() || !panelz[0] || !panelz[0]->sceneObject())
      throw std::logic_error("ResizeArrayPanel: no slot 0 to clone");
    SceneObject& tmpl = *panelz[0]->sceneObject();
    while (panelz.size() < want) {
      SceneObject* clone = tmpl.Clone(tmpl.parent());
      if (!clone) throw std::logic_error("ResizeArrayPanel: cannot clone " + tmpl.Path());
      auto slot = std::make_unique<T>();
      PrepareSlot(*slot, *clone);
      panelz.push_back(std::move(slot));
    }
  }
  for (std::size_t i = 0; i < want; ++i) panelz[i]->Open();
}

}  // namespace lm
