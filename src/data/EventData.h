#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/Enums.h"
#include "data/FieldList.h"

namespace lm {

// One page of an event.
struct EventSrciptData {
  std::string portrait;
  std::string page;  // locale key
  static constexpr auto Fields() { return std::tuple{Field("portrait", &EventSrciptData::portrait), Field("page", &EventSrciptData::page)}; }
};

// One answer of a talk event.
struct EventChoiseData {
  std::string title;  // locale key of the button
  std::string page;   // locale key of the cat's reply
  int reward = 0;     // hearts
  static constexpr auto Fields() {
    return std::tuple{Field("title", &EventChoiseData::title), Field("page", &EventChoiseData::page),
                      Field("reward", &EventChoiseData::reward)};
  }
};

// A talk or walk event (key `id`, group key `catId`).
struct EventData {
  int id = 0;
  std::string catId;
  EventType type = EventType::Walk;
  int unlockCatLv = 0;
  int unlockAchieveId = 0;
  std::string eventBg;
  std::string eventBgName;
  std::vector<EventSrciptData> scriptz;
  std::vector<EventChoiseData> choisez;
  int key() const { return id; }
  const std::string& groupKey() const { return catId; }
  static constexpr auto Fields() {
    using S = EventData;
    return std::tuple{Field("id", &S::id),           Field("catId", &S::catId),
                      Field("type", &S::type),       Field("unlockCatLv", &S::unlockCatLv),
                      Field("unlockAchieveId", &S::unlockAchieveId), Field("eventBg", &S::eventBg),
                      Field("eventBgName", &S::eventBgName), Field("scriptz", &S::scriptz),
                      Field("choisez", &S::choisez)};
  }
};

}  // namespace lm
