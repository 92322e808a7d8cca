/*
 * Builds the error line that SlotIndex::At logs before it returns null, giving the rule name, the
 * index and the slot count.
 */
#include "rules/SlotIndex.h"

#include <string>

#include "engine/platform/DevLog.h"

namespace lm {

void SlotIndex::LogOutOfRange(std::string_view ruleName, int index, std::size_t count) {
  DevLog::Error(std::string(ruleName) + ": slot index " + std::to_string(index) + " is outside the " +
                std::to_string(count) + " slots; ignored");
}

}  // namespace lm
