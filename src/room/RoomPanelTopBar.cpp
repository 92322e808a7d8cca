#include "room/RoomPanelTopBar.h"

#include "data/ConstValue.h"
#include "state/CatInfo.h"
#include "ui/ViewUtil.h"

namespace lm {

void RoomPanelTopBar::OnUpdate() {
  if (!m_cat) return;
  const float hunger = m_cat->hunger();
  const float fill = hunger / static_cast<float>(ConstValue::HUNGER_MAX);
  if (hungryGage->fillAmount() != fill) hungryGage->SetFillAmount(fill);
  std::string text = ViewUtil::GetPercentText(hunger);
  if (hungryText->text() != text) hungryText->SetText(std::move(text));
}

}  // namespace lm
