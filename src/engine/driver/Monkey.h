#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace lm {

class EngineScriptHost;
class InputSystem;
class SceneObject;
class World;

// Plays the game at random, the way a restless player would: each step taps a control that is
// active, interactable and reachable through the raycaster (so covered controls are never
// pressed), drags a scroll view or drag area, presses back, types a text into the focused input
// field, often after erasing what it holds (markup, control characters, a cut multibyte
// character, a very long text, nothing), moves
// the clock forward (minutes to days) or back (minutes to hours), or waits some frames. The
// forward moves spread the run's virtual days over its steps. Everything is drawn from the seed,
// so a run repeats exactly against the same game. After every step the caller's check says what
// is wrong; the run stops at the first step with a problem.
class Monkey {
 public:
  struct Options {
    std::uint32_t seed = 1;
    long long steps = 1000;
    double days = 30;
    // The problems after a step; empty when all is well.
    std::function<std::vector<std::string>()> check;
  };
  struct Result {
    bool ok = true;
    long long stepsRun = 0;             // the steps that passed their check
    std::string action;                 // what the failing step did
    std::vector<std::string> problems;  // what its check found
    std::vector<std::string> recent;    // the steps before it, oldest first
    double daysPlayed = 0;              // net clock moves, in days
  };

  // The texts the monkey types.
  static const std::vector<std::string>& Texts();

  explicit Monkey(EngineScriptHost& host);

  Result Run(const Options& options);
  // "monkey seed 3, step 17 of 2000: tap Lobby/Root/btn (…)" and the lines of the result.
  static std::string Describe(const Options& options, const Result& result);

 private:
  std::string Step(long long index, const Options& options);
  std::string Tap();
  std::string Drag();
  std::string Back();
  std::string Type();
  std::string ClockForward(long long index, const Options& options);
  std::string ClockBack();
  std::string Wait();

  // Controls a tap may reach: active, interactable Buttons, Toggles and InputFields.
  std::vector<SceneObject*> Tappable() const;
  // Objects a drag may move: ScrollRects and EventTriggers on active objects.
  std::vector<SceneObject*> Draggable() const;
  // A random object of `candidates` that the raycaster reaches at its centre, or null.
  SceneObject* PickHittable(std::vector<SceneObject*> candidates, float* x, float* y);
  void Press(float x, float y);
  void Frames(long long count);
  long long Uniform(long long lo, long long hi);  // lo … hi, both included

  EngineScriptHost& m_host;
  World& m_world;
  InputSystem& m_input;
  std::mt19937_64 m_random;
  double m_secondsMoved = 0;
  std::deque<std::string> m_recent;
};

}  // namespace lm
