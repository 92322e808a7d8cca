#pragma once

#include <cstdint>
#include <filesystem>

#include "data/DataMgr.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/platform/VirtualWallClock.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"

namespace lm {

// A headless run of the rules on the tables of an assets folder: the tables, a virtual wall
// clock, a seeded generator, a new account in an in-memory store and a message manager that
// shows no screen (every notification is dropped at the end of its frame). It fills the
// registry slots and makes its clock current while it lives, and empties them afterwards.
class RulesSession {
 public:
  // Throws when a table cannot be read or the account cannot be set up on the tables.
  RulesSession(const std::filesystem::path& assets, std::uint32_t seed, const LocalDateTime& start);
  ~RulesSession();
  RulesSession(const RulesSession&) = delete;
  RulesSession& operator=(const RulesSession&) = delete;

  ModelMgr& model() { return m_model; }
  MessageMgr& messages() { return m_messages; }
  VirtualWallClock& clock() { return m_clock; }
  const DataMgr& data() const { return m_data; }

  // One frame: the rules' refreshes, then the message queues.
  void Frame();

 private:
  // Fills the registry slots and the process-wide store, clock and generator; empties them when
  // the session ends (also when the set-up throws).
  class Installation {
   public:
    Installation(RulesSession& session, std::uint32_t seed);
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

   private:
    const WallClock* m_previousClock;
  };

  static DataMgr LoadTables(const std::filesystem::path& assets);

  DataMgr m_data;
  VirtualWallClock m_clock;
  MessageMgr m_messages;
  ModelMgr m_model;
  Installation m_installation;
};

}  // namespace lm
