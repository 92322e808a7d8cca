#pragma once

// Fields that a layout assigns by hand instead of by path (the room overlay's maximum-level
// marker): binding by path leaves them alone. The layout marks the object with an AssignedRef
// component naming the field; after a tree is bound, each marker is given to the nearest panel
// above it (its own object included) that declares a field of that name.
//
//   Assigned<SceneObject> maxLevelObj{this, "maxLevelObj"};
//
// A required field that no marker assigns is a binding problem, as is a marker that no panel
// above it claims.

#include <concepts>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "ui/PanelBase.h"
#include "ui/WidgetField.h"

namespace lm {

class AssignedField {
 public:
  AssignedField(const AssignedField&) = delete;
  AssignedField& operator=(const AssignedField&) = delete;
  virtual ~AssignedField() = default;

  std::string_view name() const { return m_name; }
  bool optional() const { return m_need == WidgetNeed::Optional; }
  virtual bool assigned() const = 0;
  // Takes `obj` (or its component of the field's kind); an error text when it cannot.
  virtual std::string Take(SceneObject& obj) = 0;

 protected:
  AssignedField(PanelBase& owner, std::string_view name, WidgetNeed need);
  [[noreturn]] void ThrowUnassigned() const;

 private:
  PanelBase* m_owner;
  std::string m_name;
  WidgetNeed m_need;
};

// T is SceneObject or a component kind.
template <class T>
class Assigned final : public AssignedField {
 public:
  template <class Owner>
    requires std::derived_from<Owner, PanelBase>
  Assigned(Owner* owner, std::string_view name, WidgetNeed need = WidgetNeed::Required)
      : AssignedField(*owner, name, need) {}

  T* get() const { return m_value; }
  explicit operator bool() const { return m_value != nullptr; }
  T& operator*() const {
    if (!m_value) ThrowUnassigned();
    return *m_value;
  }
  T* operator->() const { return &**this; }
  bool assigned() const override { return m_value != nullptr; }

  std::string Take(SceneObject& obj) override {
    if constexpr (std::is_same_v<T, SceneObject>) {
      m_value = &obj;
    } else {
      m_value = obj.GetComponent<T>();
      if (!m_value) return obj.Path() + " has no " + BindContext::Demangle(typeid(T).name());
    }
    return {};
  }

 private:
  T* m_value = nullptr;
};

}  // namespace lm
