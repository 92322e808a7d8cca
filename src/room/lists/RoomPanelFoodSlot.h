#pragma once

#include <functional>

#include "data/ItemData.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;
class EatenFoodInfo;

// One row of the profile's food list: a food the cat has eaten, how often, the cat's grade for it
// (a bar and a five-star figure) and a button that replays the meal's food dialog.
class RoomPanelFoodSlot : public PanelBase {
 public:
  Widget<Text> itemNameText{this, "img_border/txt_foodname"};
  Widget<Text> countText{this, "img_border/txt_count"};
  Widget<Image> iconImage{this, "img_border/img_foodicon"};
  Widget<Image> gradeImage{this, "img_border/Fill Area/Fill"};
  Widget<Text> gradeText{this, "img_border/Fill Area/txt_score"};
  Widget<Button> replayButton{this, "img_border/btn_replay"};
  Widget<Text> replayButtonText{this, "img_border/btn_replay/Text"};

  // What the replay button does with the slot's food (wired by the list).
  Hook<void(const ItemData&)> onReplay{this, "onReplay"};

  // Shows `food` as `cat` takes it. A food outside the item table shows its id and no grade.
  void SetFoodInfo(const EatenFoodInfo& food, const CatInfo& cat);
  void OnStart() override;

  const ItemData& itemData() const { return m_itemData; }

 private:
  ItemData m_itemData;
};

}  // namespace lm
