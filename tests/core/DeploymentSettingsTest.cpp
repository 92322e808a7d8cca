// The store and ads settings: environment variables over built-in defaults, and the store
// listing address built from the store address and the package id.

#include "core/DeploymentSettings.h"

#include <gtest/gtest.h>

#include "platform/ScopedEnv.h"

namespace lm {
namespace {

TEST(DeploymentSettingsTest, EnvironmentOverridesTheDefaults) {
  {
    test::ScopedEnv env;
    for (const char* n : {"LINDENMOOR_ADS_GAME_ID", "LINDENMOOR_PACKAGE_NAME", "LINDENMOOR_STORE_URL"}) env.Set(n, std::nullopt);
    EXPECT_EQ(DeploymentSettings::AdsGameId(), "");
    EXPECT_EQ(DeploymentSettings::PackageName(), "org.lindenmoor.game");
    EXPECT_EQ(DeploymentSettings::StoreListingUrl("org.lindenmoor.game"), "");
  }
  struct Case {
    const char* store;
    const char* listing;
  };
  const Case cases[] = {
      {"https://s.example/details", "https://s.example/details?id=a.b%20c"},
      {"https://s.example/details?hl=en", "https://s.example/details?hl=en&id=a.b%20c"},
      {"https://s.example/details?", "https://s.example/details?id=a.b%20c"},
  };
  for (const Case& c : cases) {
    test::ScopedEnv env;
    env.Set("LINDENMOOR_STORE_URL", c.store);
    env.Set("LINDENMOOR_ADS_GAME_ID", "123");
    EXPECT_EQ(DeploymentSettings::StoreListingUrl("a.b c"), c.listing);
    EXPECT_EQ(DeploymentSettings::AdsGameId(), "123");
  }
}

}  // namespace
}  // namespace lm
