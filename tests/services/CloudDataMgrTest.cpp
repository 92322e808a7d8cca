// The cloud panel's component against a store and a sign-in held in memory.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CloudTestAccount.h"
#include "core/Global.h"
#include "engine/platform/CloudStore.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/SignInService.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"
#include "services/CloudDataMgr.h"
#include "state/PrefsKey.h"
#include "support/LogProbe.h"
#include "ui/UiServices.h"

namespace lm {
namespace {

class MemoryCloud final : public ICloudStore {
 public:
  void Initialize() override { initialized = true; }
  bool SetString(const std::string& key, const std::string& text) override {
    // Fails before touching the map, so an earlier text under the key stays as it was.
    if (failWrites) return false;
    texts[key] = text;
    return true;
  }
  std::optional<std::string> GetString(const std::string& key) const override {
    ++reads;
    const auto it = texts.find(key);
    return it == texts.end() ? std::nullopt : std::optional(it->second);
  }
  // The comma drops the erase count: removing a key that is not there also reports success.
  bool Remove(const std::string& key) override { return texts.erase(key), true; }
  bool IsReachable() const override { return reachable; }

  std::map<std::string, std::string> texts;
  bool initialized = false;
  // Only IsReachable reports this; GetString still finds the texts, so a test can go offline while
  // a cloud copy exists.
  bool reachable = true;
  bool failWrites = false;
  mutable int reads = 0;
};

// A sign-in that answers only when told to. Authenticate just queues the callback, and several
// requests may wait for the same answer.
class QueuedSignIn final : public ISignInService {
 public:
  bool IsAuthenticated() const override { return authenticated; }
  void Authenticate(std::function<void(bool)> done) override { pending.push_back(std::move(done)); }
  std::string UserName() const override { return authenticated ? "ada" : ""; }
  std::string DisplayName() const override { return authenticated ? "Ada Lovelace" : ""; }
  std::string FailureReason() const override { return authenticated ? "" : failure; }
  // The frame loop's delivery.
  void Answer(bool success) {
    // Set before the callbacks run, so that a callback asking for the names or the failure reason
    // already sees the new state.
    authenticated = success;
    // The queue is moved out first: a callback that asks to sign in again then adds to a fresh
    // queue for the next Answer, instead of growing the vector being looped over.
    auto requests = std::move(pending);
    pending.clear();
    for (auto& done : requests) done(success);
  }

  std::vector<std::function<void(bool)>> pending;
  bool authenticated = false;
  std::string failure;
};

const std::string kKey = CloudDataMgr::kCloudKey;

class CloudDataMgrTest : public ::testing::Test {
 protected:
  // The tables and an empty store must be in place before the device account is saved, and Unload
  // drops an account still loaded from an earlier test.
  void SetUp() override {
    test::AddCloudTables(tables);
    Global::SetData(&tables);
    PrefsStore::SetCurrent(PrefsStore::InMemory());
    AccountInfo::Util::Unload();
    AccountInfo::Util::SaveAccount(test::CloudAccount(500, "Mochi", "Robin"));
    DeviceServices::SetCloud(&cloud);
    DeviceServices::SetSignIn(&signIn);
    // Counts the restarts the component asks for, in place of a real one.
    UiServices::Get().restart = [this] { ++restarts; };

    panel = &world.CreateRoot("pnl_cloud_popout");
    // Hidden before the component is added, so that a test's SetActive(true) is the first showing
    // and finds every field wired.
    panel->SetActive(false);
    // The texts are created before the component exists, so each name is paired with a pointer to
    // member, and the loop after AddComponent assigns them.
    for (auto [name, field] : std::initializer_list<std::pair<const char*, Text* CloudDataMgr::*>>{
             {"loginID", &CloudDataMgr::loginID}, {"cloudGold", &CloudDataMgr::cloudGold},
             {"cloudGem", &CloudDataMgr::cloudGem}, {"cloudCat1Name", &CloudDataMgr::cloudCat1Name},
             {"cloudCat1LV", &CloudDataMgr::cloudCat1LV}, {"cloudUserName", &CloudDataMgr::cloudUserName},
             {"curGold", &CloudDataMgr::curGold}, {"curGem", &CloudDataMgr::curGem},
             {"curCat1Name", &CloudDataMgr::curCat1Name}, {"curCat1LV", &CloudDataMgr::curCat1LV},
             {"curUserName", &CloudDataMgr::curUserName}, {"signInFailText", &CloudDataMgr::signInFailText}})
      texts[name] = &panel->CreateChild(name).AddComponent<Text>(), fieldOf[name] = field;
    mgr = &panel->AddComponent<CloudDataMgr>();
    for (const auto& [name, field] : fieldOf) mgr->*field = texts[name];
    mgr->saveRunBtn = &panel->CreateChild("btn_save");
    mgr->loadRunBtn = &panel->CreateChild("btn_load");
    mgr->saveCompletePnl = &panel->CreateChild("pnl_save_complete");
    // Both sub-panels start hidden, so finding one shown later proves that the component showed
    // it.
    mgr->saveCompletePnl->SetActive(false);
    mgr->androPanel = &panel->CreateChild("pnl_andro");
    mgr->androPanel->SetActive(false);
  }
  // The world goes first, while the services and tables its components may use are still
  // installed. After that the globals let go of this fixture's members, including the restart
  // callback that captures it.
  void TearDown() override {
    world.DestroyAll();
    world.FlushDestroyed();
    UiServices::Get() = UiServices{};
    DeviceServices::SetSignIn(nullptr);
    DeviceServices::SetCloud(nullptr);
    AccountInfo::Util::Unload();
    PrefsStore::SetCurrent(PrefsStore::InMemory());
    Global::SetData(nullptr);
  }

  void Frame() { world.UpdateBehaviours(); }
  // Shows the panel, lets the sign-in answer and runs a frame.
  void OpenSignedIn() {
    // Works for a second showing too: if the sign-in already holds, nothing is queued and Answer
    // merely keeps the state.
    panel->SetActive(true);
    Frame();
    signIn.Answer(true);
    Frame();
  }
  std::string TextOf(const char* name) { return texts.at(name)->text(); }
  // Lists the values in the same order as PhoneColumn, so the two columns can be compared
  // directly.
  std::vector<std::string> CloudColumn() {
    return {TextOf("cloudGold"), TextOf("cloudGem"), TextOf("cloudCat1Name"), TextOf("cloudCat1LV"),
            TextOf("cloudUserName")};
  }
  std::vector<std::string> PhoneColumn() {
    return {TextOf("curGold"), TextOf("curGem"), TextOf("curCat1Name"), TextOf("curCat1LV"), TextOf("curUserName")};
  }
  bool Shown(SceneObject* o) { return o->activeSelf(); }

  test::MemoryTables tables;
  MemoryCloud cloud;
  QueuedSignIn signIn;
  World world;
  SceneObject* panel = nullptr;
  CloudDataMgr* mgr = nullptr;
  std::map<std::string, Text*> texts;
  std::map<std::string, Text* CloudDataMgr::*> fieldOf;
  int restarts = 0;
};

TEST_F(CloudDataMgrTest, SignsInOnShowAndSavesTheAccountToTheCloud) {
  panel->SetActive(true);
  // Checked before any frame: the phone's column must be filled by the showing itself.
  EXPECT_EQ(PhoneColumn(), (std::vector<std::string>{"500", "30", "Mochi", "2", "Robin"}));
  ASSERT_EQ(signIn.pending.size(), 1u) << "showing the panel signed out asks to sign in";
  Frame();
  EXPECT_TRUE(cloud.initialized);
  EXPECT_TRUE(Shown(mgr->androPanel));
  EXPECT_FALSE(Shown(mgr->saveRunBtn)) << "no save while signed out";
  EXPECT_FALSE(Shown(mgr->loadRunBtn));
  signIn.Answer(true);
  Frame();
  EXPECT_EQ(TextOf("loginID"), "ada");
  EXPECT_TRUE(Shown(mgr->saveRunBtn)) << "the save button returns once signed in, with no cloud text yet";
  EXPECT_FALSE(Shown(mgr->loadRunBtn)) << "nothing to load";
  // Five empty strings: the cloud column stays blank while there is no copy to show.
  EXPECT_EQ(CloudColumn(), (std::vector<std::string>(5)));

  mgr->SaveToCloud();
  ASSERT_TRUE(cloud.texts.count(kKey));
  EXPECT_NE(cloud.texts[kKey].find("\n"), std::string::npos) << "the cloud copy is indented";
  // Parsing and writing again removes the indentation, so the comparison is about content and not
  // layout.
  EXPECT_EQ(AccountInfo::FromJson(cloud.texts[kKey]).ToJson(), Global::account().ToJson());
  EXPECT_TRUE(Shown(mgr->saveCompletePnl));
  EXPECT_EQ(CloudColumn(), PhoneColumn());
  Frame();
  EXPECT_TRUE(Shown(mgr->loadRunBtn));
  EXPECT_TRUE(Shown(mgr->saveRunBtn));
}

// The cloud account's cat has an empty name, so the device's "Mochi" stands in for it, while the
// player name still comes from the cloud. Balances get a thousands separator: 1000 shows as
// "1,000".
TEST_F(CloudDataMgrTest, TheCloudColumnShowsBalancesAndThePhonesNameForAnUnnamedCat) {
  cloud.texts[kKey] = test::CloudAccount(1000, "", "Grace").ToIndentedJson();
  OpenSignedIn();
  EXPECT_EQ(CloudColumn(), (std::vector<std::string>{"1,000", "30", "Mochi", "2", "Grace"}));
  EXPECT_TRUE(Shown(mgr->loadRunBtn));
  EXPECT_EQ(mgr->cloudAccountJson(), cloud.texts[kKey]);
}

TEST_F(CloudDataMgrTest, OfflineHidesBothButtonsAndHidingForgetsTheCloudText) {
  cloud.texts[kKey] = test::CloudAccount(1000, "", "Grace").ToJson();
  OpenSignedIn();
  cloud.reachable = false;
  Frame();
  EXPECT_FALSE(Shown(mgr->saveRunBtn));
  EXPECT_FALSE(Shown(mgr->loadRunBtn));
  // Back online before hiding, so that the blank column below results from the hiding and not from
  // the outage.
  cloud.reachable = true;
  panel->SetActive(false);
  EXPECT_EQ(mgr->cloudAccountJson(), std::nullopt);
  EXPECT_EQ(CloudColumn(), (std::vector<std::string>(5)));
  cloud.texts[kKey] = test::CloudAccount(7, "Tama", "Grace").ToJson();
  panel->SetActive(true);
  EXPECT_EQ(TextOf("cloudGold"), "7") << "showing again reads the cloud anew";
}

TEST_F(CloudDataMgrTest, ARefusedCloudTextIsNeitherShownNorLoaded) {
  const std::string local = PrefsStore::Current().GetString(PrefsKey::ACCOUNT, "");
  AccountInfo bad = test::CloudAccount(1000, "", "Grace");
  bad.house.catz[0].id = "Cat_404";
  // An empty text, JSON that breaks off, and well-formed JSON naming a cat the tables lack: three
  // different ways to be refused.
  for (const std::string& text : {std::string(), std::string("{\"money\":"), bad.ToJson()}) {
    SCOPED_TRACE(text.substr(0, 20));
    cloud.texts[kKey] = text;
    // Created inside the loop, so the count below covers one text only. OpenSignedIn runs two
    // frames and two more follow, yet a single refusal line is expected.
    test::LogProbe log;
    OpenSignedIn();
    Frame();
    Frame();
    EXPECT_EQ(mgr->cloudAccountJson(), std::nullopt);
    EXPECT_EQ(CloudColumn(), (std::vector<std::string>(5)));
    EXPECT_FALSE(Shown(mgr->loadRunBtn));
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("cloud copy is refused") != std::string::npos; }),
              1)
        << "the reason is logged once while the text is polled every frame";
    // Called directly although the button is hidden: the load itself must refuse, without a
    // restart or a change to the stored account.
    mgr->LoadFromCloud();
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(PrefsStore::Current().GetString(PrefsKey::ACCOUNT, ""), local);
    // Hidden again so that the next round's OpenSignedIn is a real showing with a fresh read.
    panel->SetActive(false);
  }
}

TEST_F(CloudDataMgrTest, LoadingKeepsTheDevicesAccountAsideThenRestarts) {
  const std::string local = PrefsStore::Current().GetString(PrefsKey::ACCOUNT, "");
  cloud.texts[kKey] = test::CloudAccount(1000, "Tama", "Grace").ToIndentedJson();
  OpenSignedIn();
  mgr->LoadFromCloud();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(Global::account().hall.playerName, "Grace");
  EXPECT_EQ(AccountInfo::FromJson(PrefsStore::Current().GetString(PrefsKey::ACCOUNT, "")).money.goldBalance(), 1000);
  // The key ends in the time of the load, so the copy is looked up by prefix. It must match the
  // earlier stored text exactly.
  const std::vector<std::string> kept = PrefsStore::Current().Keys("Account.beforecloud.");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(PrefsStore::Current().GetString(kept[0], ""), local);
  // Only the length is compared, as the time varies: 20 characters of prefix and 20 of timestamp.
  EXPECT_EQ(kept[0].size(), std::string("Account.beforecloud.2026-03-01T09:00:00Z").size()) << kept[0];
}

// The old copy is not removed before the new one is stored, so a failed write loses nothing.
TEST_F(CloudDataMgrTest, AFailedSaveKeepsTheOldCloudCopyAndShowsNoCompletion) {
  const std::string old = test::CloudAccount(1000, "Tama", "Grace").ToJson();
  cloud.texts[kKey] = old;
  OpenSignedIn();
  // Writes fail only from here on, after the panel has opened normally on the old copy.
  cloud.failWrites = true;
  test::LogProbe log;
  mgr->SaveToCloud();
  EXPECT_EQ(cloud.texts[kKey], old);
  EXPECT_FALSE(Shown(mgr->saveCompletePnl));
  EXPECT_TRUE(log.Contains("not saved to the cloud"));
}

TEST_F(CloudDataMgrTest, ASignInFailureShowsNoSaveAndTheButtonClearsTheName) {
  panel->SetActive(true);
  Frame();
  signIn.Answer(false);
  Frame();
  EXPECT_FALSE(Shown(mgr->saveRunBtn));
  mgr->SignIn();
  // No frame follows: the callback itself must fill in the name. Signing in by the button shows
  // the display name, whereas signing in on showing leaves the user name "ada".
  signIn.Answer(true);
  EXPECT_EQ(TextOf("loginID"), "Ada Lovelace") << "the display name replaces the user name";
  signIn.authenticated = false;
  mgr->SignIn();
  signIn.Answer(false);
  EXPECT_EQ(TextOf("loginID"), "");
}

// A cloud folder that cannot be signed in to (/proc, a FIFO, /dev/null): the panel says why where
// the save and load buttons would be, on opening and after the sign-in button.
TEST_F(CloudDataMgrTest, ASignInFailureShowsItsReasonOnThePanel) {
  signIn.failure = "/proc/cloud: cannot create the folder (Permission denied)";
  panel->SetActive(true);
  Frame();
  signIn.Answer(false);
  Frame();
  EXPECT_FALSE(Shown(mgr->saveRunBtn));
  const std::string shown = TextOf("signInFailText");
  EXPECT_NE(shown.find("/proc/cloud: cannot create the folder (Permission denied)"), std::string::npos) << shown;
  EXPECT_GT(shown.size(), signIn.failure.size()) << "with the panel's own words first";
  // Blanked by hand, so that the same message afterwards can only have been written by the second
  // failure.
  texts.at("signInFailText")->SetText("");
  mgr->SignIn();
  signIn.Answer(false);
  EXPECT_EQ(TextOf("signInFailText"), shown);
  EXPECT_EQ(TextOf("loginID"), "");
  mgr->SignIn();
  signIn.Answer(true);
  EXPECT_EQ(TextOf("signInFailText"), "") << "gone once the sign-in succeeds";
}

TEST_F(CloudDataMgrTest, AnAnswerAfterThePanelIsGoneReachesNothing) {
  panel->SetActive(true);
  // Without a waiting request the late answer would reach no callback and the test would prove
  // nothing.
  ASSERT_EQ(signIn.pending.size(), 1u);
  // Destroying and then flushing frees the component, while its callback stays queued in signIn,
  // which belongs to the fixture and outlives the panel.
  world.DestroyAll();
  world.FlushDestroyed();
  signIn.Answer(true);  // must not touch the freed component (ASan)
}

}  // namespace
}  // namespace lm
