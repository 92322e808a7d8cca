#pragma once

// Widget fields, declared once where the field is: its kind, its path and (by the place of the
// declaration) its position in the field order.
//
//   Widget<Text> gemText{this, "Root/pnl_currency/pnl_gem/Text"};        // a component
//   Widget<SceneObject> itemObj{this, "pnl_reward_item", WidgetNeed::Optional};
//   Widget<PanelQuit> panelQuit{this, "Root/pnl_quit_popout"};           // an owned sub-panel
//   WidgetArray<LobbyDoorButton> doorz{this, "Content"};                 // one slot per child
//
// T is a component kind, SceneObject or a panel class. A component or object widget points into
// the layout; a panel widget owns its panel, created with the field. An empty path means the
// panel's own object. Using an empty widget (`->`, `*`) throws naming its path; an optional
// widget is tested with `if (widget)` first.

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "ui/PanelBase.h"
#include "ui/WidgetField.h"

namespace lm {

namespace detail {

template <class T>
inline constexpr bool kIsPanel = std::derived_from<T, PanelBase>;

// How a widget of kind T holds one element.
template <class T>
using WidgetSlot = std::conditional_t<kIsPanel<T>, std::unique_ptr<T>, T*>;

template <class T>
T* RawOf(const WidgetSlot<T>& slot) {
  if constexpr (kIsPanel<T>) return slot.get();
  else return slot;
}

// The element of kind T on `obj` (none when a component kind is missing there).
template <class T>
T* ElementOn(SceneObject& obj) {
  if constexpr (std::is_same_v<T, SceneObject>) return &obj;
  else return obj.GetComponent<T>();
}

// The prefix of the paths below a field's object.
inline std::string Below(const std::string& prefix, std::string_view path) {
  return path.empty() ? prefix : prefix + std::string(path) + "/";
}

}  // namespace detail

template <class T>
class Widget final : public WidgetField {
 public:
  template <class Owner>
    requires std::derived_from<Owner, PanelBase>
  Widget(Owner* owner, std::string_view path = {}, WidgetNeed need = WidgetNeed::Required)
      : WidgetField(*owner, typeid(Owner), path, need) {
    if constexpr (detail::kIsPanel<T>) m_value = std::make_unique<T>();
  }

  T* get() const { return detail::RawOf<T>(m_value); }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const {
    if (!get()) ThrowUnbound();
    return *get();
  }
  T* operator->() const { return &**this; }

  // Sets a component or object widget by hand (a dialog adding its own confirm button).
  void Assign(T* value)
    requires(!detail::kIsPanel<T>)
  {
    m_value = value;
  }

 private:
  void Bind(BindContext& context) override {
    SceneObject* obj = context.Resolve(*this, "object");
    if constexpr (detail::kIsPanel<T>) {
      if (!obj) {
        m_value.reset();
        return;
      }
      if (!m_value) m_value = std::make_unique<T>();
      context.BindPanel(*m_value, *obj);
    } else {
      m_value = obj ? detail::ElementOn<T>(*obj) : nullptr;
      if (obj && !m_value && !optional())
        context.Problem(*this, "has no " + BindContext::Demangle(typeid(T).name()));
    }
  }
  void AppendChildren(std::vector<PanelBase*>& children) override {
    if constexpr (detail::kIsPanel<T>)
      if (m_value) children.push_back(m_value.get());
  }
  void AppendPaths(const std::string& prefix, std::vector<std::string>& out) const override {
    if (optional()) return;
    WidgetField::AppendPaths(prefix, out);
    if constexpr (detail::kIsPanel<T>)
      if (m_value) PanelBase::Util::AppendPaths(*m_value, detail::Below(prefix, path()), out);
  }

  detail::WidgetSlot<T> m_value{};
};

// One element per child of the object at the path, in child order: a new panel per child for a
// panel class, the component of each child that has one for a component kind (children without
// one are skipped), every child for SceneObject.
template <class T>
class WidgetArray final : public WidgetField {
 public:
  template <class Owner>
    requires std::derived_from<Owner, PanelBase>
  WidgetArray(Owner* owner, std::string_view path = {}, WidgetNeed need = WidgetNeed::Required)
      : WidgetField(*owner, typeid(Owner), path, need) {}

  std::size_t size() const { return m_items.size(); }
  bool empty() const { return m_items.empty(); }
  // Element i; throws std::out_of_range past the end.
  T& operator[](std::size_t i) const { return *detail::RawOf<T>(m_items.at(i)); }
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }
  std::vector<detail::WidgetSlot<T>>& items() { return m_items; }

  // Slot arrays: opens the first `size` slots, cloning slot 0 for the missing ones.
  void Resize(int size)
    requires detail::kIsPanel<T>
  {
    PanelBase::Util::ResizeArrayPanel(m_items, size);
  }
  // Opens one slot per entry of `data` and calls `fill(slot, entry)` on each, in order.
  template <class Range, class FillSlot>
    requires detail::kIsPanel<T>
  void Fill(const Range& data, FillSlot&& fill) {
    PanelBase::Util::FillArrayPanel(m_items, data, std::forward<FillSlot>(fill));
  }

 private:
  void Bind(BindContext& context) override {
    std::vector<detail::WidgetSlot<T>> fresh;
    if (SceneObject* obj = context.Resolve(*this, "array")) {
      for (const auto& child : obj->children()) {
        if constexpr (detail::kIsPanel<T>) {
          auto panel = std::make_unique<T>();
          context.BindPanel(*panel, *child);
          fresh.push_back(std::move(panel));
        } else if (T* element = detail::ElementOn<T>(*child)) {
          fresh.push_back(element);
        }
      }
    }
    m_items = std::move(fresh);
  }
  void AppendChildren(std::vector<PanelBase*>& children) override {
    if constexpr (detail::kIsPanel<T>)
      for (auto& p : m_items) children.push_back(p.get());
  }
  // The array's object, and below "<path>/*/" what every child must hold (read off a fresh slot).
  void AppendPaths(const std::string& prefix, std::vector<std::string>& out) const override {
    if (optional()) return;
    WidgetField::AppendPaths(prefix, out);
    if constexpr (detail::kIsPanel<T>) {
      T slot;
      PanelBase::Util::AppendPaths(slot, detail::Below(prefix, path()) + "*/", out);
    }
  }

  std::vector<detail::WidgetSlot<T>> m_items;
};

}  // namespace lm
