#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/FieldValue.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lm {

// One field of a component kind as layout files write it.
struct FieldSpec {
  std::string name;
  FieldType type = FieldType::Bool;
  std::vector<std::string> enumNames;  // FieldType::Enum only
  // Stores the value; returns an error text, empty on success.
  std::function<std::string(Component&, const FieldValue&)> set;
};

// One event of a component kind that persistent listeners can attach to.
struct EventSpec {
  std::string name;
  CallArgType valueType = CallArgType::None;
  std::function<void(Component&, PersistentCall)> add;
};

struct ComponentKind {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldSpec> fields;
  std::vector<EventSpec> events;

  const FieldSpec* FindField(std::string_view field) const;
  const EventSpec* FindEvent(std::string_view event) const;
};

template <class T>
class KindBuilder;

// Component kinds by name, with their fields and events, so that layout files can create them.
// The engine registers its own kinds; the game registers its components before loading layouts:
//
//   registry.Register<SfxComponent>()
//       .Enum("triggerType", &SfxComponent::triggerType, {"Open", "Click"});
class ComponentRegistry {
 public:
  // The registry with the engine's kinds, shared by the whole process.
  static ComponentRegistry& Default();

  // Registers T (default-constructible, named by T::kKind); throws std::logic_error when the
  // name is taken.
  template <class T>
  KindBuilder<T> Register();
  const ComponentKind* Find(std::string_view name) const;

 private:
  ComponentKind& Add(std::string name, std::function<std::unique_ptr<Component>()> create);
  std::map<std::string, std::unique_ptr<ComponentKind>, std::less<>> m_kinds;
  template <class T>
  friend class KindBuilder;
};

namespace detail {

template <class V>
constexpr FieldType FieldTypeOf() {
  using D = std::remove_cvref_t<V>;
  if constexpr (std::is_same_v<D, bool>) return FieldType::Bool;
  else if constexpr (std::is_same_v<D, int>) return FieldType::Int;
  else if constexpr (std::is_same_v<D, float>) return FieldType::Number;
  else if constexpr (std::is_same_v<D, std::string>) return FieldType::String;
  else if constexpr (std::is_same_v<D, Color>) return FieldType::Color;
  else if constexpr (std::is_same_v<D, Vec2>) return FieldType::Vec2;
  else if constexpr (std::is_same_v<D, Vec3>) return FieldType::Vec3;
  else if constexpr (std::is_same_v<D, Vec4>) return FieldType::Vec4;
  else if constexpr (std::is_same_v<D, const Sprite*>) return FieldType::Sprite;
  else if constexpr (std::is_same_v<D, const Font*>) return FieldType::Font;
  else if constexpr (std::is_same_v<D, const AudioClip*>) return FieldType::Clip;
  else {
    static_assert(std::is_pointer_v<D>, "unsupported field type");
    return FieldType::Path;
  }
}

// Converts a stored value to the setter's type (object references become the component of the
// wanted kind on the referenced object).
template <class V>
bool Convert(const FieldValue& in, std::remove_cvref_t<V>& out, std::string& error) {
  using D = std::remove_cvref_t<V>;
  if constexpr (std::is_pointer_v<D> && !std::is_same_v<D, const Sprite*> &&
                !std::is_same_v<D, const Font*> && !std::is_same_v<D, const AudioClip*>) {
    SceneObject* o = std::get<SceneObject*>(in);
    if constexpr (std::is_same_v<D, SceneObject*>) {
      out = o;
    } else {
      out = o ? o->GetComponent<std::remove_pointer_t<D>>() : nullptr;
      if (o && !out) {
        error = "no " + std::string(std::remove_pointer_t<D>::kKind) + " on " + o->name();
        return false;
      }
    }
    return true;
  } else {
    out = std::get<D>(in);
    return true;
  }
}

}  // namespace detail

// Declares the fields and events of a kind T being registered.
template <class T>
class KindBuilder {
 public:
  explicit KindBuilder(ComponentKind& kind) : m_kind(kind) {}

  // A public data member.
  template <class V, class C>
  KindBuilder& Field(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    return Add(std::move(name), detail::FieldTypeOf<V>(), {},
               [member](T& t, const FieldValue& v, std::string& err) {
                 return detail::Convert<V>(v, t.*member, err);
               });
  }
  // A setter member function.
  template <class V, class C>
  KindBuilder& Prop(std::string name, void (C::*setter)(V)) {
    static_assert(std::is_base_of_v<C, T>);
    return Add(std::move(name), detail::FieldTypeOf<V>(), {},
               [setter](T& t, const FieldValue& v, std::string& err) {
                 std::remove_cvref_t<V> x{};
                 if (!detail::Convert<V>(v, x, err)) return false;
                 (t.*setter)(x);
                 return true;
               });
  }
  // An enumeration written by name (or index): a data member or a setter.
  template <class E, class C>
  KindBuilder& Enum(std::string name, E C::*member, std::vector<std::string> names) {
    static_assert(std::is_base_of_v<C, T>);
    return Add(std::move(name), FieldType::Enum, std::move(names),
               [member](T& t, const FieldValue& v, std::string&) {
                 t.*member = static_cast<E>(std::get<int>(v));
                 return true;
               });
  }
  template <class E, class C>
  KindBuilder& EnumProp(std::string name, void (C::*setter)(E), std::vector<std::string> names) {
    static_assert(std::is_base_of_v<C, T>);
    return Add(std::move(name), FieldType::Enum, std::move(names),
               [setter](T& t, const FieldValue& v, std::string&) {
                 (t.*setter)(static_cast<E>(std::get<int>(v)));
                 return true;
               });
  }
  // Any field, stored by a function that returns an error text (empty on success).
  KindBuilder& Custom(std::string name, FieldType type,
                      std::function<std::string(T&, const FieldValue&)> set,
                      std::vector<std::string> names = {}) {
    return Add(std::move(name), type, std::move(names),
               [set = std::move(set)](T& t, const FieldValue& v, std::string& err) {
                 err = set(t, v);
                 return err.empty();
               });
  }
  // An event reached through a function.
  // Ev is the event's type (Event<...>); get(T&) returns it.
  template <class Ev, class Get>
  KindBuilder& OnEvent(std::string name, Get get) {
    return AddEvent<Ev>(std::move(name), std::move(get));
  }
  // An event: a public member or an accessor returning it.
  template <class C, class... A>
  KindBuilder& On(std::string name, Event<A...> C::*member) {
    return AddEvent<Event<A...>>(std::move(name),
                                 [member](T& t) -> Event<A...>& { return t.*member; });
  }
  template <class C, class... A>
  KindBuilder& On(std::string name, Event<A...>& (C::*getter)()) {
    return AddEvent<Event<A...>>(std::move(name),
                                 [getter](T& t) -> Event<A...>& { return (t.*getter)(); });
  }

 private:
  using Setter = std::function<bool(T&, const FieldValue&, std::string&)>;
  KindBuilder& Add(std::string name, FieldType type, std::vector<std::string> names, Setter set) {
    FieldSpec f{std::move(name), type, std::move(names), {}};
    f.set = [set = std::move(set)](Component& c, const FieldValue& v) {
      std::string err;
      if (!set(static_cast<T&>(c), v, err) && err.empty()) err = "bad value";
      return err;
    };
    m_kind.fields.push_back(std::move(f));
    return *this;
  }
  template <class Ev, class Get>
  KindBuilder& AddEvent(std::string name, Get get) {
    EventSpec e{std::move(name), Ev::kValueType, {}};
    e.add = [get = std::move(get)](Component& c, PersistentCall call) {
      get(static_cast<T&>(c)).AddPersistent(std::move(call));
    };
    m_kind.events.push_back(std::move(e));
    return *this;
  }

  ComponentKind& m_kind;
};

template <class T>
KindBuilder<T> ComponentRegistry::Register() {
  ComponentKind& kind = Add(std::string(T::kKind), [] { return std::make_unique<T>(); });
  return KindBuilder<T>(kind);
}

}  // namespace lm
