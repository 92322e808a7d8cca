/*
 * Builds the report's text as the ids come in, so the text never holds more than kNamed of them.
 */
#include "room/lists/UnknownIds.h"

#include "engine/platform/DevLog.h"

namespace lm {

void UnknownIds::Add(const std::string& id) {
  // The count before this id decides: with kNamed at 5, the sixth id only raises it.
  if (m_count++ < kNamed) m_named += (m_named.empty() ? "" : ", ") + id;
}

void UnknownIds::Report(const std::string& what) const {
  if (m_count == 0) return;
  DevLog::Error(what + " (" + std::to_string(m_count) + "): " + m_named + (m_count > kNamed ? ", …" : ""));
}

}  // namespace lm
