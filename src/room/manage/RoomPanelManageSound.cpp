/*
 * Writes each switch to the settings and saves at once; the music switch also calls the music
 * hook, if one is set, before saving.
 */
#include "room/manage/RoomPanelManageSound.h"

#include "core/Global.h"
#include "state/ConfigInfo.h"
#include "ui/UiServices.h"

namespace lm {

void RoomPanelManageSound::OnStart() {
  sfxToggle->onValueChanged().AddListener([](bool on) {
    ConfigInfo& config = Global::config();
    config.useSfx = on;
    config.Save();
  });
  bgmToggle->onValueChanged().AddListener([](bool on) {
    if (const auto& useBgm = UiServices::Get().useBgm) useBgm(on);
    ConfigInfo& config = Global::config();
    config.useBgm = on;
    config.Save();
  });
}

void RoomPanelManageSound::Refresh() {
  const ConfigInfo& config = Global::config();
  // Notifying here would run the listeners and save the settings again just for showing them.
  sfxToggle->SetIsOnWithoutNotify(config.useSfx);
  bgmToggle->SetIsOnWithoutNotify(config.useBgm);
}

}  // namespace lm
