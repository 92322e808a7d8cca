/*
 * Looks a text up by exact language name, then under `kFallback`; the static empty string keeps
 * the returned reference valid.
 */
#include "engine/platform/LocalizedText.h"

namespace lm {

const std::string& LocalizedText::Get(std::string_view language) const {
  static const std::string kEmpty;
  auto it = m_texts.find(language);
  if (it == m_texts.end()) it = m_texts.find(kFallback);
  return it == m_texts.end() ? kEmpty : it->second;
}

}  // namespace lm
