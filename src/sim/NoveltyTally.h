#pragma once

#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lm {

struct EventData;

// What a simulated player met for the first time, and how often: plays of each event (story),
// the day of the last new story, letter, furniture piece and achievement, and for each cat the
// plays per story of its own events up to the moment it reached the top level, and the longest
// run of days without anything new (a first story, letter, piece or goal, a move-in, a level-up or
// a cat god step). Days count from 1; 0 stands for "owned from the start".
class NoveltyTally {
 public:
  static constexpr int kTopLevel = 8;

  void EventPlayed(const std::string& catId, int eventId, int day);
  void MemoRead(int memoId, int day);
  // True when the goal was met for the first time.
  bool AchievementFinished(const std::string& achieveId, int day);
  void FurnitureOwned(const std::string& itemId, int day);
  void LevelReached(const std::string& catId, int level, int day);
  // A move-in or a cat god step: new by itself.
  void Milestone(int day);

  // `cats`: (id, shown name) in table order; `lastDay` the run's last day. Prints the four summary
  // lines.
  void Print(std::ostream& out, const std::vector<EventData>& events,
             const std::vector<std::pair<std::string, std::string>>& cats, int lastDay) const;

 private:
  struct Plays {
    int plays = 0;
    int stories = 0;
  };
  struct FirstSeen {
    std::set<std::string> ids;
    int lastNewDay = -1;
    bool Mark(const std::string& id, int day);
  };

  Plays PlaysOf(const std::string& catId) const;
  void PrintHistogram(std::ostream& out, const std::vector<EventData>& events) const;
  void PrintTopLevelPlays(std::ostream& out, const std::vector<std::pair<std::string, std::string>>& cats) const;
  void PrintLongestQuiet(std::ostream& out, int lastDay) const;
  bool Note(FirstSeen& kind, const std::string& id, int day);

  std::map<std::string, std::map<int, int>> m_plays;  // cat id -> event id -> plays
  std::map<std::string, Plays> m_atTopLevel;          // cat id -> plays when it reached the top level
  FirstSeen m_stories;
  FirstSeen m_letters;
  FirstSeen m_furniture;
  FirstSeen m_achievements;
  std::set<int> m_newDays;  // days on which something new happened
};

}  // namespace lm
