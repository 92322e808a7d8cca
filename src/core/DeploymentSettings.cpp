/*
 * Reads each setting from the environment at every call, with no caching, and builds the store
 * listing address from them.
 */
#include "core/DeploymentSettings.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace lm {
namespace {

std::string EnvOr(const char* name, const char* fallback) {
  // A variable that is set but empty counts as set, so the fallback is not used.
  const char* v = std::getenv(name);
  return v ? v : fallback;
}

std::string PercentEncode(const std::string& s) {
  std::string out;
  for (const char c : s) {
    // isalnum is undefined for negative char values, which bytes above 127 can have.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      // Room for '%', two hex digits and the terminator: a space becomes %20.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", u);
      out += buf;
    }
  }
  return out;
}

}  // namespace

std::string DeploymentSettings::AdsGameId() { return EnvOr("LINDENMOOR_ADS_GAME_ID", ""); }
std::string DeploymentSettings::PackageName() { return EnvOr("LINDENMOOR_PACKAGE_NAME", "org.lindenmoor.game"); }
std::string DeploymentSettings::StoreUrl() { return EnvOr("LINDENMOOR_STORE_URL", ""); }

std::string DeploymentSettings::StoreListingUrl(const std::string& packageName) {
  const std::string base = StoreUrl();
  if (base.empty()) return "";
  std::string url = base;
  // "page" becomes "page?id=", "page?a=1" becomes "page?a=1&id=", and a trailing '?' or '&' gets
  // no extra separator.
  if (base.find('?') == std::string::npos)
    url += '?';
  else if (base.back() != '?' && base.back() != '&')
    url += '&';
  return url + "id=" + PercentEncode(packageName);
}

}  // namespace lm
