/*
 * Plays a talk as a small state machine over m_pageIndex. RefreshPage moves it on for each tap,
 * and OnSelection moves it past the wait for an answer, so the tap after the reply reaches Finish
 * with the stored selection.
 */
#include "room/events/RoomConfirmTalk.h"

#include <cstddef>

#include "state/CatInfo.h"
#include "ui/ViewExtension.h"

namespace lm {

void RoomConfirmTalk::OnStart() {
  RoomConfirmEvent::OnStart();
  for (auto& slot : selectionSlotz.items()) slot->onSelect = [this](int index) { OnSelection(index); };
}

void RoomConfirmTalk::OnOpen() {
  LoadEvent();
  m_selectionIndex = 0;
  // Hidden before RefreshPage, which shows it again at once when the first page is also the last.
  selectionObj->SetActive(false);
  const auto& choisez = m_eventData.choisez;
  selectionSlotz.Fill(choisez, [&, i = 0](RoomConfirmTalkSlot& slot, const EventChoiseData& choice) mutable {
    LoadScript(*slot.selectionText, choice.title);
    slot.SetIndex(i++);
  });
  RefreshPage();
}

void RoomConfirmTalk::RefreshPage() {
  ViewExtension::SetLocaleText(*catNameText, CurCat().GetCatName());
  const int n = PageCount();
  const int p = m_pageIndex;
  // With 3 pages and two answers, the index goes 1, 2, 3 as pages show; at 3 taps do nothing,
  // OnSelection makes it 4, and the next tap finishes. Without answers the tap at 3 finishes. A
  // single answer is not offered, but is still the one applied, as index 0.
  const bool withAnswers = m_eventData.choisez.size() >= 2;
  if (p < n) {
    ShowPage(p);
    if (withAnswers && p == n - 1) selectionObj->SetActive(true);
    m_pageIndex = p + 1;
  } else if (p == (withAnswers ? n + 1 : n)) {
    Finish(m_selectionIndex);
  }
  // With answers, page index n waits for the player's choice.
  nextHint->SetActive(!selectionObj->activeSelf());
}

void RoomConfirmTalk::OnSelection(int index) {
  // Only while the answers wait for a choice, and only one of them.
  const auto& choisez = m_eventData.choisez;
  if (m_pageIndex != PageCount() || index < 0 || static_cast<std::size_t>(index) >= choisez.size()) return;
  LoadScript(*catScriptText, choisez[static_cast<std::size_t>(index)].page);
  selectionObj->SetActive(false);
  nextHint->SetActive(true);
  m_pageIndex += 1;
  m_selectionIndex = index;
}

void RoomConfirmTalk::ShowPage(int page) {
  const EventSrciptData script = Page(page);
  ViewExtension::LoadSprite(*catPotraitImage, script.portrait);
  LoadScript(*catScriptText, script.page);
}

}  // namespace lm
