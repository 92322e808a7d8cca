/*
 * Turns the account's present state into the few lines of the welcome-back card. Collect gathers
 * pieces of news in a fixed order, which is also their priority, and Lines turns them into icon
 * and text, folding what does not fit into one summary line. LineOf picks the format arguments by
 * kind, with JoinNames shortening long name lists the same way. AwayLine words the length of the
 * absence separately. Nothing here changes the account or keeps state between calls.
 */
#include "lobby/WelcomeBackReport.h"

#include "data/AchieveData.h"
#include "data/JobData.h"
#include "data/Localization.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"
#include "ui/CompositeFormat.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

constexpr std::int64_t kHourSec = 3600;
constexpr std::int64_t kDaySec = 24 * kHourSec;
constexpr std::int64_t kYearSec = 365 * kDaySec;

std::string Say(std::string_view key) { return Localization::GetLocaleText(key); }

std::string Format(std::string_view key, const std::vector<FormatArg>& args) {
  return CompositeFormat::Format(Say(key), args);
}

// A kind needs an entry both here and in KeyOf; one missing from a switch falls through to the
// return after it and shows a general icon or the shop's text.
const char* IconOf(WelcomeBackReport::Kind kind) {
  using Kind = WelcomeBackReport::Kind;
  switch (kind) {
    case Kind::Sick: return "icon_sick";
    case Kind::Hungry: return "icon_hunger";
    case Kind::Talk: return "icon_talk";
    case Kind::Walk: return "icon_walk";
    case Kind::Letter: return "icon_letter";
    case Kind::Jobs: return "icon_tab_job";
    case Kind::Visitors: return "icon_event";
    case Kind::Goals: return "icon_achieve";
    case Kind::Shop: return "icon_tab_shop";
  }
  return "icon_event";
}

const char* KeyOf(WelcomeBackReport::Kind kind) {
  using Kind = WelcomeBackReport::Kind;
  switch (kind) {
    case Kind::Sick: return "UI/WELCOME/SICK";
    case Kind::Hungry: return "UI/WELCOME/HUNGRY";
    case Kind::Talk: return "UI/WELCOME/TALK";
    case Kind::Walk: return "UI/WELCOME/WALK";
    case Kind::Letter: return "UI/WELCOME/LETTER";
    case Kind::Jobs: return "UI/WELCOME/JOBS";
    case Kind::Visitors: return "UI/WELCOME/VISITORS";
    case Kind::Goals: return "UI/WELCOME/GOALS";
    case Kind::Shop: return "UI/WELCOME/SHOP";
  }
  return "UI/WELCOME/SHOP";
}

// The living cats for which `pick` holds, by name, in house order.
template <class Pick>
std::vector<std::string> CatsWhere(const AccountInfo& account, Pick pick) {
  // Names are copied out in full here; JoinNames does the shortening later, so the count in the
  // news covers all the cats that matched.
  std::vector<std::string> names;
  for (const CatInfo& cat : account.house.catz)
    if (cat.isActive() && pick(cat)) names.push_back(cat.GetCatName());
  return names;
}

std::vector<std::string> Visitors(const AccountInfo& account) {
  std::vector<std::string> names;
  const LobbyInfo& lobby = account.lobby;
  if (lobby.isCatGodOpened) names.push_back(Say("UI/NPC/CATGOD"));
  if (lobby.isPedderOpened) names.push_back(Say("UI/NPC/PEDDLER"));
  // One field holds the newsboy type, so at most one newsboy is named, after the cat god and the
  // peddler. Other types add nothing.
  switch (lobby.newsboyLastType) {
    case NpcType::GemBoy: names.push_back(Say("UI/NPC/GEMBOY")); break;
    case NpcType::GoldBoy: names.push_back(Say("UI/NPC/GOLDBOY")); break;
    case NpcType::HeartBoy: names.push_back(Say("UI/NPC/HEARTBOY")); break;
    default: break;
  }
  return names;
}

void AddNames(std::vector<WelcomeBackReport::News>& news, WelcomeBackReport::Kind kind, std::vector<std::string> names) {
  if (names.empty()) return;
  // The size is taken before the push because the braces are evaluated left to right: names is
  // already moved from by the time the count is filled in.
  const int count = static_cast<int>(names.size());
  news.push_back({kind, std::move(names), count, 0});
}

}  // namespace

std::vector<WelcomeBackReport::News> WelcomeBackReport::Collect(const AccountInfo& account, bool restocked) {
  std::vector<News> news;
  // Returns a predicate for one state. The inner lambda copies type, since the outer call's
  // parameter is gone by the time CatsWhere uses it.
  const auto stateIs = [](CatStateType type) { return [type](const CatInfo& c) { return c.state.type() == type; }; };
  AddNames(news, Kind::Sick, CatsWhere(account, stateIs(CatStateType::Sick)));
  AddNames(news, Kind::Hungry, CatsWhere(account, stateIs(CatStateType::Hungry)));
  AddNames(news, Kind::Talk, CatsWhere(account, stateIs(CatStateType::Talk)));
  AddNames(news, Kind::Walk, CatsWhere(account, stateIs(CatStateType::Walk)));
  // A cat has one state type but may have a letter besides, so a sick cat with a readable memo is
  // named under both Sick and Letter.
  AddNames(news, Kind::Letter, CatsWhere(account, [&](const CatInfo& c) { return account.IsEnableReadMemo(c); }));

  News jobs{Kind::Jobs, {}, 0, 0};
  for (const JobInfo& job : account.office.jobz) {
    // Jobs without a table row are skipped before their reward is read. Two finishable jobs paying
    // 100 and 250 gold give count 2 and gold 350.
    if (!job.data || !account.IsEnableFinishJob(job)) continue;
    ++jobs.count;
    jobs.gold += job.data->goldReward;
  }
  if (jobs.count > 0) news.push_back(jobs);

  AddNames(news, Kind::Visitors, Visitors(account));

  News goals{Kind::Goals, {}, 0, 0};
  for (const AchieveInfo& goal : account.hall.achievez)
    if (goal.data && account.IsEnableFinishAchieve(goal.id)) ++goals.count;
  if (goals.count > 0) news.push_back(goals);

  // The account alone does not show a restock, so the caller passes it in. Being last, this piece
  // is the first to fall into the summary line.
  if (restocked) news.push_back({Kind::Shop, {}, 0, 0});
  return news;
}

std::vector<WelcomeBackReport::Line> WelcomeBackReport::Lines(const std::vector<News>& news) {
  // An empty report still gives one line, so the card never opens without any.
  if (news.empty()) return {{"icon_heart", Say("UI/WELCOME/QUIET")}};
  std::vector<Line> lines;
  // The summary line stands for two pieces of news at least, so it never names a single one.
  const std::size_t shown = news.size() <= kMaxLines ? news.size() : kMaxLines - 1;
  // If kMaxLines were 4, four pieces would all be shown, while six would give three lines and a
  // summary counting the other 3.
  for (std::size_t i = 0; i < shown; ++i) lines.push_back({IconOf(news[i].kind), LineOf(news[i])});
  if (shown < news.size())
    lines.push_back({"icon_plus", Format("UI/WELCOME/MORE", {static_cast<int>(news.size() - shown)})});
  return lines;
}

std::string WelcomeBackReport::LineOf(const News& news) {
  const char* key = KeyOf(news.kind);
  // The arguments must match the placeholders of the text behind KeyOf: count and gold for jobs,
  // count for goals, none for the shop, and the joined names for the other kinds.
  switch (news.kind) {
    case Kind::Jobs: return Format(key, {news.count, ViewUtil::GetCurrencyText(news.gold)});
    case Kind::Goals: return Format(key, {news.count});
    case Kind::Shop: return Say(key);
    default: return Format(key, {JoinNames(news.names)});
  }
}

std::string WelcomeBackReport::AwayLine(std::int64_t awaySec) {
  std::string span;
  // The limits are tested from the longest down, and division drops the remainder: 200000 seconds
  // is past two days (172800) and gives 2 days, while 90000 gives the one-day text. The plural
  // forms start at two units, so they are never given a 1. Anything under 7200 seconds reads as
  // one hour, and a year or more gets a text without a number.
  if (awaySec >= kYearSec) {
    span = Say("UI/WELCOME/AWAY_YEAR");
  } else if (awaySec >= 2 * kDaySec) {
    span = Format("UI/WELCOME/AWAY_DAYS", {static_cast<long long>(awaySec / kDaySec)});
  } else if (awaySec >= kDaySec) {
    span = Say("UI/WELCOME/AWAY_DAY_ONE");
  } else if (awaySec >= 2 * kHourSec) {
    span = Format("UI/WELCOME/AWAY_HOURS", {static_cast<long long>(awaySec / kHourSec)});
  } else {
    span = Say("UI/WELCOME/AWAY_HOUR_ONE");
  }
  return Format("UI/WELCOME/AWAY", {span});
}

std::string WelcomeBackReport::JoinNames(const std::vector<std::string>& names) {
  // A cut list keeps one name fewer than the limit, so the closing count is at least 2. If
  // kMaxNames were 3, five names would give two names and a count of 3.
  const std::size_t listed = names.size() <= kMaxNames ? names.size() : kMaxNames - 1;
  const std::string separator = Say("UI/WELCOME/NAME_SEPARATOR");
  // A whole list ends "A, B and C"; a list cut short ends with the count of the others instead.
  const std::string last = listed == names.size() ? Say("UI/WELCOME/NAME_LAST") : separator;
  std::string joined;
  for (std::size_t i = 0; i < listed; ++i) {
    // The first name gets nothing in front, so a single name stands alone. With A, B and C in
    // full, B follows the separator and C follows the closing word.
    if (i > 0) joined += i + 1 == listed ? last : separator;
    joined += names[i];
  }
  if (listed == names.size()) return joined;
  return CompositeFormat::Format(Say("UI/WELCOME/NAMES_MORE"), {joined, static_cast<int>(names.size() - listed)});
}

}  // namespace lm
