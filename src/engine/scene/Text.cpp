/*
 * Replaces the drawn string, bumping the revision only on a real change.
 */
#include "engine/scene/Text.h"

namespace lm {

void Text::SetText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  ++m_revision;
}

}  // namespace lm
