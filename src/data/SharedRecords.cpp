/*
 * Draws an integer between the record's bounds by passing them unchanged to Random::Range.
 */
#include "data/SharedRecords.h"

#include "engine/platform/Random.h"

namespace lm {

int MinMaxData::GetRandom() const { return Random::Range(min, max); }

}  // namespace lm
