/*
 * Changes a cat's state and position seed together; Random::Range leaves out 100.
 */
#include "state/CatStateInfo.h"

#include "engine/platform/Random.h"

namespace lm {

void CatStateInfo::setType(CatStateType type) {
  const int seed = Random::Range(0, 100);
  m_type = type;
  posRandomSeed = seed;
}

}  // namespace lm
