#pragma once

// Keys of the preference store under which the account and the settings are kept.

namespace lm {

struct PrefsKey {
  static constexpr const char* ACCOUNT = "Account";
  static constexpr const char* CONFIG = "Config";
};

}  // namespace lm
