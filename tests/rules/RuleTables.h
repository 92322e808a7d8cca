#pragma once

// The small table set of the rule tests, written into an in-memory table holder.
//
// Cats (table order = index): Cat_1, Cat_2, Cat_4, Cat_5. Cat_1 and Cat_2 are start cats.
// Items: four foods, a toy, a heal, a rename ticket, gold and gem pouches, a misc item, one
// furniture piece per room slot (Fur_1 … Fur_12) and a second wallpaper (Wall_2).

#include "support/MemoryTables.h"

namespace lm::test {

struct RuleTables {
  // Writes this set into the lists of `t`, a holder that starts empty.
  static void Fill(MemoryTables& t);
};

}  // namespace lm::test
