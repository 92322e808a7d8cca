/*
 * Builds one account in two forms, as a line of saved text and as an AccountInfo filled in field
 * by field, so that a test can hold the format against the records. The two forms mirror each
 * other, so a value changed in one has to change in the other. The seconds and seeds from the
 * house's refresh to the newsboy's line run from 11 to 25 without a repeat, so two swapped fields
 * show up as a difference.
 */
#include "state/AccountFixture.h"

#include "data/AchieveData.h"

namespace lm::test {

// Written by hand from the key lists of the saved format.
const char* const kAccountText =
    R"({"inCreated":true,"createTick":638400000000000001,)"
    R"("money":{"m_gold":101000,"m_gem":100050,"m_heart":7},)"
    R"("house":{"lastRefreshSec":11,"catz":[{"id":"Cat_1","name":"Mimi","level":2,)"
    R"("exp":{"gainHeart":1,"talkCount":2,"walkCount":3,"feedCount":4},)"
    R"("favorite":{"bestFoodId":"Food_1","worstFoodId":"Food_2","bestEquipId":"Fur_1","bestFriendId":"Cat_2","worstFriendId":"","hobbyIndex":1},)"
    R"("state":{"m_type":2,"posRandomSeed":42,"sickStateNextSec":100,"eventId":5,"eventStateNextSec":200,"normalStateNextSec":300},)"
    R"("memory":{"state":1,"memoId":9,"memoNextSec":400,"readMemoz":[3,4]},)"
    R"("roomGrade":3,"eatenFoodz":[{"foodId":"Food_1","feedCount":6}],"m_hunger":57.5}]},)"
    R"("office":{"jobz":[{"id":1,"startSec":12}]},)"
    R"("inven":{"itemz":[{"id":"Fur_1","amount":1,"equipCatId":"Cat_1"}]},)"
    R"("shop":{"lastRefreshSec":13,"keepIndex":-1,"keepItemID":"","productz":[{"id":"P_1","isSoldOut":true}],"buyOnceProductz":["gem_pack_1"],"grantedTransactionz":["tx-1"]},)"
    R"("hall":{"achievez":[{"id":21,"m_ammount":3,"isEnd":false}],"tutorialClearz":["Intro"],"playerName":"Robin"},)"
    R"("lobby":{"curMileageLv":1,"elapsedMileage":30,"isCatGodOpened":true,"catGodLastSec":14,"catGodNextSec":15,)"
    R"("newsboyLastSec":16,"newsboyLastType":5,"isPedderOpened":false,"peddlerLastSec":17,)"
    R"("butlerSpeak":{"lastSec":18,"seed":19},"catGodSpeak":{"lastSec":20,"seed":21},)"
    R"("peddlerSpeak":{"lastSec":22,"seed":23},"newsboySpeak":{"lastSec":24,"seed":25},)"
    R"("peddlerProductz":[{"id":"P_2","isSoldOut":false}]}})";

AccountInfo FixtureAccount(const AchieveData& achieve) {
  AccountInfo a;
  a.inCreated = true;
  a.createTick = 638400000000000001;
  // Gold and gems are given as stored, with MONEY_JAMMER already in the number; hearts carry no
  // such offset.
  a.money.setGold(101000);
  a.money.setGem(100050);
  a.money.setHeart(7);
  a.house.lastRefreshSec = 11;
  CatInfo& cat = a.house.catz.emplace_back();
  cat.id = "Cat_1";
  cat.name = "Mimi";
  cat.level = 2;
  // The brace lists here and below are positional and follow the order of the keys in the text: 1
  // is gainHeart, 4 is feedCount.
  cat.exp = {1, 2, 3, 4};
  cat.favorite = {"Food_1", "Food_2", "Fur_1", "Cat_2", "", 1};
  cat.state.setType(CatStateType::Hungry);
  cat.state.posRandomSeed = 42;
  cat.state.sickStateNextSec = 100;
  cat.state.eventId = 5;
  cat.state.eventStateNextSec = 200;
  cat.state.normalStateNextSec = 300;
  cat.memory = {CatMemoryState::Ready, 9, 400, {3, 4}};
  cat.roomGrade = 3;
  cat.eatenFoodz.push_back({"Food_1", 6});
  // 57.5 has an exact binary form, so it survives text and float without rounding.
  cat.setHunger(57.5f);
  a.office.jobz.push_back({1, 12});
  a.inven.itemz.push_back({"Fur_1", 1, "Cat_1"});
  // keepIndex and keepItemID are not set here; their defaults have to match the -1 and "" of the
  // text.
  a.shop.lastRefreshSec = 13;
  a.shop.productz.push_back({"P_1", true});
  a.shop.buyOnceProductz = {"gem_pack_1"};
  a.shop.grantedTransactionz = {"tx-1"};
  AchieveInfo& entry = a.hall.achievez.emplace_back();
  entry.id = 21;
  // The account keeps only the address of `achieve`, so the caller's row must outlive it.
  entry.data = &achieve;
  entry.setAmmount(3);
  a.hall.tutorialClearz = {"Intro"};
  a.hall.playerName = "Robin";
  LobbyInfo& l = a.lobby;
  l.curMileageLv = 1;
  l.elapsedMileage = 30;
  l.isCatGodOpened = true;
  l.catGodLastSec = 14;
  l.catGodNextSec = 15;
  l.newsboyLastSec = 16;
  // GoldBoy is the 5 of newsboyLastType in the text.
  l.newsboyLastType = NpcType::GoldBoy;
  l.peddlerLastSec = 17;
  l.butlerSpeak = {18, 19};
  l.catGodSpeak = {20, 21};
  l.peddlerSpeak = {22, 23};
  l.newsboySpeak = {24, 25};
  l.peddlerProductz.push_back({"P_2", false});
  return a;
}

}  // namespace lm::test
