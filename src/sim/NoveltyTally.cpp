/*
 * Files what the player meets by day and turns it into the closing summary lines. Stories, places,
 * letters, pieces and goals pass through a FirstSeen set that drops repeats; a first meeting puts
 * its day in m_newDays and, unless it is a goal, in m_writtenDays too. Level-ups and milestones
 * enter m_newDays without that check. Play counts in m_plays also grow on repeats, and
 * LevelReached takes a snapshot of them at the top level. Print reads all of this back and derives
 * the longest gaps from the two day sets.
 */
#include "sim/NoveltyTally.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>

#include "data/EventData.h"

namespace lm {
namespace {

std::string DayOrDash(int day) { return day < 0 ? std::string("-") : "day " + std::to_string(day); }

// The longest run of days from one day of `days` to the next (or to the end of the run), as
// "N days (after day M)": 1 means every day.
std::string LongestGap(const std::set<int>& days, int lastDay) {
  // Counting starts at day 0, so pieces owned from the start, filed under day 0, add no gap. The
  // strict comparisons keep the earliest of equally long gaps.
  int longest = 0;
  int from = 0;
  int previous = 0;
  for (int day : days) {
    if (day - previous > longest) {
      longest = day - previous;
      from = previous;
    }
    previous = day;
  }
  // The day after the last closes the final gap: days 1, 2 and 5 with lastDay 10 give 11 - 5 = 6,
  // printed as "6 days (after day 5)".
  if (lastDay + 1 - previous > longest) {
    longest = lastDay + 1 - previous;
    from = previous;
  }
  return std::to_string(longest) + " days (after day " + std::to_string(from) + ")";
}

}  // namespace

bool NoveltyTally::FirstSeen::Mark(const std::string& id, int day) {
  if (!ids.insert(id).second) return false;
  lastNewDay = std::max(lastNewDay, day);
  return true;
}

bool NoveltyTally::Note(FirstSeen& kind, const std::string& id, int day) {
  // A repeat leaves m_newDays alone, so a day with nothing but known things still lengthens the
  // gap.
  if (!kind.Mark(id, day)) return false;
  m_newDays.insert(day);
  return true;
}

bool NoveltyTally::NoteWritten(FirstSeen& kind, const std::string& id, int day) {
  if (!Note(kind, id, day)) return false;
  m_writtenDays.insert(day);
  return true;
}

void NoveltyTally::EventPlayed(const std::string& catId, int eventId, int day, const std::string& place) {
  ++m_plays[catId][eventId];
  // The key joins cat and event, so one event id under two cats counts as two stories.
  NoteWritten(m_stories, catId + "/" + std::to_string(eventId), day);
  if (!place.empty()) NoteWritten(m_places, place, day);
}

void NoveltyTally::MemoRead(int memoId, int day) { NoteWritten(m_letters, std::to_string(memoId), day); }

bool NoveltyTally::AchievementFinished(const std::string& achieveId, int day) {
  return Note(m_achievements, achieveId, day);
}

void NoveltyTally::FurnitureOwned(const std::string& itemId, int day) { NoteWritten(m_furniture, itemId, day); }

void NoveltyTally::LevelReached(const std::string& catId, int level, int day) {
  Milestone(day);
  // emplace keeps the first snapshot, and as PlaysOf returns its totals by value, later plays
  // don't change it.
  if (level == kTopLevel) m_atTopLevel.emplace(catId, PlaysOf(catId));
}

void NoveltyTally::Milestone(int day) { m_newDays.insert(day); }

NoveltyTally::Plays NoveltyTally::PlaysOf(const std::string& catId) const {
  Plays total;
  const auto it = m_plays.find(catId);
  if (it == m_plays.end()) return total;
  for (const auto& entry : it->second) {
    total.plays += entry.second;
    ++total.stories;
  }
  return total;
}

void NoveltyTally::Print(std::ostream& out, const std::vector<EventData>& events,
                         const std::vector<std::pair<std::string, std::string>>& cats, int lastDay) const {
  PrintHistogram(out, events);
  PrintTopLevelPlays(out, cats);
  out << "last new story: " << DayOrDash(m_stories.lastNewDay) << "; letter: " << DayOrDash(m_letters.lastNewDay)
      << "; furniture piece: " << DayOrDash(m_furniture.lastNewDay)
      << "; achievement: " << DayOrDash(m_achievements.lastNewDay) << "\n";
  out << "longest wait for something new: " << LongestGap(m_newDays, lastDay) << "\n";
  out << "longest wait for something new written: " << LongestGap(m_writtenDays, lastDay) << "\n";
}

// How many of the table's events were played 0, 1, 2, … times.
void NoveltyTally::PrintHistogram(std::ostream& out, const std::vector<EventData>& events) const {
  std::vector<int> byPlays(1, 0);
  for (const EventData& row : events) {
    int plays = 0;
    if (const auto cat = m_plays.find(row.catId); cat != m_plays.end()) {
      const auto at = cat->second.find(row.id);
      if (at != cat->second.end()) plays = at->second;
    }
    // Grows just far enough for the highest count met: three events played 0, 2 and 2 times print
    // as "0x 1, 1x 0, 2x 2".
    if (static_cast<std::size_t>(plays) >= byPlays.size()) byPlays.resize(static_cast<std::size_t>(plays) + 1, 0);
    ++byPlays[static_cast<std::size_t>(plays)];
  }
  out << "stories by times played:";
  for (std::size_t n = 0; n < byPlays.size(); ++n) out << (n == 0 ? " " : ", ") << n << "x " << byPlays[n];
  out << "\n";
}

void NoveltyTally::PrintTopLevelPlays(std::ostream& out,
                                      const std::vector<std::pair<std::string, std::string>>& cats) const {
  out << "plays per story before level " << kTopLevel << ":";
  const char* separator = " ";
  for (const auto& cat : cats) {
    out << separator << cat.second << " ";
    separator = "; ";
    const auto it = m_atTopLevel.find(cat.first);
    if (it == m_atTopLevel.end()) {
      out << "-";
      continue;
    }
    const Plays& p = it->second;
    char mean[16];
    // A cat that got here without a single play shows 0.0 instead of dividing by zero; 14 plays of
    // 4 stories show 3.5.
    std::snprintf(mean, sizeof mean, "%.1f", p.stories > 0 ? static_cast<double>(p.plays) / p.stories : 0.0);
    out << mean << " (" << p.plays << " plays, " << p.stories << " stories)";
  }
  out << "\n";
}

}  // namespace lm
