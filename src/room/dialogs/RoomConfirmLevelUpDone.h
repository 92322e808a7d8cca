#pragma once

#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/RoomConfirmBase.h"

namespace lm {

class CatInfo;
struct LevelUpData;

// What a level-up changed for a cat: the level reached, the talks and walks and the letters that
// level opens, and the next step (null at the top level).
struct LevelUpNews {
  std::string sprite;
  int level = 0;
  int stories = 0;
  int letters = 0;
  const LevelUpData* next = nullptr;

  // Counted from the event and memo tables for `cat` at its current level.
  static LevelUpNews Of(const CatInfo& cat);
};

// One row of the level-up's news.
class LevelUpNewsLine : public PanelBase {
 public:
  Widget<Image> icon{this, "img_icon"};
  Widget<Text> text{this, "Text"};
};

// The level-up's fanfare (its sound plays on opening): the cat in a golden glow that swells once,
// its new level, then what changed. A tap closes it.
class RoomConfirmLevelUpDone : public RoomConfirmBase<LevelUpNews> {
 public:
  static constexpr float kSwellSec = 1.2f;

  Widget<SceneObject> glow{this, "img_glow"};
  Widget<Image> catImage{this, "img_cat"};
  Widget<Text> lvText{this, "pnl_levelup/Text"};
  WidgetArray<LevelUpNewsLine> linez{this, "pnl_news"};

  // The glow swells while the fanfare plays, then rests, so an open dialog settles.
  void OnUpdate() override;
  bool swelling() const { return m_swellLeft > 0; }

 protected:
  void OnOpen() override;
  void OnClick() override {}

 private:
  void ShowLine(std::size_t row, const std::string& icon, const std::string& text);

  float m_swellLeft = 0;
};

}  // namespace lm
