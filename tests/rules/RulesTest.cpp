/*
 * Points the process-wide globals at members of the fixture, so that a rule test runs on its own
 * tables, store, clock and random sequence. The constructor fills the tables, SetUp installs
 * everything, and a test calls InitAccount before it reads cats, items or money. Screen calls
 * gather in one shared list, which RunMessages empties before it runs the queues.
 */
#include "RulesTest.h"

#include "core/Global.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Random.h"
#include "rules/RuleTables.h"
#include "state/PrefsKey.h"
#include "state/StateLookup.h"

namespace lm::test {

RulesTest::RulesTest() {
  RuleTables::Fill(tables);
  view.shown = ProbeView::Shown::Room;
}

void RulesTest::SetUp() {
  PrefsStore::SetCurrent(PrefsStore::InMemory());
  AccountInfo::Util::Unload();
  Global::SetData(&tables);
  messages.Init();
  messages.SetViewState(&view);
  messages.SetLobbyScreen(&lobby);
  messages.SetRoomScreen(&room);
  Global::SetMessage(&messages);
  Global::SetModel(&model);
  m_clockScope = std::make_unique<WallClock::Scope>(clock);
  Random::Seed(7);
}

void RulesTest::TearDown() {
  // The globals hold plain pointers to members of the fixture, so they are cleared before those
  // members are destroyed.
  m_clockScope.reset();
  AccountInfo::Util::Unload();
  Global::SetModel(nullptr);
  Global::SetMessage(nullptr);
  Global::SetData(nullptr);
}

void RulesTest::InitAccount() {
  model.Init();
  messages.Init();
}

CatInfo& RulesTest::Cat(const std::string& id) { return StateLookup::Find(account().house.catz, id, "cat"); }

ItemSlotInfo& RulesTest::Slot(const std::string& id) { return StateLookup::Find(account().inven.itemz, id, "item"); }

Calls RulesTest::RunMessages() {
  calls.clear();
  messages.Update();
  return calls;
}

AccountInfo RulesTest::Saved() const {
  return AccountInfo::FromJson(PrefsStore::Current().GetString(PrefsKey::ACCOUNT));
}

void RulesTest::Calm(CatInfo& cat) {
  // A million seconds is about eleven and a half days; a test that moves the clock further makes
  // these states due again.
  const int far = model.GetCurSec() + 1'000'000;
  cat.state.sickStateNextSec = far;
  cat.state.eventStateNextSec = far;
  cat.state.normalStateNextSec = far;
  cat.memory.memoNextSec = far;
}

int RulesTest::Progress(int id) { return StateLookup::Find(account().hall.achievez, id, "achievement").ammount(); }

}  // namespace lm::test
