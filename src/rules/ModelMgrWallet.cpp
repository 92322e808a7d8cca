// Wallet, achievements, mileage and tutorial marks. The currency and counter operations never
// save: they run inside a rule that does.

#include <cstdint>
#include <vector>

#include "core/Global.h"
#include "data/AchieveData.h"
#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "data/MileageData.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "rules/SecondMath.h"
#include "state/AccountInfo.h"
#include "state/StateLookup.h"

namespace lm {

void ModelMgr::ChangeGold(int goldAmount) {
  if (goldAmount == 0) return;
  MoneyInfo& money = Global::account().money;
  money.setGold(std::int64_t{money.gold()} + goldAmount);
  CountMoneyChange(goldAmount, AchieveTargetType::G_GainGold, AchieveTargetType::G_UseGold, nullptr);
}

// Every gem spent earns one mileage point; gems gained earn none.
void ModelMgr::ChangeGem(int gemAmount) {
  if (gemAmount == 0) return;
  AccountInfo& account = Global::account();
  account.money.setGem(std::int64_t{account.money.gem()} + gemAmount);
  if (gemAmount < 0)
    account.lobby.elapsedMileage = SecondMath::Add(account.lobby.elapsedMileage, SecondMath::Negate(gemAmount));
  CountMoneyChange(gemAmount, AchieveTargetType::G_GainGem, AchieveTargetType::G_UseGem, nullptr);
}

// A change of 0 still counts G_UseHeart by 0, which restarts ended Chain achievements.
void ModelMgr::ChangeHeart(int heartAmount, CatInfo* catInfo) {
  if (catInfo) catInfo->exp.gainHeart = SecondMath::Add(catInfo->exp.gainHeart, heartAmount);
  MoneyInfo& money = Global::account().money;
  money.setHeart(std::int64_t{money.heart()} + heartAmount);
  CountMoneyChange(heartAmount, AchieveTargetType::C_GainHeart, AchieveTargetType::G_UseHeart, catInfo);
}

void ModelMgr::CountMoneyChange(int amount, AchieveTargetType gainTarget, AchieveTargetType useTarget,
                                const CatInfo* targetCat) {
  if (amount >= 1)
    IncAchieveAmmount(gainTarget, targetCat, amount);
  else
    IncAchieveAmmount(useTarget, targetCat, SecondMath::Negate(amount));
}

// A gift outside the economy (tutorial): no achievement, no mileage, no save; the lobby overlay
// shows it at once.
void ModelMgr::AddGem(int gemAmount) {
  if (gemAmount == 0) return;
  MoneyInfo& money = Global::account().money;
  money.setGem(std::int64_t{money.gem()} + gemAmount);
  if (IRuleScreens* s = screens()) s->RefreshLobbyOverlay();
}

// The start test runs for every entry before the counter test, so any counting restarts every
// ended Chain achievement.
void ModelMgr::IncAchieveAmmount(AchieveTargetType targetType, const CatInfo* targetCat, int ammount) {
  AccountInfo& account = Global::account();
  for (AchieveInfo& entry : account.hall.achievez) {
    if (!account.IsEnableStartAchieve(entry.id)) continue;
    const AchieveData& row = StateLookup::Bound(entry.data, "achievement", entry.id);
    if (row.targetType != targetType) continue;
    if (!row.targetCatId.empty() && (!targetCat || targetCat->id != row.targetCatId)) continue;
    entry.setAmmount(std::int64_t{entry.ammount()} + ammount);
  }
}

void ModelMgr::FinishAchieve(int achieveId) {
  AccountInfo& account = Global::account();
  if (!account.IsEnableFinishAchieve(achieveId)) return;
  AchieveInfo& entry = StateLookup::Find(account.hall.achievez, achieveId, "achievement");
  const AchieveData& row = StateLookup::Bound(entry.data, "achievement", achieveId);
  ChangeGem(row.rewardGem);
  ChangeGold(row.rewardGold);
  GainItem(row.rewardItemId, 1);
  entry.isEnd = true;
  account.Save();
  Global::message().RefreshForReward();
  if (IRuleScreens* s = screens()) s->RefreshRoomShortcut();
}

// The surplus carries over to the next step; past the last step nothing more is paid.
void ModelMgr::FinishMileage() {
  AccountInfo& account = Global::account();
  LobbyInfo& lobby = account.lobby;
  const std::vector<MileageData>& steps = Global::data().mileagez();
  if (lobby.curMileageLv < 0 || static_cast<std::size_t>(lobby.curMileageLv) >= steps.size()) return;
  const MileageData& step = steps[static_cast<std::size_t>(lobby.curMileageLv)];
  if (lobby.elapsedMileage < step.mileage) return;
  lobby.elapsedMileage = SecondMath::Add(lobby.elapsedMileage, -std::int64_t{step.mileage});
  lobby.curMileageLv += 1;
  GainItem(step.itemId, 1);
  account.Save();
  Global::message().SuccessMileage(step.itemId);
}

void ModelMgr::ClearTutorial() {
  AccountInfo& account = Global::account();
  account.hall.tutorialClearz.clear();
  account.Save();
  Global::message().RefreshRoomAll();
}

// A mark cleared twice is stored twice.
void ModelMgr::FinishTutorial(const std::string& tutorial) {
  AccountInfo& account = Global::account();
  account.hall.tutorialClearz.push_back(tutorial);
  account.Save();
}

}  // namespace lm
