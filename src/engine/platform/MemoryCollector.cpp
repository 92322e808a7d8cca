/*
 * Returns free heap memory through glibc, with no extra padding requested.
 */
#include "engine/platform/MemoryCollector.h"

#include <malloc.h>

namespace lm {

void MemoryCollector::Collect() { malloc_trim(0); }

}  // namespace lm
