/*
 * Compares the cat's hunger each frame with what was last drawn and redraws only the differences.
 */
#include "room/RoomPanelTopBar.h"

#include <cmath>

#include "data/ConstValue.h"
#include "state/CatInfo.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomPanelTopBar::SetCat(const CatInfo* cat) {
  m_cat = cat;
  // Forgetting the shown values makes the next frame redraw gauge and text for the new cat.
  m_shownHunger = -1;
  m_shownPercent = -1;
}

void RoomPanelTopBar::OnUpdate() {
  if (!m_cat || m_cat->hunger() == m_shownHunger) return;
  m_shownHunger = m_cat->hunger();
  hungryGage->SetFillAmount(m_shownHunger / ConstValue::HUNGER_MAX);
  // Going from 42.9 to 42.3 moves the gauge but keeps the text, as both round up to 43.
  const float percent = std::ceil(m_shownHunger);
  if (percent == m_shownPercent) return;
  m_shownPercent = percent;
  hungryText->SetText(ViewUtil::GetPercentText(m_shownHunger));
}

}  // namespace lm
