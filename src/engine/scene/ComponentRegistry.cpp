/*
 * Keeps the table of component kinds and looks up kinds, fields and events by name. The shared
 * registry fills itself with the engine's kinds on first use, and Add creates the entry that a
 * KindBuilder then extends in place.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/EngineKinds.h"

#include <stdexcept>

namespace lm {

const char* FieldTypeName(FieldType type) {
  switch (type) {
    case FieldType::Bool: return "bool";
    case FieldType::Int: return "int";
    case FieldType::Number: return "number";
    case FieldType::String: return "string";
    case FieldType::Color: return "colour";
    case FieldType::Vec2: return "[x, y]";
    case FieldType::Vec3: return "[x, y, z]";
    case FieldType::Vec4: return "four numbers";
    case FieldType::Enum: return "name";
    case FieldType::Path: return "path";
    case FieldType::Sprite: return "sprite name";
    case FieldType::Font: return "font name";
    case FieldType::Clip: return "audio path";
  }
  return "value";
}

// Linear search returning the first match; the pointer goes stale if a later field registration
// makes the vector grow.
const FieldSpec* ComponentKind::FindField(std::string_view field) const {
  for (const auto& f : fields) {
    if (f.name == field) return &f;
  }
  return nullptr;
}

const EventSpec* ComponentKind::FindEvent(std::string_view event) const {
  for (const auto& e : events) {
    if (e.name == event) return &e;
  }
  return nullptr;
}

ComponentRegistry& ComponentRegistry::Default() {
  static ComponentRegistry registry = [] {
    ComponentRegistry r;
    // Works on the local r, since calling Default() here would re-enter the initialisation of the
    // static.
    EngineKinds::RegisterKinds(r);
    return r;
  }();
  return registry;
}

ComponentKind& ComponentRegistry::Add(std::string name,
                                      std::function<std::unique_ptr<Component>()> create) {
  if (m_kinds.count(name)) throw std::logic_error("ComponentRegistry: kind " + name + " exists");
  auto kind = std::make_unique<ComponentKind>();
  kind->name = name;
  kind->create = std::move(create);
  // Taken before the pointer moves into the map; the kind itself stays put on the heap, so a
  // KindBuilder can keep this reference while more kinds are added.
  ComponentKind& ref = *kind;
  m_kinds.emplace(std::move(name), std::move(kind));
  return ref;
}

const ComponentKind* ComponentRegistry::Find(std::string_view name) const {
  auto it = m_kinds.find(name);
  return it == m_kinds.end() ? nullptr : it->second.get();
}

}  // namespace lm
