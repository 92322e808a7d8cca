/*
 * Looks up a job's table row; call again after changing id.
 */
#include "state/JobInfo.h"

#include "core/Global.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"

namespace lm {

void JobInfo::RefreshData() { data = LoadableDataExtension::First(Global::data().job(), id); }

}  // namespace lm
