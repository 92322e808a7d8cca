#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/AccountInfo.h"

namespace lm {

class ILoader;

// Reads a cloud copy of the account and decides whether the game can show and run it: a text
// that is not an account, or an account holding values the tables cannot back (an unknown cat,
// a level past the cat's level-up steps, a hobby index outside the cat's hobbies, a negative or
// out-of-range amount, a player's or cat's name longer than the name field takes), is refused
// with the reason. Never throws for any text.
class CloudAccountCheck {
 public:
  // Texts longer than this are refused before they are parsed.
  static constexpr std::size_t kMaxTextBytes = 4u << 20;

  struct Result {
    std::optional<AccountInfo> account;  // set when the text was accepted
    std::string why;                     // otherwise: the reason
  };
  static Result Read(std::string_view text, const ILoader& tables);

 private:
  // The first problem of a parsed account, or "".
  static std::string Problem(const AccountInfo& account, const ILoader& tables);
  static std::string CatProblem(const CatInfo& cat, const ILoader& tables);
};

}  // namespace lm
