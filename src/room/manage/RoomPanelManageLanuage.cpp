/*
 * Ties each button to its image and language in one table, which both the tap wiring and the
 * highlighting walk through, so the two cannot disagree.
 */
#include "room/manage/RoomPanelManageLanuage.h"

#include "core/Global.h"
#include "messages/MessageMgr.h"
#include "state/ConfigInfo.h"
#include "ui/ViewExtension.h"

namespace lm {

std::array<RoomPanelManageLanuage::Choice, 5> RoomPanelManageLanuage::Choices() {
  return {{{&koreanButton, &koreanImage, LocaleType::Korean},
           {&enlgishButton, &enlgishImage, LocaleType::English},
           {&japaneseButton, &japaneseImage, LocaleType::Japanese},
           {&t_chineseButton, &t_chineseImage, LocaleType::T_Chinese},
           {&s_chineseButton, &s_chineseImage, LocaleType::S_Chinese}}};
}

void RoomPanelManageLanuage::OnStart() {
  // The language is captured by value, because the array of choices is a temporary that is gone
  // when the tap comes.
  for (const Choice& choice : Choices())
    (*choice.button)->onClick().AddListener([language = choice.language] { SetLanguage(language); });
}

void RoomPanelManageLanuage::Refresh() {
  const LocaleType current = Global::config().localeType;
  // Goes through all the buttons, so the one marked before loses its mark.
  for (const Choice& choice : Choices())
    ViewExtension::LoadSprite(**choice.image, choice.language == current ? "btn_primary" : "btn_secondary");
}

void RoomPanelManageLanuage::SetLanguage(LocaleType language) {
  ConfigInfo& config = Global::config();
  config.localeType = language;
  config.Save();
  // Comes last, so that a redraw reads the language already stored.
  Global::message().RefreshRoomAll();
}

}  // namespace lm
