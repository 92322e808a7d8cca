/*
 * Binds a job to its table row; the registry's tables must be set first.
 */
#include "state/JobInfo.h"

#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "state/Registry.h"

namespace lm {

void JobInfo::RefreshData() { data = LoadableDataExtension::First(Registry::data().job(), id); }

}  // namespace lm
