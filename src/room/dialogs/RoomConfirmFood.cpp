#include "room/dialogs/RoomConfirmFood.h"

#include "data/CatData.h"
#include "data/ConstValue.h"
#include "room/dialogs/DialogView.h"
#include "state/CatInfo.h"
#include "ui/ArrayExtension.h"
#include "ui/CompositeFormat.h"
#include "ui/ViewExtension.h"

namespace lm {

std::string RoomConfirmFood::GradeText(int score) {
  const double stars = score / (ConstValue::GRADE_MAX / ConstValue::GRADE_STAR_COUNT);
  return CompositeFormat::Format("{0:F1}", {stars});
}

void RoomConfirmFood::OnOpen() {
  const CatInfo& cat = DialogView::RoomCat(curCat, "RoomConfirmFood");
  const ItemFeedback feedback = ArrayExtension::GetSafe(arg().feedbackz, cat.index());
  DialogView::SetCatFace(*portraitImage, cat);
  ViewExtension::LoadSprite(*itemImage, arg().iconName);
  gradeGuageImage->SetFillAmount(static_cast<float>(feedback.score) / ConstValue::GRADE_MAX);
  ViewExtension::SetLocaleText(*gradeText, GradeText(feedback.score));
  DialogView::SetSprite(*catImage, DialogView::RowOf(cat).eatSpriteName);
  ViewExtension::SetLocaleText(*catNameText, cat.GetCatName());
  ViewExtension::LoadText(*scriptText, feedback.comment);
}

}  // namespace lm
