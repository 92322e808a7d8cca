/*
 * Gathers what a cat's new level brings and shows it with a short swell of the glow.
 * LevelUpNews::Of has to be called once the cat holds its new level, since it counts by that
 * level. OnOpen turns the result into consecutive lines and starts the timer that OnUpdate runs
 * down.
 */
#include "room/dialogs/RoomConfirmLevelUpDone.h"

#include <cmath>
#include <numbers>

#include "core/Global.h"
#include "data/CatData.h"
#include "data/EventData.h"
#include "data/ILoader.h"
#include "data/LevelUpData.h"
#include "data/MemoData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "state/CatInfo.h"
#include "ui/CompositeFormat.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

LevelUpNews LevelUpNews::Of(const CatInfo& cat) {
  LevelUpNews news;
  news.level = cat.level;
  if (const CatData* data = cat.data()) news.sprite = ViewUtil::GetSpriteName(*data, CatSpriteTag::Idle);
  // Only an exact match counts: at level 5, a story unlocked at 5 is news, one unlocked at 4 is
  // not.
  for (const EventData& e : Global::data().eventz())
    if (e.catId == cat.id && e.unlockCatLv == cat.level) ++news.stories;
  for (const MemoData& m : Global::data().memoz())
    if (m.catGroupId == cat.id && m.catLv == cat.level) ++news.letters;
  // Null at the last level, which OnOpen shows as the maximum-level line.
  news.next = cat.GetNextLevelUpData();
  return news;
}

void RoomConfirmLevelUpDone::OnOpen() {
  const LevelUpNews& news = arg();
  if (!news.sprite.empty()) ViewExtension::LoadSprite(*catImage, news.sprite);
  ViewExtension::SetLocaleText(*lvText, std::to_string(news.level));
  // The row advances only for lines that are shown, so there are no gaps: with no stories, the
  // letters take row 0.
  std::size_t row = 0;
  const auto count = [](const char* key, int n) { return CompositeFormat::Format(ViewUtil::GetLocaleText(key), {n}); };
  if (news.stories > 0) ShowLine(row++, "icon_talk", count("UI/LEVELUP/NEWS_STORIES", news.stories));
  if (news.letters > 0) ShowLine(row++, "icon_letter", count("UI/LEVELUP/NEWS_LETTERS", news.letters));
  if (const LevelUpData* next = news.next) {
    ShowLine(row++, "icon_levelup",
             CompositeFormat::Format(ViewUtil::GetLocaleText("UI/LEVELUP/NEWS_NEXT"),
                                     {next->gainHeart, next->talkCount, next->walkCount, next->feedCount}));
  } else {
    ShowLine(row++, "icon_levelup", ViewUtil::GetLocaleText("UI/LEVELUP/NEWS_MAX"));
  }
  // Rows left over are hidden, as they may still show lines from an earlier opening.
  for (; row < linez.size(); ++row) linez[row].sceneObject()->SetActive(false);
  m_swellLeft = kSwellSec;
}

void RoomConfirmLevelUpDone::ShowLine(std::size_t row, const std::string& icon, const std::string& text) {
  // Lines beyond the rows the layout has are dropped.
  if (row >= linez.size()) return;
  LevelUpNewsLine& line = linez[row];
  line.sceneObject()->SetActive(true);
  ViewExtension::LoadSprite(*line.icon, icon);
  ViewExtension::SetLocaleText(*line.text, text);
}

void RoomConfirmLevelUpDone::OnUpdate() {
  // Once the timer is spent the glow is left alone; the frame that reached 0 has already set its
  // scale.
  if (m_swellLeft <= 0) return;
  const bool shown = sceneObject() && sceneObject()->activeInHierarchy();
  // Hiding the dialog ends the swell at once, so it does not resume halfway when shown again.
  m_swellLeft = shown ? std::max(0.0f, m_swellLeft - Time::deltaTime()) : 0.0f;
  // One swell and back: 1 → 1.25 → 1 over the fanfare, resting at exactly 1.
  const float t = 1.0f - m_swellLeft / kSwellSec;
  // Halfway, t is 0.5 and the sine 1, giving 1.25. The end is set to 1 outright because the sine
  // of a rounded pi is not exactly 0.
  const float scale = m_swellLeft > 0 ? 1.0f + 0.25f * std::sin(std::numbers::pi_v<float> * t) : 1.0f;
  glow->rectTransform().SetLocalScale({scale, scale, 1});
}

}  // namespace lm
