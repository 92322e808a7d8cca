#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lm {

class AccountInfo;

// What the butler tells a player who comes back after a while: how long they were away and what
// waits for them, the most pressing first. It reads the account as the start's catch-up left it
// and changes nothing.
class WelcomeBackReport {
 public:
  // Shorter absences get no card.
  static constexpr std::int64_t kMinAwaySec = 3600;
  // The card's rows; more news than rows keeps the first ones and sums up the rest in the last.
  static constexpr std::size_t kMaxLines = 5;
  // Names listed in one row; the rest are counted.
  static constexpr std::size_t kMaxNames = 3;

  enum class Kind { Sick, Hungry, Talk, Walk, Letter, Jobs, Visitors, Goals, Shop };

  // One piece of news: the cats (or visitors) it names, a count and the gold it brings.
  struct News {
    Kind kind;
    std::vector<std::string> names;
    int count = 0;
    std::int64_t gold = 0;
  };

  // The news of `account` now, most pressing first; `restocked` when the shop restocked during
  // the catch-up.
  static std::vector<News> Collect(const AccountInfo& account, bool restocked);
  // One row of the card: its icon's sprite and its text.
  struct Line {
    std::string icon;
    std::string text;
  };
  // The card's rows for `news` (at most kMaxLines; one warm line when there is none).
  static std::vector<Line> Lines(const std::vector<News>& news);
  // "You were away for 5 days." in the current language.
  static std::string AwayLine(std::int64_t awaySec);
  // Up to kMaxNames names joined by the language's separator, the rest counted.
  static std::string JoinNames(const std::vector<std::string>& names);

 private:
  static std::string LineOf(const News& news);
};

}  // namespace lm
