#pragma once

// A small account that sets a value in every kind of field, and its saved text written by hand
// from the key lists of the format.

#include "state/AccountInfo.h"

namespace lm {
struct AchieveData;
}

namespace lm::test {

extern const char* const kAccountText;

// The account of kAccountText, built through the record interfaces; its one achievement is
// bound to `achieve` (targetCount at least 3). Needs the maxMoney of the StateTest tables.
AccountInfo FixtureAccount(const AchieveData& achieve);

}  // namespace lm::test
