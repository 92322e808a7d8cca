#pragma once

#include <functional>
#include <string>

#include "data/EventData.h"
#include "data/LocalePreserveKey.h"
#include "ui/Hook.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

class CatInfo;
class Text;
struct RewardInfo;

// What the talk and the walk dialog share: the event being played (opened with its id; a tap
// advances the script instead of closing the dialog) and its end: the rule applies the event for
// the cat of the room shown, the chosen answer's hearts show in the room's reward dialog, and the
// dialog closes. When the rule applies nothing (the cat fell sick or hungry while the dialog was
// open), no hearts show: the dialog closes and the room says why. Closed before the end, it
// applies nothing.
class RoomConfirmEvent : public RoomConfirmBase<int> {
 public:
  // The cat of the room shown, and the room's reward dialog (wired by the room overlay).
  Hook<const CatInfo*()> curCat{this, "curCat"};
  Hook<void(const RewardInfo&)> openReward{this, "openReward"};
  // The room's system-message dialog, for the reason an event was not applied.
  Hook<void(LocalePreserveKey)> openRefusal{this, "openRefusal"};

  bool isClickForEnd() const override { return false; }

  const EventData& eventData() const { return m_eventData; }
  int pageIndex() const { return m_pageIndex; }

  // Advances the script by one step.
  virtual void RefreshPage() = 0;

 protected:
  void OnClick() override { RefreshPage(); }
  // Looks up the event of the argument and rewinds to its first page; throws for an event the
  // table lacks.
  void LoadEvent();
  // The number of pages to play: an event without pages plays one empty page, so that opening
  // never ends it and a talk's answers still show.
  int PageCount() const;
  // Page `page`, or an empty page outside the script.
  EventSrciptData Page(int page) const;
  const CatInfo& CurCat() const;
  // The locale script of `key` (names filled in); nothing for a key the table left blank.
  static void LoadScript(Text& text, const std::string& key);
  // Applies the event with answer `selectionIndex`, shows that answer's hearts (when the event has
  // it and the rule applied it, else the reason it did not) and closes the dialog.
  void Finish(int selectionIndex);
  // The message for a cat whose event the rule refused.
  static LocalePreserveKey RefusalOf(const CatInfo& cat);

  EventData m_eventData;
  int m_pageIndex = 0;
};

}  // namespace lm
