#pragma once

#include <tuple>

#include "data/Enums.h"
#include "data/FieldList.h"

namespace lm {

// A cat's current behaviour state and its timers (second counter values).
class CatStateInfo {
 public:
  CatStateType type() const { return m_type; }
  // Draws a new posRandomSeed (0 … 99) first, then stores the type: every state change moves
  // the cat to a new spot of its room.
  void setType(CatStateType type);
  // A talk or walk event is waiting for the player.
  bool isEvent() const { return m_type == CatStateType::Talk || m_type == CatStateType::Walk; }

  int posRandomSeed = 0;       // 0 … 99, picks where the cat stands
  int sickStateNextSec = 0;    // the cat next falls sick
  int eventId = 0;             // pending talk or walk event; 0 = none
  int eventStateNextSec = 0;   // a new event may be raised from here
  int normalStateNextSec = 0;  // the everyday state is next rotated

  static constexpr auto Fields() {
    using S = CatStateInfo;
    return std::tuple{Field("m_type", &S::m_type),
                      Field("posRandomSeed", &S::posRandomSeed),
                      Field("sickStateNextSec", &S::sickStateNextSec),
                      Field("eventId", &S::eventId),
                      Field("eventStateNextSec", &S::eventStateNextSec),
                      Field("normalStateNextSec", &S::normalStateNextSec)};
  }

 private:
  CatStateType m_type = CatStateType::Idle;
};

}  // namespace lm
