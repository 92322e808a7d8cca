/*
 * Holds the steps the event dialogs share. LoadEvent copies the event's data and rewinds the page
 * index, PageCount and Page give safe access to the script, and Finish hands the outcome to the
 * model and then opens either the reward or the refusal. Every use of the cat goes through the
 * curCat hook, so a room must be shown.
 */
#include "room/events/RoomConfirmEvent.h"

#include <stdexcept>
#include <string>

#include "core/Global.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "engine/platform/DevLog.h"
#include "messages/RewardInfo.h"
#include "rules/ModelMgr.h"
#include "state/CatInfo.h"
#include "ui/ViewExtension.h"

namespace lm {

void RoomConfirmEvent::LoadEvent() {
  const EventData* event = LoadableDataExtension::First(Global::data().eventz(), arg());
  if (!event) throw std::runtime_error("Event [" + std::to_string(arg()) + "] is not exist");
  // An event without pages is logged but still opens, since PageCount then reports one page and
  // Page returns an empty one.
  if (event->scriptz.empty()) DevLog::Error("Event [" + std::to_string(event->id) + "] has no page: it shows one empty page");
  m_eventData = *event;
  m_pageIndex = 0;
}

int RoomConfirmEvent::PageCount() const {
  return m_eventData.scriptz.empty() ? 1 : static_cast<int>(m_eventData.scriptz.size());
}

EventSrciptData RoomConfirmEvent::Page(int page) const {
  if (page < 0 || static_cast<std::size_t>(page) >= m_eventData.scriptz.size()) return {};
  return m_eventData.scriptz[static_cast<std::size_t>(page)];
}

const CatInfo& RoomConfirmEvent::CurCat() const {
  const CatInfo* cat = curCat();
  if (!cat) throw std::logic_error("RoomConfirmEvent: no room is shown");
  return *cat;
}

void RoomConfirmEvent::LoadScript(Text& text, const std::string& key) {
  if (key.empty()) ViewExtension::SetLocaleText(text, {});
  else ViewExtension::LoadText(text, key);
}

// Reads the cat's state at the time of the call; any state but sick or hungry gives the general
// error message.
LocalePreserveKey RoomConfirmEvent::RefusalOf(const CatInfo& cat) {
  switch (cat.state.type()) {
    case CatStateType::Sick: return LocalePreserveKey::CAT_SICK;
    case CatStateType::Hungry: return LocalePreserveKey::CAT_HUNGRY;
    default: return LocalePreserveKey::ERROR;
  }
}

void RoomConfirmEvent::Finish(int selectionIndex) {
  const CatInfo& cat = CurCat();
  // PlayEvent comes first because its result decides which dialog follows: hearts are shown only
  // for an event the model has applied.
  if (!Global::model().PlayEvent(cat.id, selectionIndex)) {
    const LocalePreserveKey reason = RefusalOf(cat);
    DevLog::Info("RoomConfirmEvent: event " + std::to_string(m_eventData.id) + " of cat " + cat.id +
                 " was not applied; the dialog closes with " + LocalePreserveKeyExtension::ToKey(reason));
    Close();
    openRefusal(reason);
    return;
  }
  const auto& choisez = m_eventData.choisez;
  // An event without answers finishes with index 0 and fails this test, so it closes without a
  // reward dialog.
  if (selectionIndex >= 0 && static_cast<std::size_t>(selectionIndex) < choisez.size()) {
    const int hearts = choisez[static_cast<std::size_t>(selectionIndex)].reward;
    openReward(RewardInfo(0, 0, hearts, {}, LocalePreserveKey::NONE));
  }
  Close();
}

}  // namespace lm
