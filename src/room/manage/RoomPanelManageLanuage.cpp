/*
 * Ties five buttons to their languages through one table and a shared setter, which saves the
 * choice before the room redraws.
 */
#include "room/manage/RoomPanelManageLanuage.h"

#include "core/Global.h"
#include "messages/MessageMgr.h"
#include "state/ConfigInfo.h"

namespace lm {

void RoomPanelManageLanuage::OnStart() {
  const std::pair<Widget<Button>*, LocaleType> buttonz[] = {
      {&koreanButton, LocaleType::Korean},       {&enlgishButton, LocaleType::English},
      {&japaneseButton, LocaleType::Japanese},   {&t_chineseButton, LocaleType::T_Chinese},
      {&s_chineseButton, LocaleType::S_Chinese}};
  // The language is copied into the listener because the table is gone once OnStart returns.
  for (const auto& [button, language] : buttonz)
    (*button)->onClick().AddListener([language = language] { SetLanguage(language); });
}

void RoomPanelManageLanuage::SetLanguage(LocaleType language) {
  ConfigInfo& config = Global::config();
  config.localeType = language;
  config.Save();
  Global::message().RefreshRoomAll();
}

}  // namespace lm
