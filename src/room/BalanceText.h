#pragma once

namespace lm {

class Text;

// The three balances of the account in the currency bars: gems and gold without the stored
// offset, hearts as stored, with thousands separators in the language's font.
struct BalanceText {
  // Any text may be null (left out).
  static void Show(Text* gemText, Text* goldText, Text* heartText);
};

}  // namespace lm
