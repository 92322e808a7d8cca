/*
 * Keeps its place in a saved index across frames, so a step that throws a std::exception is
 * reported and never run again.
 */
#include "core/LoadingStep.h"

namespace lm {

bool StepRunner::RunFrame() {
  while (m_next < m_steps.size()) {
    LoadingStep& step = *m_steps[m_next];
    bool more = false;
    try {
      more = step.Advance();
    } catch (const std::exception& e) {
      m_report(step.Name(), e);
      more = false;
    }
    if (more) return true;
    if (onStepFinished) onStepFinished(step.Name(), m_next);
    ++m_next;
  }
  return false;
}

}  // namespace lm
