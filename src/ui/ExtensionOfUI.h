/*
 * Declares helpers that attach actions to an event trigger, sparing an action the pointer data it
 * doesn't need. The templates fold their extra arguments into an action without parameters and
 * hand it to the plain click overload.
 */
#pragma once

// Adds pointer entries to an event trigger.

#include <functional>

#include "engine/scene/EventTrigger.h"
#include "engine/scene/PointerData.h"
#include "engine/scene/Vec2.h"

namespace lm {

struct ExtensionOfUI {
  static void AddClickTrigger(EventTrigger& trigger, std::function<void()> action);
  // The argument is copied when the trigger is added, so later changes to the caller's variable
  // don't reach the action.
  template <class A>
  static void AddClickTrigger(EventTrigger& trigger, std::function<void(A)> action, A arg) {
    AddClickTrigger(trigger, [action = std::move(action), arg] { action(arg); });
  }
  template <class A, class B>
  static void AddClickTrigger(EventTrigger& trigger, std::function<void(A, B)> action, A a, B b) {
    AddClickTrigger(trigger, [action = std::move(action), a, b] { action(a, b); });
  }
  // The action receives the pointer's movement since the previous pointer event.
  static void AddUpTrigger(EventTrigger& trigger, std::function<void(Vec2)> action);
  static void AddPointerTriggerAtEventless(EventTrigger& trigger, EventTrigger::Type kind, std::function<void(Vec2)> action);
  static void AddPointerTriggerAtEventless(EventTrigger& trigger, EventTrigger::Type kind,
                                           std::function<void(const PointerData&)> callback);
};

}  // namespace lm
