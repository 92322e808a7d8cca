#pragma once

namespace lm {

class Text;

// The three balances of the account in the currency bars: gems and gold without the stored
// offset (in 64 bits, so any stored amount shows), hearts as stored, with thousands separators
// in the language's font.
struct BalanceText {
  static void Show(Text& gemText, Text& goldText, Text& heartText);
};

}  // namespace lm
