/*
 * Loads the tables, builds the clock, message manager and model, then publishes them in the
 * process-wide slots, so that m_model.Init() finds them in place. The member order in the header
 * decides this: m_installation is declared last, so it is built last and its destructor clears the
 * slots before the objects they point to are destroyed.
 */
#include "rules/RulesSession.h"

#include "core/Global.h"
#include "data/TableLoader.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Random.h"
#include "state/AccountInfo.h"

namespace lm {

DataMgr RulesSession::LoadTables(const std::filesystem::path& assets) {
  AssetFiles::SetRoot(assets);
  TableLoader loader;
  loader.LoadingAllTables();
  DataMgr data;
  data.Init(loader);
  return data;
}

RulesSession::Installation::Installation(RulesSession& session, std::uint32_t seed)
    : m_previousClock(WallClock::SetCurrent(&session.m_clock)) {
  PrefsStore::SetCurrent(PrefsStore::InMemory());
  AccountInfo::Util::Unload();
  Random::Seed(seed);
  Global::SetData(&session.m_data);
  session.m_messages.Init();
  Global::SetMessage(&session.m_messages);
  Global::SetModel(&session.m_model);
}

RulesSession::Installation::~Installation() {
  AccountInfo::Util::Unload();
  Global::SetModel(nullptr);
  Global::SetMessage(nullptr);
  Global::SetData(nullptr);
  WallClock::SetCurrent(m_previousClock);
}

RulesSession::RulesSession(const std::filesystem::path& assets, std::uint32_t seed, const LocalDateTime& start)
    : m_data(LoadTables(assets)), m_clock(start), m_installation(*this, seed) {
  // If this throws, m_installation is already built, so its destructor still empties the slots.
  m_model.Init();
}

RulesSession::~RulesSession() = default;

void RulesSession::Frame() {
  m_model.Update();
  m_messages.Update();
}

}  // namespace lm
