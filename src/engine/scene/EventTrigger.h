#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/PointerData.h"

#include <array>

namespace lm {

// Pointer events of an object handed to listeners. An object with an EventTrigger takes every
// pointer event the raycast gives it (clicks and drags do not pass on to its ancestors).
class EventTrigger final : public ComponentOf<EventTrigger, Behaviour> {
 public:
  static constexpr std::string_view kKind = "EventTrigger";
  enum class Type { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };
  static constexpr int kTypeCount = 6;

  Event<const PointerData&>& on(Type type) { return m_events[static_cast<int>(type)]; }
  int AddListener(Type type, Event<const PointerData&>::Listener fn) {
    return on(type).AddListener(std::move(fn));
  }
  // Runs the listeners of one event kind (called by the input system).
  void Fire(Type type, const PointerData& data) { on(type).Invoke(data); }

  void RemapReferences(const CloneMap& map) override;

 private:
  std::array<Event<const PointerData&>, kTypeCount> m_events;
};

}  // namespace lm
