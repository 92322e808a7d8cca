#pragma once

#include <string>
#include <utility>

#include "data/LocalePreserveKey.h"

namespace lm {

// The reward shown by the reward dialog: currencies, one item and an optional message.
struct RewardInfo {
  int gem = 0;
  int gold = 0;
  int heart = 0;
  std::string itemId;                                       // item key; empty for none
  LocalePreserveKey preserveKey = LocalePreserveKey::NONE;  // NONE: no message

  RewardInfo() = default;
  RewardInfo(int gem_, int gold_, int heart_, std::string itemId_, LocalePreserveKey preserveKey_)
      : gem(gem_), gold(gold_), heart(heart_), itemId(std::move(itemId_)), preserveKey(preserveKey_) {}

  bool operator==(const RewardInfo&) const = default;
};

}  // namespace lm
