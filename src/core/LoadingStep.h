#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lm {

// One step of the boot sequence. Advance does the next piece of work and returns true while the
// step has more to do (the runner comes back next frame) and false once it is finished.
class LoadingStep {
 public:
  virtual ~LoadingStep() = default;
  virtual std::string Name() const = 0;
  virtual bool Advance() = 0;
};

// A step made of a function (true: more to do).
class FunctionStep : public LoadingStep {
 public:
  FunctionStep(std::string name, std::function<bool()> advance) : m_name(std::move(name)), m_advance(std::move(advance)) {}
  std::string Name() const override { return m_name; }
  bool Advance() override { return m_advance(); }

 private:
  std::string m_name;
  std::function<bool()> m_advance;
};

// Runs steps in order, one advance per step per frame at most: a finished step hands over to the
// next one within the same frame; a step that throws is reported and counts as finished.
class StepRunner {
 public:
  using Reporter = std::function<void(const std::string& stepName, const std::exception& error)>;

  explicit StepRunner(Reporter report) : m_report(std::move(report)) {}
  void Add(std::unique_ptr<LoadingStep> step) { m_steps.push_back(std::move(step)); }
  // Runs one frame's worth of work; true while steps remain.
  bool RunFrame();
  bool finished() const { return m_next >= m_steps.size(); }
  std::size_t stepCount() const { return m_steps.size(); }
  // Called after each step finishes (name, index) — boot timing uses it.
  std::function<void(const std::string&, std::size_t)> onStepFinished;

 private:
  std::vector<std::unique_ptr<LoadingStep>> m_steps;
  std::size_t m_next = 0;
  Reporter m_report;
};

}  // namespace lm
