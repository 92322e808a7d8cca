/*
 * Adapts simple actions to the listener signature of an event trigger, which passes the whole
 * pointer data. Clicks drop that data, actions taking a Vec2 get only its movement, and callbacks
 * taking the pointer data are added unchanged.
 */
#include "ui/ExtensionOfUI.h"

namespace lm {

void ExtensionOfUI::AddClickTrigger(EventTrigger& trigger, std::function<void()> action) {
  trigger.AddListener(EventTrigger::Type::PointerClick, [action = std::move(action)](const PointerData&) { action(); });
}

void ExtensionOfUI::AddUpTrigger(EventTrigger& trigger, std::function<void(Vec2)> action) {
  // The action's type selects the Vec2 overload.
  AddPointerTriggerAtEventless(trigger, EventTrigger::Type::PointerUp, std::move(action));
}

void ExtensionOfUI::AddPointerTriggerAtEventless(EventTrigger& trigger, EventTrigger::Type kind,
                                                 std::function<void(Vec2)> action) {
  trigger.AddListener(kind, [action = std::move(action)](const PointerData& d) { action(d.delta); });
}

void ExtensionOfUI::AddPointerTriggerAtEventless(EventTrigger& trigger, EventTrigger::Type kind,
                                                 std::function<void(const PointerData&)> callback) {
  trigger.AddListener(kind, std::move(callback));
}

}  // namespace lm
