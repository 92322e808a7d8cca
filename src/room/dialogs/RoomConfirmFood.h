#pragma once

#include <functional>
#include <string>

#include "data/ItemData.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/Hook.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

class CatInfo;

// How the cat of the room shown took a food: the food, its grade on the five-star scale, the cat
// eating and its comment.
class RoomConfirmFood : public RoomConfirmBase<ItemData> {
 public:
  Widget<Image> portraitImage{this, "pnl_foodfeedback/slot_potrait/img_face"};
  Widget<Image> itemImage{this, "pnl_food/main_food/img_food"};
  Widget<Image> gradeGuageImage{this, "pnl_food/main_food/gage/fill"};
  Widget<Text> gradeText{this, "pnl_food/main_food/gage/txt_score"};
  Widget<Image> catImage{this, "pnl_food/main_food/cat_eat"};
  Widget<Text> catNameText{this, "pnl_foodfeedback/slot_potrait/img_nametag/txt_name"};
  Widget<Text> scriptText{this, "pnl_foodfeedback/txt_speak"};
  // The cat of the room shown (wired by the owner).
  Hook<const CatInfo*()> curCat{this, "curCat"};


 protected:
  void OnOpen() override;
  void OnClick() override {}
};

}  // namespace lm
