#pragma once

// The fixture of the rule tests: the small table set as Global::data(), a fresh account in an
// in-memory store, a virtual wall clock, a seeded generator, the real message manager with probe
// screens (a room is shown unless a test switches), and a probe for the direct screen calls that
// a test hands to the model when it needs one.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Global.h"
#include "engine/platform/VirtualWallClock.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "support/LogProbe.h"
#include "support/MemoryTables.h"
#include "support/ProbeRuleScreens.h"
#include "support/ProbeScreens.h"

namespace lm::test {

class RulesTest : public ::testing::Test {
 protected:
  RulesTest();
  void SetUp() override;
  void TearDown() override;

  // Sets up the account on the current tables (a new one unless the store holds one).
  void InitAccount();
  AccountInfo& account() { return Global::account(); }
  CatInfo& Cat(const std::string& id);
  ItemSlotInfo& Slot(const std::string& id);
  // Runs the message queues of this frame and returns the screen calls they made.
  Calls RunMessages();
  // The account as last saved.
  AccountInfo Saved() const;
  int gold() { return static_cast<int>(account().money.goldBalance()); }
  int gem() { return static_cast<int>(account().money.gemBalance()); }
  int heart() { return account().money.heart(); }
  // Makes the cat ready for a rule: no sickness, no event or memo due for a long time.
  void Calm(CatInfo& cat);
  // Progress of achievement `id`.
  int Progress(int id);

  MemoryTables tables;
  VirtualWallClock clock{LocalDateTime{2026, 3, 1, 9, 0, 0}};
  Calls calls;
  ProbeView view;
  ProbeLobby lobby{calls};
  ProbeRoom room{calls};
  ProbeRuleScreens ruleScreens{calls};
  MessageMgr messages;
  ModelMgr model;
  LogProbe log;

 private:
  std::unique_ptr<WallClock::Scope> m_clockScope;
};

}  // namespace lm::test
