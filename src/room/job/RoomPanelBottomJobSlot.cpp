/*
 * Shows one office job and lets the player start or finish it. The slot keeps only an index and
 * looks the job up in the account each time, so it follows changes to the list. Refresh fills in
 * the fixed parts, while OnUpdate redraws only the time, and both go through ShowTime, which
 * derives the state from the start second and the clock.
 */
#include "room/job/RoomPanelBottomJobSlot.h"

#include <string>
#include <string_view>

#include "core/Global.h"
#include "data/JobData.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "state/AccountInfo.h"
#include "state/GameClock.h"
#include "state/JobInfo.h"
#include "ui/SfxComponent.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

namespace {

constexpr std::int64_t kSecPerMin = 60;
constexpr std::int64_t kSecPerHour = 3600;
constexpr std::int64_t kHoursPerDay = 24;

// "HH:MM:SS" of a count of seconds; the hours are those within a day.
std::string RemainText(std::int64_t sec) {
  // For example, 93784 seconds are 26 hours, 3 minutes and 4 seconds; the hours wrap at 24, so the
  // parts are 2, 3 and 4.
  return ViewUtil::GetTimeText(static_cast<int>(sec / kSecPerHour % kHoursPerDay),
                               static_cast<int>(sec / kSecPerMin % kSecPerMin), static_cast<int>(sec % kSecPerMin));
}

}  // namespace

void RoomPanelBottomJobSlot::OnStart() {
  startBtn->onClick().AddListener([this] { OnClickStart(); });
  finishBtn->onClick().AddListener([this] { OnClickFinish(); });
}

const JobInfo* RoomPanelBottomJobSlot::Job() const {
  const auto& jobz = Global::account().office.jobz;
  // Points into the account's list, so it is fetched anew for each use and not kept.
  if (m_index < 0 || static_cast<std::size_t>(m_index) >= jobz.size()) return nullptr;
  return &jobz[static_cast<std::size_t>(m_index)];
}

void RoomPanelBottomJobSlot::Refresh() {
  const JobInfo* job = Job();
  if (!job || !job->data) {
    Close();
    return;
  }
  // Opens only a slot that is inactive, so refreshing a visible one doesn't open it again.
  if (SceneObject* obj = sceneObject(); obj && !obj->activeSelf()) Open();
  const JobData& data = *job->data;
  ViewExtension::LoadSprite(*iconImage, data.icon);
  ViewExtension::LoadText(*jobNameText, std::string_view(data.jobName));
  rewardGoldText->SetText(ViewUtil::GetCurrencyText(data.goldReward));
  reqHeartObj->SetActive(data.needHeart > 0);
  if (data.needHeart > 0) reqHeartText->SetText("-" + ViewUtil::GetCurrencyText(data.needHeart));
  // A remaining time is not negative, so -1 matches none and forces ShowTime to redraw even if the
  // new job has the same state and times.
  m_shownRemaining = -1;
  ShowTime(*job, data, GameClock::GetCurSec());
}

// Every frame only the clock's part changes; the rest waits for the next refresh.
void RoomPanelBottomJobSlot::OnUpdate() {
  const JobInfo* job = Job();
  const SceneObject* obj = sceneObject();
  if (job && job->data && obj && obj->activeInHierarchy()) ShowTime(*job, *job->data, GameClock::GetCurSec());
}

void RoomPanelBottomJobSlot::ShowTime(const JobInfo& job, const JobData& data, std::int64_t now) {
  // The table gives the duration in minutes; it is widened to 64 bits before the multiplication.
  const std::int64_t duration = std::int64_t{data.duration} * kSecPerMin;
  std::int64_t remaining = duration;
  State state = State::Ready;
  if (job.startSec != 0) {  // 0 = not started; a start before the account was made is negative
    const std::int64_t elapsed = now - job.startSec;
    // The end itself still counts as running. A 10-minute job lasts 600 seconds: at 600 elapsed it
    // runs with 0 remaining, and at 601 it is finished.
    state = elapsed > duration ? State::Finished : State::Running;
    remaining = state == State::Finished ? 0 : duration - elapsed;
    // With a start 30 seconds in the future, a 600-second job would have 630 remaining; the cap
    // keeps it at 600 and the bar at zero.
    if (remaining > duration) remaining = duration;  // a clock set back before the start
  }
  // Skips the redraw on frames within the same second. The state is compared too, because a job
  // can go from running to finished with 0 remaining both times.
  if (state == m_state && remaining == m_shownRemaining && duration == m_shownDuration) return;
  m_shownRemaining = remaining;
  m_shownDuration = duration;
  ShowState(state);
  remainTimeText->SetText(RemainText(remaining));
  // The bar shows the share already done: 450 of 600 seconds remaining gives 0.25. A zero duration
  // would divide by zero, so it counts as full.
  progressImage->SetFillAmount(duration > 0 ? static_cast<float>(duration - remaining) / static_cast<float>(duration)
                                            : 1.0F);
}

void RoomPanelBottomJobSlot::ShowState(State state) {
  m_state = state;
  normalStateObj->SetActive(state == State::Ready);
  progressStateObj->SetActive(state == State::Running);
  finishStateObj->SetActive(state == State::Finished);
}

void RoomPanelBottomJobSlot::OnClickStart() {
  const JobInfo* job = Job();
  if (!job || !job->data) return;
  // Having exactly the needed hearts is enough. A refusal sends its message before any sound plays
  // or the model is called.
  if (Global::account().money.heart() < job->data->needHeart) {
    Global::message().FailJobStart();
    return;
  }
  if (startSound) startSound->Play();
  Global::model().StartJob(m_index);
}

void RoomPanelBottomJobSlot::OnClickFinish() {
  const JobInfo* job = Job();
  if (!job || !job->data) return;
  // The id is read before FinishJob, since job points into the account's list, which that call may
  // change.
  openReward(job->id);
  Global::model().FinishJob(m_index);
}

}  // namespace lm
