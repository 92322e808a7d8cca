/*
 * Hands out the version text that the build defines as LM_VERSION.
 */
#include "engine/platform/AppVersion.h"

#ifndef LM_VERSION
#error "LM_VERSION must be defined by the build"
#endif

namespace lm {

std::string_view AppVersion::String() { return LM_VERSION; }

}  // namespace lm
