#include "engine/driver/ScenePathProbe.h"

#include <vector>

#include "engine/driver/ScriptPath.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace lm {
namespace {

constexpr std::size_t kNamesListed = 12;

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

// How a list of objects is named in messages.
struct ListLabel {
  const char* one;    // "child"
  const char* many;   // "children"
  const char* named;  // what a missing name is called: "child", "root object"
};
constexpr ListLabel kRoots{"root", "roots", "root object"};
constexpr ListLabel kChildren{"child", "children", "child"};

// The object a segment names in `list` (a world's roots or an object's children): the n-th for
// "#n", else the first of that name; null with `detail` set when there is none.
template <class List>
SceneObject* Pick(const List& list, std::string_view segment, const ListLabel& label,
                  const std::string& under, std::string* detail) {
  const std::string seg(segment);
  if (const std::optional<std::size_t> n = ScriptPath::Index(segment)) {
    if (*n < list.size()) return list[*n].get();
    *detail = std::string("no ") + label.one + " " + seg + under + " (" + std::to_string(list.size()) +
              " " + (list.size() == 1 ? label.one : label.many) + ")";
    return nullptr;
  }
  for (const auto& o : list)
    if (o->name() == segment) return o.get();
  *detail = std::string("no ") + label.named + " \"" + seg + "\"" + under + " (" + label.many + ": " +
            NameList(list) + ")";
  return nullptr;
}

}  // namespace

std::string ScenePathProbe::PathOf(const SceneObject& object) {
  const SceneObject* parent = object.parent();
  if (!parent) return object.name();
  const auto& siblings = parent->children();
  std::string segment = object.name();
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == &object) break;
    if (siblings[i]->name() == object.name()) {
      for (std::size_t at = i; at < siblings.size(); ++at)
        if (siblings[at].get() == &object) segment = "#" + std::to_string(at);
      break;
    }
  }
  return PathOf(*parent) + "/" + segment;
}

SceneObject* ScenePathProbe::Resolve(const World& world, std::string_view path, std::string* detail) {
  const std::vector<std::string_view> segments = ScriptPath::Segments(path);
  SceneObject* object = Pick(world.roots(), segments.front(), kRoots, "", detail);
  for (std::size_t i = 1; object && i < segments.size(); ++i) {
    object = Pick(object->children(), segments[i], kChildren, " under " + object->Path(), detail);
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
