#pragma once

#include <string>

namespace lm {

// The game's store and ads settings, which differ per deployment, read from the environment
// with built-in defaults:
//   LINDENMOOR_ADS_GAME_ID   the rewarded-ads game id            (default "")
//   LINDENMOOR_PACKAGE_NAME  the store package id                (default "org.lindenmoor.game")
//   LINDENMOOR_STORE_URL     the store listing page, without id  (default "": no version check)
class DeploymentSettings {
 public:
  static std::string AdsGameId();
  static std::string PackageName();
  static std::string StoreUrl();
  // The listing page of `packageName`: StoreUrl with the query key `id` appended ("" when no
  // store is set). The package name is percent-encoded.
  static std::string StoreListingUrl(const std::string& packageName);
};

}  // namespace lm
