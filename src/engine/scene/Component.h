#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace lm {

class SceneObject;
class CloneMap;

// Base of everything attached to a scene object. An object owns its components and holds at most
// one of each kind. Components are copied when their object is cloned: a kind copies its fields,
// then fixes its references into the cloned subtree in RemapReferences.
class Component {
 public:
  Component();
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  // The registry name of the kind ("Image", "BackButton").
  virtual std::string_view Kind() const = 0;
  virtual std::unique_ptr<Component> Clone() const = 0;
  // After a clone: point references that lead into the copied subtree at the copies.
  virtual void RemapReferences(const CloneMap& map);

  SceneObject* sceneObject() const { return m_owner; }
  // A number unique to this component for the life of the process (cache keys).
  std::uint64_t serial() const { return m_serial; }

 protected:
  // Called once the component sits on its object (fields are set, the object may still be
  // outside a world).
  virtual void OnAttached() {}

 private:
  friend class SceneObject;
  SceneObject* m_owner = nullptr;
  std::uint64_t m_serial;
};

// Implements Kind and Clone for a concrete kind T that names itself in `static constexpr
// std::string_view kKind`. Base is Component, Behaviour or another abstract component.
template <class T, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::string_view Kind() const override { return T::kKind; }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
};

}  // namespace lm
