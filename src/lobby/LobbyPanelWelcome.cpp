#include "lobby/LobbyPanelWelcome.h"

#include "core/Global.h"
#include "lobby/WelcomeBackReport.h"
#include "state/AccountInfo.h"
#include "ui/ViewExtension.h"

namespace lm {

void LobbyPanelWelcome::Arm(std::int32_t curSec, std::int32_t houseLastSec, std::int32_t shopLastSec) {
  // 64-bit: a clock far from the saved seconds must not wrap into a short absence.
  m_awaySec = std::int64_t{curSec} - houseLastSec;
  m_houseLastSec = houseLastSec;
  m_shopLastSec = shopLastSec;
  m_armed = m_awaySec >= WelcomeBackReport::kMinAwaySec;
}

void LobbyPanelWelcome::OnUpdate() {
  if (!m_armed) return;
  const AccountInfo& account = Global::account();
  // The house refresh of the first frame is the catch-up; until it has run there is no news.
  if (account.house.lastRefreshSec == m_houseLastSec) return;
  m_armed = false;
  Show(m_awaySec, account.shop.lastRefreshSec != m_shopLastSec);
}

void LobbyPanelWelcome::Show(std::int64_t awaySec, bool restocked) {
  const AccountInfo& account = Global::account();
  const std::vector<WelcomeBackReport::Line> lines =
      WelcomeBackReport::Lines(WelcomeBackReport::Collect(account, restocked));
  ViewExtension::SetLocaleText(*awayText, WelcomeBackReport::AwayLine(awaySec));
  for (std::size_t i = 0; i < linez.size(); ++i) {
    LobbyWelcomeLine& row = linez[i];
    const bool used = i < lines.size();
    row.sceneObject()->SetActive(used);
    if (!used) continue;
    ViewExtension::LoadSprite(*row.icon, lines[i].icon);
    ViewExtension::SetLocaleText(*row.text, lines[i].text);
  }
  Open();
}

}  // namespace lm
