#pragma once

// A booted headless game on the shipped content, standing in the lobby with all eight cats
// living and the player named, at 08:00:30 on a new account: every visitor is in (the butler, the
// cat god of a new account, the morning peddler and newsboy) for the next nineteen minutes of
// frames (68,000 frames), when the newsboy leaves. Its data lives in a temporary
// folder removed at the end. Frames are drawn offscreen by the software renderer (only the frames
// that change, as in a window), so a benchmark times the whole frame and reads the renderer's
// counters.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace lm {
class Game;
class RoomFieldMgr;
}  // namespace lm

class BenchHouse {
 public:
  BenchHouse();
  ~BenchHouse();
  BenchHouse(const BenchHouse&) = delete;
  BenchHouse& operator=(const BenchHouse&) = delete;

  // False when the game did not reach the lobby (the benchmark then skips with an error).
  bool booted() const { return m_booted; }
  lm::Game& game() { return *m_game; }
  lm::RoomFieldMgr& room();
  const std::string& catId(std::size_t i) const;
  // Opens the room of cat `i` and runs two seconds of frames, so its easing and first draws end.
  void OpenSettledRoom(std::size_t i);
  void RunFrames(int n);
  // With LM_BENCH_SHOTS=DIR, writes the current frame to DIR/<name>.png (to see what is timed).
  void Shoot(const std::string& name);

  // The process's resident-set high-water mark (VmHWM) in MiB, or -1 when it cannot be read.
  static double PeakRssMiB();

 private:
  void SettleIn();

  std::filesystem::path m_dataDir;
  std::unique_ptr<lm::Game> m_game;
  bool m_booted = false;
};
