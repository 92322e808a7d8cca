/*
 * Checks how an event behaves when its listeners interfere with it while it runs. One test lets a
 * listener add or remove listeners in the middle of a round and compares the order of calls in
 * that round and the next. The other lets a listener invoke its own event again until the nesting
 * limit stops it, then checks that the event can still be used.
 */
#include "engine/scene/Event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace lm {
namespace {

// Listeners "a", "b", "c", "d" in that order; "b" runs `change` the first time it is called.
struct ChangingEvent {
  Event<> event;
  std::vector<std::string> calls;
  // The handles from AddListener in listener order, so handles[1] removes "b".
  int handles[4] = {};

  template <class Change>
  explicit ChangingEvent(Change change) {
    const char* names[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
      std::string name = names[i];
      bool changed = false;
      // Each listener owns its copies of name and changed, and mutable lets it keep the flag
      // between calls. It also captures this, so the object must stay where it was built.
      handles[i] = event.AddListener([this, name, change, changed]() mutable {
        calls.push_back(name);
        if (name == "b" && !changed) {
          changed = true;
          change(*this);
        }
      });
    }
  }
  // Runs the event once and joins the names in call order, for example "abd" when "c" was not
  // called.
  std::string Round() {
    calls.clear();
    event.Invoke();
    std::string s;
    for (const auto& c : calls) s += c;
    return s;
  }
};

TEST(Event, ListenersChangedDuringInvokeNeitherSkipNorRunTooEarly) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because none of the changes captures anything; each gets
    // the object as its argument.
    void (*change)(ChangingEvent&);
    const char* first;   // the round in which "b" makes the change
    const char* second;  // the round after
  } cases[] = {
      {"b removes itself", [](ChangingEvent& e) { e.event.RemoveListener(e.handles[1]); }, "abcd", "acd"},
      {"b removes c", [](ChangingEvent& e) { e.event.RemoveListener(e.handles[2]); }, "abd", "abd"},
      {"b removes a", [](ChangingEvent& e) { e.event.RemoveListener(e.handles[0]); }, "abcd", "bcd"},
      {"b removes b and c", [](ChangingEvent& e) {
         e.event.RemoveListener(e.handles[1]);
         // "c" has not had its turn yet, so it drops out of the running round, while "b" is
         // already running and still counts: "abd", then "ad".
         e.event.RemoveListener(e.handles[2]);
       }, "abd", "ad"},
      {"b removes all", [](ChangingEvent& e) { e.event.RemoveAllListeners(); }, "ab", ""},
      {"b adds e", [](ChangingEvent& e) {
         // A listener added during a round waits for the next one, so "e" is missing from the
         // first result.
         e.event.AddListener([&e] { e.calls.push_back("e"); });
       }, "abcd", "abcde"},
      {"b adds e and removes it", [](ChangingEvent& e) {
         // Added and removed again before its first turn, "e" must not appear in either round.
         e.event.RemoveListener(e.event.AddListener([&e] { e.calls.push_back("e"); }));
       }, "abcd", "abcd"},
  };
  for (const Case& c : cases) {
    ChangingEvent e(c.change);
    EXPECT_EQ(e.Round(), c.first) << c.what;
    // The same object runs again; "b" makes its change only once, so this round shows the lasting
    // effect.
    EXPECT_EQ(e.Round(), c.second) << c.what;
  }
}

TEST(Event, AListenerLoopEndsWithAnErrorAndTheEventStillWorks) {
  Event<int> event;
  int deepest = 0;
  bool loop = true;
  event.AddListener([&](int depth) {
    // Keeps the deepest level at which the listener really ran: level 32 runs, and the call for
    // level 33 throws before reaching it.
    deepest = std::max(deepest, depth);
    if (loop) event.Invoke(depth + 1);
  });
  try {
    event.Invoke(1);
    ADD_FAILURE() << "the loop ran on";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Event: a listener loop: the event ran inside itself 32 times");
  }
  EXPECT_EQ(deepest, 32);
  loop = false;
  deepest = 0;
  // If the exception had left the count at its limit, this single call would throw too.
  event.Invoke(7);
  EXPECT_EQ(deepest, 7) << "the count of running calls was unwound";
}

}  // namespace
}  // namespace lm
