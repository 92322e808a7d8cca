#pragma once

#include "engine/scene/CallArg.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace lm {

// A call that layout files can wire to an event by name.
struct CallSpec {
  std::string name;
  CallArgType argType = CallArgType::None;
  CallArg defaultArg;
  // Empty for calls on the object itself; else the kind the target must carry.
  std::string requiredKind;
  std::function<void(SceneObject& target, const CallArg& arg)> invoke;
};

// The calls that persistent listeners resolve by name. The engine registers its own (SetActive,
// Toggle.SetIsOn, ...); the game adds more before loading its layouts. Names of the form
// "Kind.Method" act on the target's component of that kind.
class CallRegistry {
 public:
  // The registry with the engine's calls, shared by the whole process.
  static CallRegistry& Default();

  // Throws std::logic_error when the name is taken.
  void Register(CallSpec spec);
  // A call on the target's component of kind T (T names its kind in T::kKind).
  template <class T>
  void RegisterComponentCall(std::string name, CallArgType argType, CallArg defaultArg,
                             std::function<void(T&, const CallArg&)> fn) {
    CallSpec spec{std::move(name), argType, std::move(defaultArg), std::string(T::kKind), {}};
    spec.invoke = [fn = std::move(fn)](SceneObject& target, const CallArg& arg) {
      if (T* t = target.GetComponent<T>()) fn(*t, arg);
    };
    Register(std::move(spec));
  }
  const CallSpec* Find(std::string_view name) const;

 private:
  std::map<std::string, std::unique_ptr<CallSpec>, std::less<>> m_calls;
};

}  // namespace lm

