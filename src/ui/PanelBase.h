#pragma once

// Panels: plain objects bound to a scene object of a layout, whose widget fields (Widget.h) are
// found by relative path. Each field registers itself with its panel where it is declared; the
// field order is the panel's own fields in declaration order, then its base class's, and so on.
// That one order drives binding, the child list and the layout check.
//
// Lifecycle of a tree:
//   construct root (every single sub-panel is created with its Widget field)
//   → ResetRoot(root, rootName)   bind every widget field by path, then the hand-assigned fields
//   → InitRoot(root)              refuses a tree with binding problems (strict binding) or logs
//                                 them; builds the child lists, OnStart on every panel (pre-order),
//                                 then refuses or logs every hook (Hook.h) left unwired
//   → Open()/Close() as the screen needs; UpdateRoot(root) once per frame (pre-order, hidden
//     panels included)
// A started tree is never bound again: a later ResetRoot or ResetRecursive is refused (the child
// lists point at the panels it would replace).
// Slots grown by ResizeArrayPanel are bound, started and opened when cloned; they are not in
// their owner's child list, so they get no OnUpdate from the tree walk.
//
// Strict binding (on in debug builds, and in tests through their fixture; off in release, where
// problems are logged and the screen runs with empty widgets that throw when used) makes every
// binding problem fail InitRoot, listing them all.

#include <concepts>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace lm {

class AssignedField;
class HookField;
class WidgetField;

class PanelBase {
 public:
  PanelBase() = default;
  virtual ~PanelBase() = default;
  PanelBase(const PanelBase&) = delete;
  PanelBase& operator=(const PanelBase&) = delete;

  SceneObject* sceneObject() const { return m_sceneObject; }
  void setSceneObject(SceneObject* obj) { m_sceneObject = obj; }
  const std::vector<PanelBase*>& children() const { return m_children; }
  bool started() const { return m_started; }

  virtual void OnStart() {}
  virtual void OnOpened() {}
  virtual void OnUpdate() {}

  // Shows the panel's object (if any) and calls OnOpened, also when it was open already.
  void Open();
  // Hides the panel's object; no callback.
  void Close();

  struct Util {
    // Starts a bound tree: with strict binding, throws std::runtime_error listing every binding
    // problem of the last ResetRoot; builds the child lists, then OnStart on every panel in
    // pre-order.
    static void InitRoot(PanelBase& root);
    static void UpdateRoot(PanelBase& root);
    // Binds the tree to the active root object named `rootPath` (none when not found). Returns
    // the problems met (unresolved paths, missing components, unassigned fields), which are also
    // written to the developer log and kept for InitRoot. Refused for a started tree.
    static std::vector<std::string> ResetRoot(PanelBase& root, std::string_view rootPath);
    static std::vector<std::string> ResetRecursive(PanelBase& panel);
    static void SetChildren(PanelBase& panel);
    // Every path a layout must hold for the tree of `panel`, from its object, in field order: the
    // required widgets, the sub-panels' own paths below theirs, and for a slot array its object
    // and, below "<array>/*/", the paths each child must hold. Optional widgets are left out.
    // The layout generator checks its scenes against this list.
    static std::vector<std::string> DeclaredPaths(const PanelBase& panel);
    static void AppendPaths(const PanelBase& panel, const std::string& prefix, std::vector<std::string>& out);
    static void ActionRecursive(PanelBase& panel, const std::function<void(PanelBase&)>& action);

    // Makes the first `size` slots available and open: closes the surplus, or clones slot 0 for
    // the missing ones (bound, started, placed last under slot 0's parent).
    template <class T>
      requires std::derived_from<T, PanelBase>
    static void ResizeArrayPanel(std::vector<std::unique_ptr<T>>& panelz, int size);
    // Opens one slot per entry of `data` (ResizeArrayPanel), then `fill(slot, entry)` for each.
    template <class T, class Range, class Fill>
      requires std::derived_from<T, PanelBase>
    static void FillArrayPanel(std::vector<std::unique_ptr<T>>& panelz, const Range& data, Fill&& fill);

    // Whether binding problems fail InitRoot (and slot cloning). Default: on unless NDEBUG.
    static void SetStrictBinding(bool on);
    static bool StrictBinding();
  };

 private:
  friend class WidgetField;
  friend class AssignedField;
  friend class HookField;
  friend class BindContext;

  struct Registration {
    WidgetField* field;
    const std::type_info* declaredBy;
  };

  void Register(WidgetField& field, const std::type_info& declaredBy) { m_widgets.push_back({&field, &declaredBy}); }
  void Register(AssignedField& field) { m_assigned.push_back(&field); }
  void Register(HookField& hook) { m_hooks.push_back(&hook); }
  // The widget fields in field order.
  std::vector<WidgetField*> FieldOrder() const;
  AssignedField* FindAssigned(std::string_view name) const;
  static void BindTree(PanelBase& panel, std::vector<std::string>& problems);
  static void AssignMarked(PanelBase& root, std::vector<std::string>& problems);
  static void PrepareSlot(PanelBase& slot, SceneObject& clone, const PanelBase& model);
  // Gives `to` (a slot cloned from `model`, same class) the model's wiring, sub-panels too.
  static void CopyHooks(const PanelBase& model, PanelBase& to);
  // "Hook <panel> / <name> is not wired" for every unwired hook of the tree.
  static std::vector<std::string> UnwiredHooks(PanelBase& root);

  SceneObject* m_sceneObject = nullptr;
  std::vector<PanelBase*> m_children;
  std::vector<Registration> m_widgets;
  std::vector<AssignedField*> m_assigned;
  std::vector<HookField*> m_hooks;
  std::vector<std::string> m_bindProblems;  // of the last ResetRoot, checked by InitRoot
  bool m_started = false;
};

// The root of a panel tree.
class RootPanelBase : public PanelBase {
 public:
  void InitAll() { Util::InitRoot(*this); }
  void UpdateAll() { Util::UpdateRoot(*this); }
  std::vector<std::string> ResetAll(std::string_view path) { return Util::ResetRoot(*this, path); }
};

// --- template definitions ------------------------------------------------------------------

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
      PrepareSlot(*slot, *clone, *panelz[0]);
      panelz.push_back(std::move(slot));
    }
  }
  for (std::size_t i = 0; i < want; ++i) panelz[i]->Open();
}

template <class T, class Range, class Fill>
  requires std::derived_from<T, PanelBase>
void PanelBase::Util::FillArrayPanel(std::vector<std::unique_ptr<T>>& panelz, const Range& data, Fill&& fill) {
  const auto count = std::size(data);
  if (count > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw std::length_error("FillArrayPanel: too many entries");
  ResizeArrayPanel(panelz, static_cast<int>(count));
  std::size_t i = 0;
  for (const auto& entry : data) fill(*panelz[i++], entry);
}

}  // namespace lm
