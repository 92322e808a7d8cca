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
// plays per story of its own events up to the moment it reached the top level, the longest run of
// days without anything new (a first story, letter, piece, place or goal, a move-in, a level-up or
// a cat god step) and the longest without anything new written for the player to read or look at
// (a first story, letter, piece or walk place). Days count from 1; 0 stands for "owned from the
// start".
class NoveltyTally {
 public:
  static constexpr int kTopLevel = 8;

  // `place`: the walk's place (its background), empty for a talk.
  void EventPlayed(const std::string& catId, int eventId, int day, const std::string& place = {});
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
  bool Note(FirstSeen& kind, const std::string& id, int day);
  bool NoteWritten(FirstSeen& kind, const std::string& id, int day);

  std::map<std::string, std::map<int, int>> m_plays;  // cat id -> event id -> plays
  std::map<std::string, Plays> m_atTopLevel;          // cat id -> plays when it reached the top level
  FirstSeen m_stories;
  FirstSeen m_letters;
  FirstSeen m_furniture;
  FirstSeen m_achievements;
  FirstSeen m_places;
  std::set<int> m_newDays;      // days on which something new happened
  std::set<int> m_writtenDays;  // days on which something new was written (not goals, levels, steps)
};

}  // namespace lm
