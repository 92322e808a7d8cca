/*
 * Runs a wired call on its target, doing nothing when the target is gone or the call is unset, and
 * makes copies retargeted through a clone map.
 */
#include "engine/scene/PersistentCall.h"

#include "engine/scene/CallRegistry.h"
#include "engine/scene/CloneMap.h"

namespace lm {

void PersistentCall::Invoke(const CallArg& eventValue) const {
  SceneObject* t = target.get();
  if (!t || !call || !call->invoke) return;
  // A fixed argument wins even when the event's value would fit.
  if (arg) {
    call->invoke(*t, *arg);
  } else if (TypeOf(eventValue) == call->argType) {
    call->invoke(*t, eventValue);
  } else {
    call->invoke(*t, call->defaultArg);
  }
}

PersistentCall PersistentCall::Remapped(const CloneMap& map) const {
  PersistentCall copy = *this;
  if (SceneObject* t = target.get()) copy.target = map.Map(t)->ref();
  return copy;
}

}  // namespace lm
