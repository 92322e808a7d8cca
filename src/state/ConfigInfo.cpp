/*
 * Passes a settings record on to Util for storage and to StateJson for text.
 */
#include "state/ConfigInfo.h"

#include "state/StateJson.h"

namespace lm {

void ConfigInfo::Save() const { Util::Save(*this); }

std::string ConfigInfo::ToJson() const { return StateJson::Write(*this); }

ConfigInfo ConfigInfo::FromJson(std::string_view text) { return StateJson::Read<ConfigInfo>(text); }

}  // namespace lm
