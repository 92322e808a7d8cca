#pragma once

// The base of every declared widget field (see Widget.h) and the context that binds one panel.
//
// A field registers itself with its panel when it is constructed, together with the class that
// declares it. Members of a base class are constructed before those of the derived class, so the
// registrations come in runs, one per declaring class, base first; the field order (own fields
// first, then the base's) is those runs taken from the last to the first, each in declaration
// order.

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace lm {

class PanelBase;
class SceneObject;
class WidgetField;

// Whether a layout must provide a widget: a required one that is missing is a binding problem;
// an optional one is simply left empty (a dialog that shows it in one layout and not another).
enum class WidgetNeed { Required, Optional };

// Binds the fields of one panel; collects the problems of the whole tree.
class BindContext {
 public:
  BindContext(PanelBase& panel, std::vector<std::string>& problems) : m_panel(panel), m_problems(problems) {}

  // The object at the field's path from the panel's object (the object itself for an empty
  // path); none when not found, which is a problem unless the field is optional.
  SceneObject* Resolve(const WidgetField& field, std::string_view what);
  void Problem(const WidgetField& field, const std::string& message);
  // Binds `child` to `obj`, recursively.
  void BindPanel(PanelBase& child, SceneObject& obj);

  static std::string Demangle(const char* name);

 private:
  PanelBase& m_panel;
  std::vector<std::string>& m_problems;
};

class WidgetField {
 public:
  WidgetField(const WidgetField&) = delete;
  WidgetField& operator=(const WidgetField&) = delete;
  virtual ~WidgetField() = default;

  std::string_view path() const { return m_path; }
  bool optional() const { return m_need == WidgetNeed::Optional; }

 protected:
  WidgetField(PanelBase& owner, const std::type_info& declaredBy, std::string_view path, WidgetNeed need);

  // "widget <path> is not bound": thrown when an empty field is used.
  [[noreturn]] void ThrowUnbound() const;
  // Appends the paths a layout must hold for this field, below `prefix` (see
  // PanelBase::Util::DeclaredPaths): its own, unless optional or the panel's own object.
  virtual void AppendPaths(const std::string& prefix, std::vector<std::string>& out) const;

 private:
  friend class PanelBase;
  virtual void Bind(BindContext& context) = 0;
  // Appends the sub-panels the field holds (in order) to a child list.
  virtual void AppendChildren(std::vector<PanelBase*>&) {}

  PanelBase* m_owner;
  std::string m_path;
  WidgetNeed m_need;
};

}  // namespace lm
