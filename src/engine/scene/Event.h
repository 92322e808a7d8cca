#pragma once

#include "engine/scene/CallArg.h"
#include "engine/scene/PersistentCall.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace lm {

// An event of a widget: the listeners wired in the layout file (persistent, copied with clones)
// run first, in file order, then the listeners added by code (not copied with clones), in the
// order they were added. Listeners may add or remove listeners while the event runs: one removed
// then is not called afterwards, one added then first runs at the next invocation, and every
// other listener runs once. An event that runs inside itself more than kMaxNesting times (a loop
// of listeners, such as two buttons wired to click each other) throws std::runtime_error.
namespace detail {
template <class... Args>
constexpr CallArgType EventValueType() {
  if constexpr (sizeof...(Args) != 1) {
    return CallArgType::None;
  } else {
    using D = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
    if constexpr (std::is_same_v<D, bool>) return CallArgType::Bool;
    else if constexpr (std::is_arithmetic_v<D>) return CallArgType::Number;
    else if constexpr (std::is_same_v<D, std::string>) return CallArgType::String;
    else return CallArgType::None;
  }
}
}  // namespace detail

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  // The type of value a file listener can receive from this event.
  static constexpr CallArgType kValueType = detail::EventValueType<Args...>();
  static constexpr int kMaxNesting = 32;

  Event() = default;
  Event(const Event& other) : m_persistent(other.m_persistent) {}
  Event& operator=(const Event& other) {
    m_persistent = other.m_persistent;
    m_listeners.clear();
    return *this;
  }

  // Returns a handle for RemoveListener.
  int AddListener(Listener fn) {
    m_listeners.push_back({++m_lastHandle, std::make_shared<Listener>(std::move(fn))});
    return m_lastHandle;
  }
  void RemoveListener(int handle) {
    std::erase_if(m_listeners, [handle](const Entry& e) { return e.handle == handle; });
  }
  // Removes the listeners added by code; the file's listeners stay.
  void RemoveAllListeners() { m_listeners.clear(); }
  std::size_t listenerCount() const { return m_listeners.size() + m_persistent.size(); }

  void AddPersistent(PersistentCall call) { m_persistent.push_back(std::move(call)); }
  const std::vector<PersistentCall>& persistent() const { return m_persistent; }
  void RemapPersistent(const CloneMap& map) {
    for (auto& p : m_persistent) p = p.Remapped(map);
  }

  void Invoke(Args... args) const {
    if (m_running == kMaxNesting) {
      throw std::runtime_error("Event: a listener loop: the event ran inside itself " +
                               std::to_string(kMaxNesting) + " times");
    }
    Running running(m_running);
    if (!m_persistent.empty()) {
      CallArg value = ValueOf(args...);
      for (std::size_t i = 0; i < m_persistent.size(); ++i) m_persistent[i].Invoke(value);
    }
    // Handles grow with each addition, so the list stays sorted by handle: each step takes the
    // next listener after the last one called, by handle, wherever removals moved it; those
    // added during this round have handles past `last`.
    const int last = m_lastHandle;
    int called = 0;
    for (;;) {
      auto next = std::upper_bound(m_listeners.begin(), m_listeners.end(), called,
                                   [](int h, const Entry& e) { return h < e.handle; });
      if (next == m_listeners.end() || next->handle > last) break;
      called = next->handle;
      std::shared_ptr<Listener> fn = next->fn;  // survives removal during the call
      (*fn)(args...);
    }
  }

 private:
  struct Entry {
    int handle;
    std::shared_ptr<Listener> fn;
  };
  // Counts an invocation for as long as it runs, however it ends.
  struct Running {
    int& count;
    explicit Running(int& c) : count(c) { ++count; }
    ~Running() { --count; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
  };
  static CallArg ValueOf() { return {}; }
  template <class A>
  static CallArg ValueOf(const A& a) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
      return a;
    } else if constexpr (std::is_arithmetic_v<D>) {
      return static_cast<float>(a);
    } else if constexpr (std::is_convertible_v<D, std::string>) {
      return std::string(a);
    } else {
      return {};
    }
  }

  std::vector<PersistentCall> m_persistent;
  std::vector<Entry> m_listeners;
  int m_lastHandle = 0;
  mutable int m_running = 0;  // invocations under way
};

}  // namespace lm
