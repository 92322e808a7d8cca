#pragma once

#include "engine/scene/CallArg.h"
#include "engine/scene/ObjectRef.h"

#include <optional>

namespace lm {

struct CallSpec;
class CloneMap;

// One listener wired in a layout file: a registered call on a target object, with an optional
// fixed argument. Without one, the call receives the event's value when its type fits, else the
// call's default.
struct PersistentCall {
  ObjectRef target;
  const CallSpec* call = nullptr;
  std::optional<CallArg> arg;

  void Invoke(const CallArg& eventValue) const;
  PersistentCall Remapped(const CloneMap& map) const;
};

}  // namespace lm
