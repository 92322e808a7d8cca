// Gem packs through the purchasing service and the newsboys' rewarded videos: the catalogue, the
// grants of repeatable and one-time packs, refusals and cancellations, the cloud copy, every
// outcome of a video, and results that reach a replaced game.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/CloudStore.h"
#include "engine/platform/NetworkReachability.h"
#include "rules/support_wallet_World.h"
#include "support/FakeStore.h"

namespace lm::test {
namespace {

// Runs pack purchases and rewarded videos against fakes that tests control by hand. A purchase
// goes from BuyProductID to the store, comes back through Deliver to the model, and ends in a
// grant, a save, a cloud copy and two room calls; a video starts in ShowAds and ends when End
// fires the stored callback. The ads and cloud fakes register themselves with DeviceServices while
// they live. Results reach the game through the current Global model, so tests that swap the model
// or a service put the fixture's own back. Posted hands over the queued screen calls and empties
// the queue.
class FakeAds final : public IAdsService {
 public:
  // DeviceServices keeps a plain pointer to this object, so the destructor has to clear it before
  // the memory goes away. One fake at a time can be registered.
  FakeAds() { DeviceServices::SetAds(this); }
  ~FakeAds() override { DeviceServices::SetAds(nullptr); }
  bool IsSupported() const override { return supported; }
  void Initialize(const std::string& id, bool test) override { initialized.emplace_back(id, test); }
  bool IsReady() const override { return ready; }
  void Show(const std::string& placement, std::function<void(ShowResult)> done) override {
    shown.push_back(placement);
    // The callback is kept and not run, which leaves a gap between start and end where a test can
    // change the visit or replace the model.
    onResult = std::move(done);
  }
  // Ends the video now playing.
  void End(ShowResult result) { std::exchange(onResult, nullptr)(result); }

  bool supported = true;
  bool ready = true;
  std::vector<std::pair<std::string, bool>> initialized;
  std::vector<std::string> shown;
  std::function<void(ShowResult)> onResult;
};

// Keeps the cloud copy in a map that tests read and clear directly. A missing key gives nullopt,
// which differs from a stored empty text. Like the ads fake, it is registered from construction to
// destruction.
class FakeCloud final : public ICloudStore {
 public:
  FakeCloud() { DeviceServices::SetCloud(this); }
  ~FakeCloud() override { DeviceServices::SetCloud(nullptr); }
  void Initialize() override {}
  bool SetString(const std::string& key, const std::string& text) override {
    values[key] = text;
    return true;
  }
  std::optional<std::string> GetString(const std::string& key) const override {
    const auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  // Erase returns how many entries went, so removing an unknown key reports false.
  bool Remove(const std::string& key) override { return values.erase(key) > 0; }
  bool IsReachable() const override { return true; }
  std::map<std::string, std::string> values;
};

// Forces the network state for the test's life.
struct Offline {
  // The forced state is global to the process, so the destructor lifts it even when a test leaves
  // early on a failed assertion.
  explicit Offline(bool on) { NetworkReachability::SetForcedOffline(on); }
  ~Offline() { NetworkReachability::SetForcedOffline(false); }
};

// Fixture with two repeatable-only packs, one one-time pack and one id placed in both lists on
// purpose. The fakes are members, so they are built before the constructor body runs and are
// already registered when Bind is called.
class PurchaseTest : public WalletWorld {
 protected:
  PurchaseTest() {
    // The fields are id, gems and bonus. Gem_100 carries a bonus of 20, yet a delivery adds 100,
    // not 120. The id "both" is worth 30 here and 500 in the one-time list, so the amount granted
    // shows which list was used.
    tables.common.cashLoopPurchasez = {{"gem_60", 60, 0}, {"gem_100", 100, 20}, {"both", 30, 0}};
    tables.common.cashOncePurchasez = {{"starter", 150, 75}, {"both", 500, 0}};
    Bind();
  }
  std::vector<std::string> BoughtOnce() { return account().shop.buyOnceProductz; }

  FakeStore store;
  FakeAds ads;
  FakeCloud cloud;
  LogProbe log;
};

TEST_F(PurchaseTest, InitRegistersThePacksAndStartsAdsBeforeTheStore) {
  // Init registers the packs with the store, repeatable list first and then the one-time list,
  // which is why "both" turns up twice in the ids.
  model.Init();
  ASSERT_EQ(ads.initialized.size(), 1U);
  EXPECT_EQ(ads.initialized[0], std::make_pair(std::string(), true)) << "the default game id, in test mode";
  ASSERT_EQ(store.listener, &model);
  std::vector<std::string> ids;
  for (const CatalogueProduct& p : store.catalogue) {
    ids.push_back(p.id);
    EXPECT_EQ(p.storeIds, (std::map<std::string, std::string>{{"GooglePlay", p.id}}));
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"gem_60", "gem_100", "both", "starter", "both"}));

  // Registering is not enough: until the store reports ready the model counts as uninitialised and
  // GetPurchase gives null even for a pack it has listed.
  EXPECT_FALSE(model.IsInitialized());
  EXPECT_EQ(model.GetPurchase("gem_60"), nullptr);
  store.Offer("gem_60", "$0.99");
  store.Ready();
  EXPECT_TRUE(model.IsInitialized());
  ASSERT_NE(model.GetPurchase("gem_60"), nullptr);
  EXPECT_EQ(model.GetPurchase("gem_60")->localizedPriceString, "$0.99");
  EXPECT_EQ(model.GetPurchase("nope"), nullptr);

  // A separate manager with its own game id, used for InitAds alone. It is not made current, so
  // the fixture's model stays in charge.
  ModelMgr withId("1234567");
  ads.supported = false;
  withId.InitAds();
  EXPECT_EQ(ads.initialized.size(), 1U) << "an unsupported platform is left alone";
  ads.supported = true;
  withId.InitAds();
  EXPECT_EQ(ads.initialized.back(), std::make_pair(std::string("1234567"), true));
}

TEST_F(PurchaseTest, DeliveriesGrantThePackOnceWhereItIsOneTime) {
  struct Case {
    const char* name;
    std::vector<const char*> ids;
    std::vector<PurchaseProcessingResult> results;
    int gems;
    std::vector<std::string> boughtOnce;
    // Screen calls expected over all deliveries of the case, in order. A refused delivery adds
    // none.
    Calls posted;
  };
  using R = PurchaseProcessingResult;
  const Case cases[] = {
      {"repeatable, twice", {"gem_60", "gem_60"}, {R::Complete, R::Complete}, 120, {},
       {"room.Purchase 60", "room.RefreshAll", "room.Purchase 60", "room.RefreshAll"}},
      {"bonus is shown, not granted", {"gem_100"}, {R::Complete}, 100, {}, {"room.Purchase 100", "room.RefreshAll"}},
      {"one-time, delivered twice", {"starter", "starter"}, {R::Complete, R::Pending}, 150, {"starter"},
       {"room.Purchase 150", "room.RefreshAll"}},
      {"in both lists: repeatable", {"both", "both"}, {R::Complete, R::Complete}, 60, {},
       {"room.Purchase 30", "room.RefreshAll", "room.Purchase 30", "room.RefreshAll"}},
      {"unknown id", {"gem_9999"}, {R::Pending}, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh account per case: without it the "starter" bought in one case would still be listed
    // as bought in the next.
    Bind();
    cloud.values.clear();
    const int before = GemBalance();
    std::vector<R> results;
    Calls posted;
    for (const char* id : c.ids) {
      // Deliver makes a new transaction each time. The second "starter" is therefore a new
      // purchase of a pack already owned and stays Pending, while a repeated transaction would be
      // answered Complete.
      results.push_back(store.Deliver(id, &model));
      // Collected after each delivery, so the calls keep their order across the whole case.
      for (std::string& line : Posted()) posted.push_back(std::move(line));
    }
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(GemBalance() - before, c.gems);
    EXPECT_EQ(BoughtOnce(), c.boughtOnce);
    EXPECT_EQ(posted, c.posted);
    EXPECT_TRUE(IsSaved());
    if (c.gems > 0) {
      ASSERT_EQ(cloud.values.count("Lindenmoor_userdata"), 1U) << "copied to the cloud";
      // The cloud gets the indented text of the whole account. It equals the account as it is now
      // because the copy is taken after the grant, and a refused second delivery changes nothing.
      EXPECT_EQ(cloud.values["Lindenmoor_userdata"], account().ToIndentedJson());
      EXPECT_TRUE(log.Contains("AutoSaveforPurchasing: " + std::to_string(account().ToIndentedJson().size())));
    } else {
      // No grant, no copy: an unknown id must not write to the cloud.
      EXPECT_TRUE(cloud.values.empty());
    }
  }
}

// A store hands a delivery over again when its answer did not reach it (the game was killed after
// the save): the account knows the transaction and it is answered as finished with no grant.
TEST_F(PurchaseTest, ADeliveryHandedOverAgainIsFinishedWithoutASecondGrant) {
  using R = PurchaseProcessingResult;
  // Covers a repeatable and a one-time pack, because the transaction record has to be looked at
  // before the one-time rule: a known "starter" transaction gives Complete, not Pending.
  for (const char* id : {"gem_60", "starter"}) {
    SCOPED_TRACE(id);
    Bind();
    const int before = GemBalance();
    EXPECT_EQ(store.DeliverAgain(id, std::string("tx-") + id, &model), R::Complete);
    Posted();
    // Reads the stored text directly. Gems saved without the record would be granted twice after a
    // restart; the record without the gems would lose the purchase.
    const AccountInfo saved = AccountInfo::FromJson(PrefsStore::Current().GetString(PrefsKey::ACCOUNT));
    EXPECT_EQ(saved.money.gem() - account().money.gem(), 0) << "the gems and the record are one save";
    EXPECT_EQ(saved.shop.grantedTransactionz, std::vector<std::string>{std::string("tx-") + id});
    EXPECT_EQ(store.DeliverAgain(id, std::string("tx-") + id, &model), R::Complete);
    // One pack's worth after two deliveries: 60 for gem_60 and 150 for starter.
    EXPECT_EQ(GemBalance() - before, id == std::string("gem_60") ? 60 : 150);
    EXPECT_EQ(Posted(), Calls{});
    EXPECT_TRUE(log.Contains("was granted already"));
  }
  // The record keeps the latest deliveries only.
  Bind();
  // Five more than the limit, so the five oldest records have to drop out while the newest stays
  // last.
  for (std::size_t i = 0; i < ShopInfo::kGrantedKept + 5; ++i) store.Deliver("gem_60", &model);
  const std::vector<std::string>& kept = account().shop.grantedTransactionz;
  ASSERT_EQ(kept.size(), ShopInfo::kGrantedKept);
  EXPECT_EQ(kept.back(), "t-gem_60-" + std::to_string(ShopInfo::kGrantedKept + 5));
}

// At the wallet's cap a pack that would not fit is refused before the store charges; a delivery
// that arrives anyway waits (Pending) until it fits, in the same run, and the player is told either way.
TEST_F(PurchaseTest, APackThatWouldNotFitIsRefusedBeforeChargingAndADeliveryWaitsUntilItFits) {
  using R = PurchaseProcessingResult;
  store.Offer("gem_100", "$1.99");
  model.InitPurchasing();
  // Both the offer and the ready signal are needed. Otherwise the purchase below would be refused
  // for another reason and the wallet check would not be reached.
  store.Ready();
  const int cap = tables.common.maxMoney.gem;
  // One gem too many: cap - 99 + 100 = cap + 1. The pack is refused whole and not cut down to the
  // 99 that would fit.
  account().money.setGem(cap - 99);
  model.BuyProductID("gem_100");
  // The refusal comes before the store is asked, so no charge can begin.
  EXPECT_TRUE(store.started.empty());
  EXPECT_EQ(Posted(), (Calls{"lobby.SystemMsg RESERVE/PURCHASE_WALLET_FULL", "room.SystemMsg RESERVE/PURCHASE_WALLET_FULL"}));
  EXPECT_EQ(store.Deliver("gem_100", &model), R::Pending);
  EXPECT_EQ(account().money.gem(), cap - 99);
  // Told on whichever screen is shown: a delivery handed over again at the start reaches the lobby.
  EXPECT_EQ(Posted(), (Calls{"lobby.SystemMsg RESERVE/PURCHASE_WAITING_WALLET_FULL",
                             "room.SystemMsg RESERVE/PURCHASE_WAITING_WALLET_FULL"}));
  // The transaction is not recorded while it waits. A record would make a later delivery look
  // granted and the player would never get the gems.
  EXPECT_TRUE(account().shop.grantedTransactionz.empty());
  model.Update();
  EXPECT_TRUE(store.confirmed.empty()) << "still no room";
  account().money.setGem(cap - 100);  // gems spent: exactly room for it
  view.shown = ProbeView::Shown::Lobby;
  // Update retries waiting deliveries, but it needs the room on screen as well as space in the
  // wallet. In the lobby the balance stays as it was.
  model.Update();
  EXPECT_EQ(account().money.gem(), cap - 100) << "the gems-added dialog is the room's: the grant waits for one";
  view.shown = ProbeView::Shown::Room;
  model.Update();
  EXPECT_EQ(account().money.gem(), cap) << "granted in the same run once it fits";
  // The first answer was Pending, so the store has to be told separately once the grant is made.
  // It is named by transaction id, not by pack.
  EXPECT_EQ(store.confirmed, std::vector<std::string>{"t-gem_100-1"});
  EXPECT_EQ(Posted(), (Calls{"room.Purchase 100", "room.RefreshAll"})) << "the player is told once";
  const AccountInfo saved = AccountInfo::FromJson(PrefsStore::Current().GetString(PrefsKey::ACCOUNT));
  EXPECT_EQ(saved.shop.grantedTransactionz, std::vector<std::string>{"t-gem_100-1"}) << "saved before the store finishes it";
  EXPECT_EQ(store.DeliverAgain("gem_100", "t-gem_100-1", &model), R::Complete) << "handed over again: no second grant";
  // Another frame with nothing waiting: the delivery has left the waiting list and is not paid
  // again.
  model.Update();
  EXPECT_EQ(account().money.gem(), cap);
  EXPECT_EQ(Posted(), Calls{});
  account().money.setGem(cap - 100);
  model.BuyProductID("gem_100");
  EXPECT_EQ(store.started, std::vector<std::string>{"gem_100"});
  // With space in the wallet and the room shown, a new transaction is granted straight away and
  // skips the waiting list.
  EXPECT_EQ(store.Deliver("gem_100", &model), R::Complete);
  EXPECT_EQ(account().money.gem(), cap);
}

// An account saved before the granted list existed reads with an empty one.
TEST_F(PurchaseTest, AnAccountWithoutTheGrantedListReads) {
  std::string text = account().ToJson();
  // The search needs the key written with an empty list and a comma in front, so it holds for an
  // account without deliveries. The assertion stops the test before erase, which would throw if
  // given npos.
  const std::size_t at = text.find(",\"grantedTransactionz\":[]");
  ASSERT_NE(at, std::string::npos) << text;
  text.erase(at, std::string(",\"grantedTransactionz\":[]").size());
  EXPECT_TRUE(AccountInfo::FromJson(text).shop.grantedTransactionz.empty());
}

TEST_F(PurchaseTest, ThePackGrantCountsAsGainedGems) {
  tables.achieves.push_back(MemoryTables::MakeAchieve(1, AchieveTargetType::G_GainGem, 1000));
  // Bind comes after the new row, so that the account has an entry to match achievement 1.
  Bind();
  store.Deliver("gem_100", &model);
  // 100 and not 120: the bonus is left out of the progress too. The target of 1000 is far enough
  // away that the achievement is not reached.
  EXPECT_EQ(Achieve(1).ammount(), 100);
}

TEST_F(PurchaseTest, BuyingStartsThePurchaseOnlyForAnOfferedPack) {
  struct Case {
    const char* name;
    bool ready;
    const char* id;
    bool started;
  } cases[] = {
      {"offered", true, "gem_60", true},
      {"not available", true, "gem_100", false},
      {"unknown to the store", true, "gem_9999", false},
      {"store not initialised", false, "gem_60", false},
  };
  store.Offer("gem_60", "$0.99");
  // The last argument marks the pack as listed but not available, which has to be refused just
  // like an unknown id.
  store.Offer("gem_100", "$1.99", false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Readiness sticks to a manager once the store has reported it, so the case without an
    // initialised store needs a manager that has not heard from it.
    ModelMgr fresh;
    Global::SetModel(&fresh);
    fresh.InitPurchasing();
    if (c.ready) store.Ready();
    store.started.clear();
    fresh.BuyProductID(c.id);
    EXPECT_EQ(store.started, c.started ? std::vector<std::string>{c.id} : std::vector<std::string>{});
    // Starting a purchase is silent. The player hears something at once just when it cannot start.
    EXPECT_EQ(Posted(), c.started ? Calls{} : Calls{"room.SystemMsg RESERVE/PURCHASE_FAIL"});
    // Fresh ends with this iteration, so the global pointer must move off it first.
    Global::SetModel(&model);
  }
}

TEST_F(PurchaseTest, WithoutAStoreNothingIsOfferedAndBuyingFails) {
  // Taken away before InitPurchasing, so the model finds no service to register with and the
  // fake's listener stays null.
  DeviceServices::SetPurchasing(nullptr);
  model.InitPurchasing();
  EXPECT_EQ(store.listener, nullptr);
  EXPECT_FALSE(model.IsInitialized());
  EXPECT_EQ(model.GetPurchase("gem_60"), nullptr);
  model.BuyProductID("gem_60");
  EXPECT_EQ(Posted(), Calls{"room.SystemMsg RESERVE/PURCHASE_FAIL"});
  DeviceServices::SetPurchasing(&store);
}

TEST_F(PurchaseTest, AFailedPurchaseIsACancelWhateverTheReason) {
  const StoreProduct product{"gem_60", true, "$0.99"};
  // Declined, duplicate and unknown reasons give the same message as a cancel by the player; the
  // reason makes no difference to what is shown.
  for (PurchaseFailureReason reason : {PurchaseFailureReason::UserCancelled, PurchaseFailureReason::PaymentDeclined,
                                       PurchaseFailureReason::DuplicateTransaction, PurchaseFailureReason::Unknown}) {
    model.OnPurchaseFailed(product, reason);
    EXPECT_EQ(Posted(), Calls{"room.SystemMsg RESERVE/PURCHASE_CANCEL"});
  }
  // A failed initialisation is silent. The player finds out on trying to buy.
  model.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
  EXPECT_FALSE(model.IsInitialized());
  EXPECT_EQ(Posted(), Calls{});
}

TEST_F(PurchaseTest, ARestartedGameIsTheOnlyOneThatResultsReach) {
  // The model manager of the run before a restart is kept alive but is no longer current.
  ModelMgr retired;
  const int before = GemBalance();
  EXPECT_EQ(store.Deliver("gem_60", &retired), PurchaseProcessingResult::Pending) << "kept for the next start";
  // A late failure is dropped without a message, since the running game did not start that
  // purchase.
  retired.OnPurchaseFailed(StoreProduct{"gem_60", true, ""}, PurchaseFailureReason::UserCancelled);
  EXPECT_EQ(GemBalance(), before);
  EXPECT_EQ(Posted(), Calls{});
  EXPECT_TRUE(cloud.values.empty());

  account().lobby.newsboyLastType = NpcType::GoldBoy;
  retired.ShowAds();
  // The callback looks up the current game when the video ends, not when it starts. With none set,
  // the payout is dropped and the newsboy stays.
  Global::SetModel(nullptr);
  ads.End(ShowResult::Finished);
  EXPECT_EQ(account().lobby.newsboyLastType, NpcType::GoldBoy) << "no game to pay while restarting";
  EXPECT_TRUE(log.Contains("while the game restarted"));
  Global::SetModel(&model);

  // Started by the retired manager but ended with a current one in place, so the payout goes to
  // the running game's account.
  retired.ShowAds();
  ads.End(ShowResult::Finished);
  EXPECT_EQ(account().lobby.newsboyLastType, NpcType::None) << "paid by the current game";
  EXPECT_TRUE(IsSaved());
}

TEST_F(PurchaseTest, WithoutACloudStoreTheCopyIsOnlyLogged) {
  DeviceServices::SetCloud(nullptr);
  // The cloud copy is an extra: the grant stays Complete without it, so the store does not hand
  // the delivery over again.
  EXPECT_EQ(store.Deliver("gem_60", &model), PurchaseProcessingResult::Complete);
  EXPECT_TRUE(log.Contains("no cloud store"));
  DeviceServices::SetCloud(&cloud);
}

TEST_F(PurchaseTest, AFinishedVideoPaysTheNewsboyWhoWasVisitingAndIsSaved) {
  struct Case {
    NpcType boy;
    int gem, gold, heart;
  } cases[] = {{NpcType::GemBoy, 3, 0, 0}, {NpcType::GoldBoy, 0, 200, 0}, {NpcType::HeartBoy, 0, 0, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.boy));
    Bind();
    account().lobby.newsboyLastType = c.boy;
    const int gem = GemBalance(), gold = GoldBalance(), heart = account().money.heart();
    model.ShowAds();
    ASSERT_EQ(ads.shown, std::vector<std::string>{"rewardedVideo"});
    ads.shown.clear();
    // The newsboy is remembered when the video starts. For GoldBoy the payout must still be 200
    // gold although the account now names GemBoy. The visit is ended all the same.
    account().lobby.newsboyLastType = NpcType::GemBoy;  // the visit changed while the video played
    ads.End(ShowResult::Finished);
    EXPECT_EQ(GemBalance() - gem, c.gem);
    EXPECT_EQ(GoldBalance() - gold, c.gold);
    EXPECT_EQ(account().money.heart() - heart, c.heart);
    EXPECT_EQ(account().lobby.newsboyLastType, NpcType::None);
    EXPECT_TRUE(IsSaved()) << "closing the game right after the video keeps the payout";
    const std::string reward = std::to_string(c.gem) + "/" + std::to_string(c.gold) + "/" + std::to_string(c.heart);
    const Calls posted = Posted();
    ASSERT_FALSE(posted.empty());
    // Rfind with position 0 tests for a prefix, so text after the three amounts is not compared.
    // For GoldBoy the call starts with "lobby.Reward 0/200/0".
    EXPECT_EQ(posted.front().rfind("lobby.Reward " + reward, 0), 0U) << posted.front();
  }
}

TEST_F(PurchaseTest, AVideoNotWatchedToTheEndKeepsTheNewsboy) {
  // A skipped video and a failed one are treated alike: no payout, one message, and the newsboy
  // stays so that the player can try again.
  for (ShowResult result : {ShowResult::Skipped, ShowResult::Failed}) {
    account().lobby.newsboyLastType = NpcType::GoldBoy;
    const int gold = GoldBalance();
    model.ShowAds();
    ads.End(result);
    EXPECT_EQ(GoldBalance(), gold);
    EXPECT_EQ(account().lobby.newsboyLastType, NpcType::GoldBoy);
    EXPECT_EQ(Posted(), Calls{"lobby.SystemMsg RESERVE/ADS_REWARD_FAIL"});
  }
}

TEST_F(PurchaseTest, NoAdReadyTellsWhetherTheNetworkIsMissing) {
  struct Case {
    const char* name;
    bool service, online;
    const char* message;
  } cases[] = {
      {"online", true, true, "lobby.SystemMsg RESERVE/ADS_NOT_READY"},
      {"offline", true, false, "lobby.SystemMsg RESERVE/ADS_NETWORK_FAIL"},
      {"no ads service, online", false, true, "lobby.SystemMsg RESERVE/ADS_NOT_READY"},
  };
  ads.ready = false;
  account().lobby.newsboyLastType = NpcType::HeartBoy;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeviceServices::SetAds(c.service ? &ads : nullptr);
    // Stands in for the real network check. It reads the current case by reference, so it is set
    // anew for each one.
    model.isReachable = [&] { return c.online; };
    model.ShowAds();
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(Posted(), Calls{c.message});
  }
  DeviceServices::SetAds(&ads);

  // Here isReachable is left as built, so the answer comes through NetworkReachability, which the
  // Offline guard forces.
  ModelMgr device;  // the machine's own reachability, with --offline
  Global::SetModel(&device);
  Offline offline(true);
  device.ShowAds();
  EXPECT_EQ(Posted(), Calls{"lobby.SystemMsg RESERVE/ADS_NETWORK_FAIL"});
  EXPECT_EQ(account().lobby.newsboyLastType, NpcType::HeartBoy);
  Global::SetModel(&model);
}

TEST_F(PurchaseTest, WithoutANewsboyTheButtonDoesNothing) {
  account().lobby.newsboyLastType = NpcType::None;
  // The visit is checked before the ad. With nobody visiting, even a missing ad gives no message.
  model.ShowAds();
  ads.ready = false;
  model.ShowAds();
  EXPECT_TRUE(ads.shown.empty());
  EXPECT_EQ(Posted(), Calls{});
}

}  // namespace
}  // namespace lm::test
