#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sim/AttentivePlayer.h"
#include "sim/NoveltyTally.h"

namespace lm {

class RulesSession;

// Plays the shipped game headless at the rules level for a number of virtual days: an attentive
// player (AttentivePlayer) looks in four to six times between 07:00 and 23:30, for 8 to 15
// minutes each, while the game runs one frame per virtual second. Prints a timeline: the day's
// unlocks, level-ups and mileage steps as they happen, then per day the look-ins, actions,
// balances, levels, room grades and the longest wait between two things to do (the night not
// counted); at the end, the day each cat reached each level, the longest stretch without an
// unlock or a level-up, how often the events were played, the day of the last new story,
// letter, furniture piece and achievement, the longest waits for something new, and the gold and
// gems spent in each month of 30 days.
class Simulator {
 public:
  struct Options {
    int days = 30;
    std::uint32_t seed = 1;
    std::filesystem::path assets;
  };

  // Runs the whole simulation; the exit code is 0, or 1 when the tables could not be read or a
  // rule threw (each error goes to the developer log and the run goes on).
  static int Run(const Options& options, std::ostream& out);

  Simulator(const Options& options, std::ostream& out);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

 private:
  // Gold and gems spent within a month (days 1-30, 31-60, ...) and held at its end.
  struct Month {
    int lastDay = 0;
    AttentivePlayer::Spent spent;
    long long goldHeld = 0;
    long long gemsHeld = 0;
  };
  struct Day {
    int lookIns = 0;
    int actions = 0;
    int jobs = 0;
    long long longestWaitSec = 0;
    std::vector<std::string> achievements;
  };

  void PlayDay(int day);
  void Visit(long long startSec, int lengthSec);
  void PrintDay(int day) const;
  void PrintSummary() const;
  void OnNote(const AttentivePlayer::Note& note);
  void PrintGoal(const std::string& achieveId) const;
  void Progress();
  void NoteFurniture(int day);
  void CloseMonth(int lastDay);
  void PrintMonths() const;
  std::string PlaceOf(const std::string& catId, int eventId) const;
  void Guard(const char* what, void (Simulator::*step)());
  void Frame();
  void Round();

  std::string CatName(const std::string& catId) const;
  std::string Clock() const;  // "HH:MM" of the virtual clock
  long long NowSec() const;   // seconds of the virtual clock since the first day's midnight

  Options m_options;
  std::ostream& m_out;
  std::unique_ptr<RulesSession> m_session;
  std::unique_ptr<AttentivePlayer> m_player;
  std::uint32_t m_schedule;  // the look-in schedule's own generator state
  int m_today = 0;
  Day m_day;
  long long m_lastActionSec = -1;
  int m_lastActionDay = -1;
  int m_roundActions = 0;
  int m_errors = 0;
  std::map<std::string, std::map<int, int>> m_levelDays;  // cat id -> level -> day reached
  long long m_lastProgressSec = 0;     // the last unlock or level-up
  long long m_longestNoProgressSec = 0;
  long long m_startDayTicks = 0;
  NoveltyTally m_novelty;
  std::vector<Month> m_months;
  AttentivePlayer::Spent m_spentBefore;  // the player's total at the last month's end
};

}  // namespace lm
