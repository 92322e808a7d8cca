#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {

class JobInfo;
class SfxComponent;
struct JobData;

// One office job: its icon, name, pay and heart cost, the time left with its progress bar, and one
// of three states — ready to start, running, or finished to collect.
class RoomPanelBottomJobSlot : public PanelBase {
 public:
  enum class State { Ready, Running, Finished };

  Widget<Image> iconImage{this, "slot_icon/img_jobicon"};
  Widget<Text> jobNameText{this, "pnl_jobname/Text"};
  Widget<Text> remainTimeText{this, "pnl_progressbar/txt_remaintime"};
  Widget<Text> rewardGoldText{this, "pnl_right/txt_jobreward"};
  Widget<SceneObject> reqHeartObj{this, "pnl_reqheart"};
  Widget<Text> reqHeartText{this, "pnl_reqheart/Text"};
  Widget<Image> progressImage{this, "pnl_progressbar/Fill"};
  Widget<SceneObject> normalStateObj{this, "pnl_right/pnl_normal"};
  Widget<SceneObject> progressStateObj{this, "pnl_right/pnl_ing"};
  Widget<SceneObject> finishStateObj{this, "pnl_right/pnl_finish"};
  Widget<Button> startBtn{this, "pnl_right/pnl_normal"};
  Widget<Button> finishBtn{this, "pnl_right/pnl_finish"};

  // Played when a job starts (the office tab's own sound); none plays without it.
  SfxComponent* startSound = nullptr;
  // Opens the reward dialog for a finished job's pay (wired by the tab).
  Hook<void(int jobId)> openReward{this, "openReward"};

  void SetIndex(int index) { m_index = index; }
  int index() const { return m_index; }
  State state() const { return m_state; }

  // The start and finish buttons.
  void OnStart() override;
  // While shown: the state and the time left against the game clock.
  void OnUpdate() override;
  // Shows the job at the slot's index. A slot past the office's jobs, or a job without its table
  // row, is hidden.
  void Refresh();

 private:
  void ShowTime(const JobInfo& job, const JobData& data, std::int64_t now);
  void ShowState(State state);
  void OnClickStart();
  void OnClickFinish();
  const JobInfo* Job() const;

  int m_index = 0;
  State m_state = State::Ready;
  // What the clock's part shows now (seconds left, of a duration), so that a frame in which the
  // shown second has not changed formats and allocates nothing; -1: nothing shown yet.
  std::int64_t m_shownRemaining = -1;
  std::int64_t m_shownDuration = -1;
};

}  // namespace lm
