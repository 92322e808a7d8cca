#pragma once

#include <string>
#include <vector>

#include <cstdint>
#include <limits>

#include "data/Enums.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/Widget.h"

namespace lm {

class AccountInfo;

// A lobby visitor's panel: the portrait and the spoken line. Tapping the visitor (Click) picks the
// line for the most pressing matter of the house that the visitor has lines for.
class LobbyPanelNpcBase : public PanelBase {
 public:
  Widget<Image> portraitImage{this, "pnl_talk/slot_potrait/img_face"};
  Widget<Text> scriptText{this, "pnl_talk/txt_speak"};

  virtual NpcType npcType() const = 0;
  // The account's line seed of this visitor, 0 … 9999.
  virtual int speakSeed() const = 0;
  // Redraws the visitor's own content (nothing for a visitor that only speaks).
  virtual void Refresh() {}
  // Picks and shows the line: among this visitor's lines of the chosen check type, line number
  // speakSeed mod their count. Without such a line the portrait and the text stay as they were.
  virtual void Click();

  // The check type that the house calls for, tested in priority order (sick, hungry, event,
  // achievement, job, mileage) and only for types that `npcType` has lines of; None otherwise.
  static SpeakCheckType ChooseCheckType(NpcType npcType, const AccountInfo& account);
  // How a line names the cats it speaks of: one name, two names, or a count of three and more.
  static std::string CatPhrase(const std::vector<std::string>& names);

 protected:
  // Shows on `text` the time left until the second counter reaches `leaveSec`, as "mm:ss" (the
  // minutes within the hour; 00:00 once passed). Draws only while the panel is shown and the
  // second changed, so a settled lobby frame formats nothing.
  void ShowTimeLeft(Text& text, std::int64_t leaveSec);

 private:
  std::int64_t m_shownSec = std::numeric_limits<std::int64_t>::min();
};

}  // namespace lm
