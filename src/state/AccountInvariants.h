#pragma once

#include <string>
#include <vector>

namespace lm {

class AccountInfo;
class ILoader;

// What the rules keep true of an account once it is set up, whatever the player does and however
// the clock moves: balances within the wallet's bounds, every id known to its table, levels,
// hobbies and grades within their ranges, one piece per furniture slot of a room, the visitors'
// state consistent, names that the name entry would accept. Used by the monkey after every step
// and by tests; a damaged save may break these (the rules take saved values as they stand).
class AccountInvariants {
 public:
  // One line per broken rule, naming the field ("house.catz[2].level 9 beyond the cat's 5
  // steps"); empty when the account keeps them all.
  static std::vector<std::string> Violations(const AccountInfo& account, const ILoader& data);
};

}  // namespace lm
