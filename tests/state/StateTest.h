#pragma once

// The fixture of the state tests: a small in-memory table set (two cats, one cat name, the money
// caps) installed as Global::data() with a fresh in-memory store and no account or settings
// loaded. Tests add or change rows through `tables`.

#include <gtest/gtest.h>

#include "data/ConstValue.h"
#include "support/MemoryTables.h"

namespace lm::test {

// Stored balances carry this offset.
inline constexpr int J = ConstValue::MONEY_JAMMER;

class StateTest : public ::testing::Test {
 protected:
  StateTest();
  void SetUp() override;
  void TearDown() override;

  MemoryTables tables;
};

}  // namespace lm::test
