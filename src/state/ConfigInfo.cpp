#include "state/ConfigInfo.h"

#include "data/JsonBind.h"

namespace lm {

void ConfigInfo::Save() const { Util::Save(*this); }

std::string ConfigInfo::ToJson() const { return json::ToText(*this); }

ConfigInfo ConfigInfo::FromJson(std::string_view text) {
  ConfigInfo config;
  json::ReadOptions exact;
  exact.caseInsensitiveNames = false;
  json::FromText(text, config, exact);
  return config;
}

}  // namespace lm
