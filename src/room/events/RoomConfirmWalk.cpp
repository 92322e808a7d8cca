/*
 * Shows the place once, then one page per RefreshPage call. OnOpen makes the first call, so a walk
 * of two pages ends on the second tap.
 */
#include "room/events/RoomConfirmWalk.h"

#include "data/LocalePreserveKey.h"
#include "ui/ViewExtension.h"

namespace lm {

void RoomConfirmWalk::OnOpen() {
  LoadEvent();
  ViewExtension::LoadSprite(*bgImage, m_eventData.eventBg);
  const std::string& place = m_eventData.eventBgName;
  ViewExtension::LoadText(*bgText, place.empty() ? LocalePreserveKeyExtension::ToKey(LocalePreserveKey::EMPTY_STRING) : place);
  RefreshPage();
}

void RoomConfirmWalk::RefreshPage() {
  const int p = m_pageIndex;
  if (p < PageCount()) {
    const EventSrciptData script = Page(p);
    ViewExtension::LoadSprite(*objImage, script.portrait);
    LoadScript(*commentText, script.page);
    m_pageIndex = p + 1;
  } else if (p == PageCount()) {
    // A walk asks nothing, so it ends with answer 0.
    Finish(0);
  }
}

}  // namespace lm
