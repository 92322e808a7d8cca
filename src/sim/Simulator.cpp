/*
 * Runs the game rules on a simulated clock with an automatic player and prints a diary and
 * statistics. Run plays day after day; PlayDay spreads look-ins over the waking hours, and Visit
 * steps the clock second by second, running a frame each second and a player round every 20. The
 * player reports back through OnNote, which prints lines and feeds the day's counters, the level
 * table and the novelty tally. Days are 0-based in m_today and 1-based in what is printed or
 * recorded, where 0 means from the start.
 */
#include "sim/Simulator.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <ostream>

#include "core/Global.h"
#include "data/LoadableDataExtension.h"
#include "data/Localization.h"
#include "engine/platform/DevLog.h"
#include "rules/RulesSession.h"
#include "state/AccountInfo.h"

namespace lm {
namespace {

constexpr long long kSecPerDay = 86'400;
constexpr int kWakeSec = 7 * 3600;          // first look-in no earlier than 07:00
constexpr int kSleepSec = 23 * 3600 + 1800;  // last look-in over by 23:30
constexpr int kRoundEverySec = 20;          // the player acts every 20 s of a look-in
constexpr int kDaysPerMonth = 30;
// Both must fall on the same date: seconds are counted from this midnight while the session starts
// at 08:00, so NowSec begins at 28,800.
const LocalDateTime kFirstMidnight{2026, 3, 2, 0, 0, 0};
const LocalDateTime kStart{2026, 3, 2, 8, 0, 0};

std::string Grouped(long long v) {
  const std::string digits = std::to_string(v < 0 ? -v : v);
  std::string out = v < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 becomes 1,234,567.
    // The test on i keeps 123 from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string Duration(long long sec) {
  char text[32];
  // Leftover seconds are dropped: 16,259 s gives "4 h 30 min".
  std::snprintf(text, sizeof text, "%lld h %02lld min", sec / 3600, sec % 3600 / 60);
  return text;
}

bool IsOwnedFurniture(const ItemSlotInfo& slot) {
  return slot.data && slot.data->type == ItemType::Furniture && slot.amount > 0;
}

}  // namespace

int Simulator::Run(const Options& options, std::ostream& out) {
  try {
    Simulator sim(options, out);
    out << "Lindenmoor: " << options.days << " days of an attentive player (seed " << options.seed << ", tables of "
        << options.assets.string() << ")\n";
    for (int day = 0; day < options.days; ++day) {
      sim.PlayDay(day);
      sim.PrintDay(day);
    }
    sim.PrintSummary();
    // Errors caught by Guard don't stop the run, but they still turn the exit code into 1.
    return sim.m_errors == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    DevLog::Error(std::string("simulate: ") + e.what());
    return 1;
  }
}

Simulator::Simulator(const Options& options, std::ostream& out)
    : m_options(options),
      m_out(out),
      m_session(std::make_unique<RulesSession>(options.assets, options.seed, kStart)),
      m_schedule(options.seed * 2654435761u + 1u),
      m_startDayTicks(kFirstMidnight.ToTicks()) {
  // Measures the first stretch without progress from the 08:00 start rather than from midnight.
  m_lastProgressSec = NowSec();
  const DataMgr& data = m_session->data();
  // The text lookup holds a reference to the session's tables, so these seams must not outlive
  // m_session.
  Localization::SetSeams(Localization::Seams{[&data] { return &data.localez(); }, [] { return LocaleType::English; },
                                             [] { return std::string("Robin"); }, {}});
  // The callback captures this, so the simulator must stay at its address while the player exists.
  m_player = std::make_unique<AttentivePlayer>(m_session->model(), [this](const AttentivePlayer::Note& n) { OnNote(n); });
  m_session->model().ChangePlayerName("Robin");
  for (const CatInfo* cat : Global::account().house.GetLiveCatz()) m_levelDays[cat->id][cat->level] = 0;
  NoteFurniture(0);
}

// The body runs before the members are destroyed, so the lookup into the session's tables is gone
// before the session is.
Simulator::~Simulator() { Localization::SetSeams({}); }

long long Simulator::NowSec() const {
  return (m_session->clock().NowTicks() - m_startDayTicks) / LocalDateTime::kTicksPerSecond;
}

std::string Simulator::Clock() const {
  const LocalDateTime now = m_session->clock().Now();
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", now.hour, now.minute);
  return text;
}

std::string Simulator::CatName(const std::string& catId) const {
  const CatData* row = LoadableDataExtension::First(m_session->data().cat(), catId);
  return row ? Localization::GetLocaleText(row->stringGroup.defaultName) : catId;
}

void Simulator::PlayDay(int day) {
  m_today = day;
  m_day = Day{};
  // A small xorshift keeps the schedule apart from the game's own draws.
  auto next = [this](int min, int max) {
    m_schedule ^= m_schedule << 13;
    m_schedule ^= m_schedule >> 17;
    m_schedule ^= m_schedule << 5;
    // max is exclusive and must be above min: next(4, 7) gives 4, 5 or 6.
    return min + static_cast<int>(m_schedule % static_cast<std::uint32_t>(max - min));
  };
  const int lookIns = next(4, 7);
  const int segment = (kSleepSec - kWakeSec) / lookIns;
  for (int k = 0; k < lookIns; ++k) {
    const int length = next(8 * 60, 15 * 60 + 1);
    // Each look-in stays inside its own segment, so two planned ones can't overlap. With 4
    // look-ins a segment is 59,400 / 4 = 14,850 s; a 900 s look-in starts at most 13,949 s into
    // it, and its 901 clock steps end exactly at the border.
    const long long at = day * kSecPerDay + kWakeSec + k * segment + next(0, segment - length);
    // The clock must not run backwards: on the first day a look-in drawn for 07:20 starts at 08:00
    // instead.
    Visit(std::max(at, NowSec()), length);
  }
  NoteFurniture(day + 1);
  // The last day closes a shorter period: a run of 45 days reports days 1-30 and 31-45. A last day
  // that is also a multiple of 30 closes just once.
  if ((day + 1) % kDaysPerMonth == 0 || day + 1 == m_options.days) CloseMonth(day + 1);
}

void Simulator::CloseMonth(int lastDay) {
  const AttentivePlayer::Spent& total = m_player->spent();
  const MoneyInfo& money = Global::account().money;
  // The player's totals only run on, so the period's share is the difference from the copy kept at
  // the previous close.
  Month month{lastDay, {total.gold - m_spentBefore.gold, total.gems - m_spentBefore.gems}, money.goldBalance(),
              money.gemBalance()};
  m_months.push_back(month);
  m_spentBefore = total;
}

void Simulator::PrintMonths() const {
  int firstDay = 1;
  for (const Month& month : m_months) {
    m_out << "spent in days " << firstDay << "-" << month.lastDay << ": " << Grouped(month.spent.gold) << " gold, "
          << Grouped(month.spent.gems) << " gems; held on day " << month.lastDay << ": " << Grouped(month.goldHeld)
          << " gold, " << Grouped(month.gemsHeld) << " gems\n";
    firstDay = month.lastDay + 1;
  }
}

// A walk's place is its background; a talk has none.
std::string Simulator::PlaceOf(const std::string& catId, int eventId) const {
  for (const EventData& row : m_session->data().eventz())
    if (row.id == eventId && row.catId == catId) return row.type == EventType::Walk ? row.eventBg : std::string();
  return {};
}

// The pieces owned now (bought, or paid by an achievement or the cat god) count as met on `day`.
void Simulator::NoteFurniture(int day) {
  for (const ItemSlotInfo& slot : Global::account().inven.itemz)
    if (IsOwnedFurniture(slot)) m_novelty.FurnitureOwned(slot.id, day);
}

void Simulator::Visit(long long startSec, int lengthSec) {
  m_session->clock().AdvanceTicks((startSec - NowSec()) * LocalDateTime::kTicksPerSecond);
  m_player->BeginVisit();
  ++m_day.lookIns;
  // Both ends count: 480 s makes 481 steps and 25 rounds, at 0, 20 and so on up to 480. The clock
  // moves outside Guard, so a failing step can't stall time.
  for (int s = 0; s <= lengthSec; ++s) {
    Guard("frame", &Simulator::Frame);
    if (s % kRoundEverySec == 0) Guard("player", &Simulator::Round);
    m_session->clock().AdvanceSeconds(1);
  }
}

void Simulator::Guard(const char* what, void (Simulator::*step)()) {
  try {
    (this->*step)();
  } catch (const std::exception& e) {
    ++m_errors;
    DevLog::Error("simulate: day " + std::to_string(m_today + 1) + " " + Clock() + ": " + what + " threw: " + e.what());
  }
}

void Simulator::Frame() { m_session->Frame(); }

void Simulator::Round() {
  const int actions = m_player->PlayRound();
  m_session->messages().Update();
  // An idle round leaves the last action time as it is, so the wait goes on growing until
  // something is done.
  if (actions == 0) return;
  const long long now = NowSec();
  // Waits are measured within one day only, which leaves out the night. Actions at 09:00 and next
  // at 13:30 give 16,200 s.
  if (m_lastActionDay == m_today) m_day.longestWaitSec = std::max(m_day.longestWaitSec, now - m_lastActionSec);
  m_lastActionSec = now;
  m_lastActionDay = m_today;
  m_day.actions += actions;
}

void Simulator::OnNote(const AttentivePlayer::Note& note) {
  using Kind = AttentivePlayer::Note::Kind;
  switch (note.kind) {
    case Kind::Unlock:
      m_out << "  " << Clock() << "  " << CatName(note.id) << " moves in\n";
      // A move-in counts as reaching level 1, which fills the L1 column of the summary.
      m_levelDays[note.id][1] = m_today + 1;
      m_novelty.Milestone(m_today + 1);
      Progress();
      break;
    case Kind::LevelUp:
      m_out << "  " << Clock() << "  " << CatName(note.id) << " reaches level " << note.value << "\n";
      m_levelDays[note.id][note.value] = m_today + 1;
      m_novelty.LevelReached(note.id, note.value, m_today + 1);
      Progress();
      break;
    case Kind::JobDone:
      ++m_day.jobs;
      break;
    case Kind::Mileage: {
      const ItemData* item = LoadableDataExtension::First(m_session->data().item(), note.id);
      m_out << "  " << Clock() << "  cat god pays mileage step " << note.value << ": "
            << (item ? Localization::GetLocaleText(item->itemName) : note.id) << "\n";
      m_novelty.Milestone(m_today + 1);
      break;
    }
    case Kind::Achievement:
      m_day.achievements.push_back(note.id);
      // The day's list takes every report, but the diary line appears only when the goal is met
      // for the first time.
      if (m_novelty.AchievementFinished(note.id, m_today + 1)) PrintGoal(note.id);
      break;
    case Kind::Event:
      m_novelty.EventPlayed(note.id, note.value, m_today + 1, PlaceOf(note.id, note.value));
      break;
    case Kind::Memo:
      m_novelty.MemoRead(note.value, m_today + 1);
      break;
  }
}

void Simulator::PrintGoal(const std::string& achieveId) const {
  // The table is keyed by number, so the id must be numeric text; std::stoi throws otherwise.
  const AchieveData* row = LoadableDataExtension::First(m_session->data().achievez(), std::stoi(achieveId));
  m_out << "  " << Clock() << "  goal met: " << (row ? Localization::GetLocaleText(row->desc) : achieveId) << "\n";
}

void Simulator::Progress() {
  const long long now = NowSec();
  // The stretch has to be measured before m_lastProgressSec moves, or it would be zero.
  m_longestNoProgressSec = std::max(m_longestNoProgressSec, now - m_lastProgressSec);
  m_lastProgressSec = now;
}

void Simulator::PrintDay(int day) const {
  const AccountInfo& account = Global::account();
  m_out << "day " << day + 1 << ": " << m_day.lookIns << " look-ins, " << m_day.actions << " actions; "
        << Grouped(account.money.goldBalance()) << " gold, " << Grouped(account.money.gemBalance()) << " gems, "
        << Grouped(account.money.heart()) << " hearts; levels";
  for (const CatInfo* cat : account.house.GetLiveCatz()) m_out << " " << CatName(cat->id) << " " << cat->level;
  m_out << "; room grades";
  for (const CatInfo* cat : account.house.GetLiveCatz()) m_out << " " << cat->roomGrade;
  m_out << "; " << m_day.jobs << " jobs, " << m_day.achievements.size() << " achievements";
  if (m_day.longestWaitSec > 0) m_out << "; longest wait " << Duration(m_day.longestWaitSec);
  m_out << "\n";
}

void Simulator::PrintSummary() const {
  m_out << "\nDay each cat reached each level (0: from the start)\n";
  m_out << "cat         L1   L2   L3   L4   L5   L6   L7   L8\n";
  for (const CatData& row : m_session->data().cat()) {
    char name[16];
    std::snprintf(name, sizeof name, "%-10s", CatName(row.id).c_str());
    m_out << name;
    const auto it = m_levelDays.find(row.id);
    for (int level = 1; level <= 8; ++level) {
      // The dash stays for levels without a recorded day: a cat that starts at level 3 shows
      // dashes under L1 and L2 and 0 under L3.
      char cell[8] = "    -";
      if (it != m_levelDays.end()) {
        const auto at = it->second.find(level);
        if (at != it->second.end()) std::snprintf(cell, sizeof cell, "%5d", at->second);
      }
      m_out << cell;
    }
    m_out << "\n";
  }
  long long furniture = 0;
  for (const ItemSlotInfo& slot : Global::account().inven.itemz)
    if (IsOwnedFurniture(slot)) ++furniture;
  // Progress closes a stretch only at the next unlock or level-up, so the one still open at the
  // end is compared here.
  const long long sinceLast = NowSec() - m_lastProgressSec;
  m_out << "longest stretch without an unlock or a level-up: "
        << Duration(std::max(m_longestNoProgressSec, sinceLast)) << "\n";
  m_out << "furniture owned: " << furniture << "; rule errors: " << m_errors << "\n";
  std::vector<std::pair<std::string, std::string>> cats;
  for (const CatData& row : m_session->data().cat()) cats.emplace_back(row.id, CatName(row.id));
  m_novelty.Print(m_out, m_session->data().eventz(), cats, m_options.days);
  PrintMonths();
}

}  // namespace lm
