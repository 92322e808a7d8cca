/*
 * Boots one game with a fixed clock and seed, brings its account to a settled state and steps it
 * frame by frame for the benchmarks. Settling in waits for a successful boot, because it uses the
 * lobby overlay and the loaded cats. The room and cat accessors read the process-wide globals, not
 * members of this class.
 */
#include "BenchHouse.h"

#include <stdlib.h>

#include <cstdlib>

#include <fstream>
#include <string>

#include "core/Game.h"
#include "core/Global.h"
#include "core/ViewMgr.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/render/Engine.h"
#include "lobby/LobbyOverlayRoot.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "ui/TutorialMarker.h"

namespace fs = std::filesystem;

BenchHouse::BenchHouse() {
  lm::DevLog::SetEchoToStderr(false);
  std::string tmpl = (fs::temp_directory_path() / "lm-bench-XXXXXX").string();
  // mkdtemp replaces the six X's inside tmpl itself, so the string then holds the real folder
  // name.
  if (mkdtemp(tmpl.data())) m_dataDir = tmpl;
  lm::Game::Options options;
  options.platform.headless = true;
  options.platform.dataDir = m_dataDir;
  options.platform.clock = lm::LocalDateTime{2026, 3, 1, 8, 0, 30};
  options.platform.seed = 7;
  options.assets = LM_BENCH_ASSETS;
  m_game = std::make_unique<lm::Game>(options);
  m_game->engine().EnableOffscreenFrames();
  m_booted = m_game->RunUntilLobby(1200);
  if (m_booted) SettleIn();
}

// Every cat living, and the player's name entered (which ends the first start's tutorial), as in
// the lobby a returning player sees.
void BenchHouse::SettleIn() {
  for (lm::CatInfo& cat : lm::Global::account().house.catz)
    if (cat.level < 1) cat.level = 1;
  lm::Global::model().ChangePlayerName("Robin");
  lm::LobbyOverlayRoot& lobby = *lm::Global::view().lobby();
  lm::TutorialMarker::Finish(*lobby.tutorialName);
  lobby.Refresh();
  RunFrames(60);
}

BenchHouse::~BenchHouse() {
  // The game is destroyed before its data folder is removed, so it still has the folder while
  // closing. The error code lets a failed removal pass without an exception.
  m_game.reset();
  std::error_code ec;
  fs::remove_all(m_dataDir, ec);
}

lm::RoomFieldMgr& BenchHouse::room() { return lm::Global::view().room(); }

const std::string& BenchHouse::catId(std::size_t i) const { return lm::Global::account().house.catz.at(i).id; }

void BenchHouse::OpenSettledRoom(std::size_t i) {
  lm::Global::view().OpenRoom(lm::Global::account().house.catz.at(i));
  RunFrames(120);
}

void BenchHouse::RunFrames(int n) {
  for (int f = 0; f < n; ++f) m_game->RunFrame();
}

void BenchHouse::Shoot(const std::string& name) {
  const char* dir = std::getenv("LM_BENCH_SHOTS");
  if (dir && *dir) m_game->Screenshot(fs::path(dir) / (name + ".png"));
}

double BenchHouse::PeakRssMiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    // Each pass reads a line's first word, and ignore() drops the rest of a line that does not
    // match. The value is in KiB, so 204800 gives 200 MiB.
    if (key == "VmHWM:") {
      double kib = -1;
      status >> kib;
      return kib < 0 ? -1 : kib / 1024;
    }
    status.ignore(1 << 12, '\n');
  }
  return -1;
}
