#pragma once

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "room/lists/RoomPanelFoodList.h"
#include "room/lists/RoomPanelLetterList.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;

// The cat's profile sheet: portrait, name, gender, level, the nine detail rows (personality,
// best furniture, health, hobby, best and worst food, room comment, best and worst friend) and
// the lists of letters read and meals eaten.
class RoomPanelProfile : public PanelBase {
 public:
  Widget<RoomPanelLetterList> letterList{this, "pnl_letterlist"};
  Widget<RoomPanelFoodList> foodList{this, "pnl_foodlist"};
  Widget<Image> portraitImage{this, "pnl_head/img_cat"};
  Widget<Text> nameText{this, "pnl_head/info_cat/pbl_catname/txt_right/txt_catname"};
  Widget<Text> genderText{this, "pnl_head/info_cat/pbl_gender/txt_right/txt_gender"};
  Widget<Text> lvText{this, "pnl_head/info_cat/pbl_catlevel/txt_right/txt_catlv"};
  Widget<Text> personalityText{this, "pnl_detail/pnl_list (1)/txt_right/Text"};
  Widget<Text> bestFurnitureText{this, "pnl_detail/pnl_list (2)/txt_right/Text"};
  Widget<Text> healthText{this, "pnl_detail/pnl_list (3)/txt_right/Text"};
  Widget<Text> hobbyText{this, "pnl_detail/pnl_list (4)/txt_right/Text"};
  Widget<Text> bestFoodText{this, "pnl_detail/pnl_list (5)/txt_right/Text"};
  Widget<Text> worstFoodTest{this, "pnl_detail/pnl_list (6)/txt_right/Text"};
  Widget<Text> roomGradeText{this, "pnl_detail/pnl_list (7)/txt_right/Text"};
  Widget<Text> bestCatText{this, "pnl_detail/pnl_list (8)/txt_right/Text"};
  Widget<Text> worstCatTest{this, "pnl_detail/pnl_list (9)/txt_right/Text"};

  // Fills the sheet for `cat`. Throws when the cat's state type has no cat-state record or its
  // hobby index lies outside its record's hobbies (a damaged account or table).
  void SetCatInfo(CatInfo& cat);

 private:
  void SetDetails(const CatInfo& cat);
};

}  // namespace lm
