#include "engine/driver/ScenePathProbe.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace lm {
namespace {

constexpr std::size_t kNamesListed = 12;

std::vector<std::string_view> Segments(std::string_view path) {
  std::vector<std::string_view> out;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    out.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// "a", "b", … for a message, cut after a dozen.
template <class List>
std::string NameList(const List& objects) {
  std::string out;
  std::size_t n = 0;
  for (const auto& o : objects) {
    if (n == kNamesListed) return out + ", …";
    out += (n++ ? ", \"" : "\"") + o->name() + "\"";
  }
  return n ? out : "none";
}

SceneObject* ChildNamed(const SceneObject& parent, std::string_view name) {
  for (const auto& c : parent.children())
    if (c->name() == name) return c.get();
  return nullptr;
}

}  // namespace

SceneObject* ScenePathProbe::Resolve(const World& world, std::string_view path, std::string* detail) {
  const std::vector<std::string_view> segments = Segments(path);
  SceneObject* object = world.FindRoot(segments.front());
  if (!object) {
    *detail = "no root object \"" + std::string(segments.front()) + "\" (roots: " + NameList(world.roots()) + ")";
    return nullptr;
  }
  for (std::size_t i = 1; i < segments.size(); ++i) {
    SceneObject* next = ChildNamed(*object, segments[i]);
    if (!next) {
      *detail = "no child \"" + std::string(segments[i]) + "\" under " + object->Path() +
                " (children: " + NameList(object->children()) + ")";
      return nullptr;
    }
    object = next;
  }
  return object;
}

ScriptObjectState ScenePathProbe::Inspect(const World& world, std::string_view path) {
  ScriptObjectState state;
  const SceneObject* object = Resolve(world, path, &state.detail);
  if (!object) return state;
  state.found = true;
  state.active = object->activeInHierarchy();
  if (!state.active) state.detail = HiddenBy(*object);
  return state;
}

std::string ScenePathProbe::HiddenBy(const SceneObject& object) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = &object; o; o = o->parent()) chain.push_back(o);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (!(*it)->activeSelf()) return "hidden by " + (*it)->Path() + " (inactive)";
  return "not active";
}

}  // namespace lm
