/*
 * Fills the food dialog from the item passed as argument and the cat of the room shown. The cat is
 * resolved first, so without a room it throws before any widget changes.
 */
#include "room/dialogs/RoomConfirmFood.h"

#include "data/CatData.h"
#include "room/dialogs/DialogView.h"
#include "room/lists/FoodGrade.h"
#include "state/CatInfo.h"
#include "ui/ArrayExtension.h"
#include "ui/ViewExtension.h"

namespace lm {

void RoomConfirmFood::OnOpen() {
  const CatInfo& cat = DialogView::RoomCat(curCat, "RoomConfirmFood");
  // Feedback is stored per cat and picked by the cat's index; its score drives both gauge and
  // grade text, so they agree.
  const ItemFeedback feedback = ArrayExtension::GetSafe(arg().feedbackz, cat.index());
  DialogView::SetCatFace(*portraitImage, cat);
  ViewExtension::LoadSprite(*itemImage, arg().iconName);
  gradeGuageImage->SetFillAmount(FoodGrade::Fill(feedback.score));
  ViewExtension::SetLocaleText(*gradeText, FoodGrade::Text(feedback.score));
  DialogView::SetSprite(*catImage, DialogView::RowOf(cat).eatSpriteName);
  ViewExtension::SetLocaleText(*catNameText, cat.GetCatName());
  ViewExtension::LoadText(*scriptText, feedback.comment);
}

}  // namespace lm
