#pragma once

#include <tuple>
#include <vector>

#include "data/Enums.h"
#include "data/FieldList.h"
#include "state/NpcSpeakInfo.h"
#include "state/ProductInfo.h"

namespace lm {

// The lobby: visitor schedules, the mileage track and the peddler's goods.
class LobbyInfo {
 public:
  int curMileageLv = 0;     // row index of the next mileage step
  int elapsedMileage = 0;   // gems spent toward that step
  bool isCatGodOpened = false;
  int catGodLastSec = 0;
  int catGodNextSec = 0;
  int newsboyLastSec = 0;
  NpcType newsboyLastType = NpcType::None;  // GemBoy, GoldBoy, HeartBoy or None
  bool isPedderOpened = false;
  int peddlerLastSec = 0;
  NpcSpeakInfo butlerSpeak;
  NpcSpeakInfo catGodSpeak;
  NpcSpeakInfo peddlerSpeak;
  NpcSpeakInfo newsboySpeak;
  std::vector<ProductInfo> peddlerProductz;  // one per PEDDLER_SLOTZ entry after the set-up

  static constexpr auto Fields() {
    using S = LobbyInfo;
    return std::tuple{Field("curMileageLv", &S::curMileageLv),
                      Field("elapsedMileage", &S::elapsedMileage),
                      Field("isCatGodOpened", &S::isCatGodOpened),
                      Field("catGodLastSec", &S::catGodLastSec),
                      Field("catGodNextSec", &S::catGodNextSec),
                      Field("newsboyLastSec", &S::newsboyLastSec),
                      Field("newsboyLastType", &S::newsboyLastType),
                      Field("isPedderOpened", &S::isPedderOpened),
                      Field("peddlerLastSec", &S::peddlerLastSec),
                      Field("butlerSpeak", &S::butlerSpeak),
                      Field("catGodSpeak", &S::catGodSpeak),
                      Field("peddlerSpeak", &S::peddlerSpeak),
                      Field("newsboySpeak", &S::newsboySpeak),
                      Field("peddlerProductz", &S::peddlerProductz)};
  }
};

}  // namespace lm
