// The sandbox store: initialisation on a later frame, its products, the sheet's answers and the
// unfinished transactions kept across store objects.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/SandboxStore.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

namespace lm {
namespace {

// Shares only gem_60 with Registered(): gem_only_in_file is listed here alone and gem_not_in_file
// there alone, so a test can see that a product needs both lists. Title and gem_60 have Korean
// text while notice, buy and cancel have none, which lets one Korean run check both translated
// text and the English fallback.
constexpr const char* kCatalogue = R"({
  "sheet": {"title": {"english": "Test store", "korean": "테스트 상점"}, "notice": {"english": "Free"},
            "buy": {"english": "Buy"}, "cancel": {"english": "Cancel"}},
  "products": [
    {"id": "gem_60", "name": {"english": "60 gems", "korean": "보석 60개"}, "price": {"english": "$0.99", "korean": "₩1,200"}},
    {"id": "gem_only_in_file", "name": {"english": "1 gem"}, "price": {"english": "$9"}}
  ]})";

// Records every callback as a line; answers purchases with `answer`.
struct FakeListener : IStoreListener {
  // Purchase() dereferences the pointer kept here without a check, so a test may call it only
  // after a poll has delivered this callback.
  void OnInitialized(IStoreController& c) override {
    controller = &c;
    calls.push_back("initialized");
  }
  // The reason is recorded as its number; tests build the expected line with the same cast, so
  // they don't depend on the enum's values.
  void OnInitializeFailed(InitializationFailureReason r) override {
    calls.push_back("init failed " + std::to_string(static_cast<int>(r)));
  }
  // The transaction id goes into a list of its own because a test can't know it beforehand; it is
  // captured from one store and compared with what a later store hands over.
  PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& e) override {
    calls.push_back("purchase " + e.purchasedProduct.id);
    transactions.push_back(e.transactionId);
    return answer;
  }
  void OnPurchaseFailed(const StoreProduct& p, PurchaseFailureReason r) override {
    calls.push_back("failed " + p.id + " " + std::to_string(static_cast<int>(r)));
  }
  IStoreController* controller = nullptr;
  std::vector<std::string> calls;
  std::vector<std::string> transactions;
  // Set this before the poll that delivers the purchase. Complete finishes the transaction, while
  // Pending leaves it to be handed over by the next store on the same folder.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
};

std::vector<CatalogueProduct> Registered() { return {{"gem_60", {{"GooglePlay", "gem_60"}}}, {"gem_not_in_file", {}}}; }

class SandboxStoreTest : public ::testing::Test {
 protected:
  // The catalogue is captured by value, so the callback keeps its own copy after this call
  // returns; nullopt plays a missing catalogue. The language is read through the fixture when the
  // store asks. Every store made in one test uses the same transaction file, which is how
  // unfinished purchases pass from one to the next.
  std::unique_ptr<SandboxStore> MakeStore(std::optional<std::string> catalogue = kCatalogue, bool unavailable = false) {
    return std::make_unique<SandboxStore>(SandboxStore::Options{
        [catalogue] { return catalogue; }, [this] { return language; }, dir.path() / SandboxStore::kTransactionFile,
        unavailable});
  }
  // Initialises and delivers; the listener holds the controller afterwards.
  std::unique_ptr<SandboxStore> Ready(FakeListener& l) {
    auto store = MakeStore();
    store->Initialize(l, Registered());
    // One poll delivers the initialisation and also any purchases left unfinished by an earlier
    // store; the tests that reopen the store count on both having arrived here.
    store->Poll();
    return store;
  }
  // Only requests the purchase. A result needs Buy() or Cancel() on the store and then a Poll().
  // The id must be in both product lists, as WithId() gives null for others and the result is
  // dereferenced.
  void Purchase(FakeListener& l, const char* id = "gem_60") {
    l.controller->InitiatePurchase(*l.controller->WithId(id));
  }

  // GoogleTest builds a new fixture for each test, so the transaction file outlives a store but
  // never reaches another test.
  test::TempDir dir;
  test::LogProbe log;
  std::string language = "english";
};

TEST_F(SandboxStoreTest, InitialisesOnALaterPollWithTheProductsBothListsName) {
  FakeListener l;
  language = "korean";
  auto store = MakeStore();
  store->Initialize(l, Registered());
  EXPECT_TRUE(l.calls.empty());  // never inside the game's call
  store->Poll();
  // An assertion that stops the test, because the controller used below is still null if
  // initialisation didn't succeed.
  ASSERT_EQ(l.calls, std::vector<std::string>{"initialized"});
  const StoreProduct* gem = l.controller->WithId("gem_60");
  ASSERT_NE(gem, nullptr);
  EXPECT_TRUE(gem->availableToPurchase);
  EXPECT_EQ(gem->localizedPriceString, "₩1,200");
  EXPECT_EQ(l.controller->WithId("gem_not_in_file"), nullptr);
  EXPECT_EQ(l.controller->WithId("gem_only_in_file"), nullptr);
  EXPECT_TRUE(log.Contains("lists no product gem_not_in_file"));
}

TEST_F(SandboxStoreTest, FailsToInitialiseWhenUnavailableOrTheCatalogueIsMissingOrDamaged) {
  const std::string unavailable = std::to_string(static_cast<int>(InitializationFailureReason::PurchasingUnavailable));
  const std::string noProducts = std::to_string(static_cast<int>(InitializationFailureReason::NoProductsAvailable));
  struct Case {
    std::optional<std::string> catalogue;
    bool unavailable;
    std::string reason;
    // Text the log must contain for this case; it also labels the case in a failure message.
    std::string log;
  };
  // The first case has a good catalogue, so only the unavailable flag can make it fail. The last
  // one is well formed but lists no products, so nothing matches the registered ids.
  const Case cases[] = {
      {kCatalogue, true, unavailable, "--store-unavailable"},
      {std::nullopt, false, noProducts, "is missing"},
      {"{\"sheet\": ", false, noProducts, "is damaged: not JSON"},
      {"[]", false, noProducts, "is damaged: not a JSON object"},
      {R"({"sheet": {"title": {"english": "t"}, "notice": {"english": "n"}, "buy": {"english": "b"},
           "cancel": {"english": "c"}}, "products": [{"id": "gem_60", "name": {"english": "x"}}]})",
       false, noProducts, "\"price\" is missing"},
      {R"({"sheet": {"title": {"korean": "t"}}, "products": []})", false, noProducts, "has no English text"},
      {R"({"sheet": {"title": {"english": "t"}, "notice": {"english": "n"}, "buy": {"english": "b"},
           "cancel": {"english": "c"}}, "products": []})",
       false, noProducts, "no registered product"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    // Without this, a message logged by an earlier case could satisfy the check for a later one.
    log.lines.clear();
    FakeListener l;
    auto store = MakeStore(c.catalogue, c.unavailable);
    store->Initialize(l, Registered());
    store->Poll();
    EXPECT_EQ(l.calls, std::vector<std::string>{"init failed " + c.reason});
    EXPECT_TRUE(log.Contains(c.log));
  }
}

TEST_F(SandboxStoreTest, TheSheetAnswersBuyOrCancelAndRefusesASecondPurchase) {
  FakeListener l;
  language = "korean";
  auto store = Ready(l);
  EXPECT_FALSE(store->sheet());
  Purchase(l);
  ASSERT_TRUE(store->sheet());
  EXPECT_EQ(store->sheet()->name, "보석 60개");
  EXPECT_EQ(store->sheet()->price, "₩1,200");
  EXPECT_EQ(store->sheet()->title, "테스트 상점");
  EXPECT_EQ(store->sheet()->buy, "Buy");  // a language the file lacks reads as English

  Purchase(l);  // while the sheet is open
  store->Poll();
  const std::string pending = std::to_string(static_cast<int>(PurchaseFailureReason::ExistingPurchasePending));
  EXPECT_EQ(l.calls.back(), "failed gem_60 " + pending);

  store->Buy();
  EXPECT_FALSE(store->sheet());
  EXPECT_EQ(l.calls.back(), "failed gem_60 " + pending);  // not before the next poll
  store->Poll();
  EXPECT_EQ(l.calls.back(), "purchase gem_60");

  Purchase(l);
  store->Cancel();
  store->Poll();
  EXPECT_EQ(l.calls.back(), "failed gem_60 " + std::to_string(static_cast<int>(PurchaseFailureReason::UserCancelled)));

  // Built by hand because WithId() returns null for this id. It claims to be available, yet the
  // store must refuse it without opening the sheet.
  StoreProduct stranger{"gem_not_in_file", true, "$1"};
  l.controller->InitiatePurchase(stranger);
  EXPECT_FALSE(store->sheet());
  store->Poll();
  EXPECT_EQ(l.calls.back(),
            "failed gem_not_in_file " + std::to_string(static_cast<int>(PurchaseFailureReason::ProductUnavailable)));
}

TEST_F(SandboxStoreTest, APendingPurchaseIsHandedOverAgainAfterTheNextInitialisationUntilComplete) {
  std::string first;
  {
    FakeListener l;
    l.answer = PurchaseProcessingResult::Pending;
    auto store = Ready(l);
    Purchase(l);
    store->Buy();
    store->Poll();
    ASSERT_EQ(l.transactions.size(), 1u);
    first = l.transactions[0];
  }
  // The first run's listener answers Complete by default, which finishes the transaction, so the
  // second run must receive nothing but the initialisation.
  for (int run = 0; run < 2; ++run) {  // a new store on the same data folder, twice
    FakeListener l;
    auto store = Ready(l);
    if (run == 0) {
      EXPECT_EQ(l.calls, (std::vector<std::string>{"initialized", "purchase gem_60"}));
      EXPECT_EQ(l.transactions, std::vector<std::string>{first});
    } else {
      EXPECT_EQ(l.calls, std::vector<std::string>{"initialized"});  // completed in the run before
    }
  }
}

// A transaction answered Pending and confirmed later (granted once the wallet had room) is
// finished for good; another one still pending is handed over again.
TEST_F(SandboxStoreTest, APendingPurchaseConfirmedLaterIsNotHandedOverAgain) {
  std::vector<std::string> bought;
  {
    FakeListener l;
    l.answer = PurchaseProcessingResult::Pending;
    auto store = Ready(l);
    // Buys the same product twice. The first purchase, though still pending, doesn't block the
    // second, since its sheet has already closed; each gets its own transaction.
    for (int i = 0; i < 2; ++i) {
      Purchase(l);
      store->Buy();
      store->Poll();
    }
    bought = l.transactions;
    ASSERT_EQ(bought.size(), 2u);
    l.controller->ConfirmPendingPurchase(bought[0]);
    // An unknown id must change nothing: the second purchase still comes back below.
    l.controller->ConfirmPendingPurchase("no-such-transaction");
  }
  FakeListener l;
  auto store = Ready(l);
  EXPECT_EQ(l.transactions, std::vector<std::string>{bought[1]});
}

TEST_F(SandboxStoreTest, AnUnansweredBuyIsKeptWhenTheListenerGoesAway) {
  {
    FakeListener l;
    auto store = Ready(l);
    Purchase(l);
    store->Buy();
    // Detaching between Buy() and the poll means the listener never hears of the purchase, so the
    // next store has to hand it over.
    store->Detach(l);  // the account goes away before the next frame
    store->Poll();
    EXPECT_EQ(l.calls, std::vector<std::string>{"initialized"});
  }
  FakeListener next;
  auto store = Ready(next);
  EXPECT_EQ(next.calls, (std::vector<std::string>{"initialized", "purchase gem_60"}));
}

TEST_F(SandboxStoreTest, OnlyTheLatestListenerHearsAndAnOldDetachLeavesItAttached) {
  FakeListener a, b;
  auto store = MakeStore();
  store->Initialize(a, Registered());
  store->Initialize(b, Registered());
  store->Detach(a);  // the old account's manager goes after the new one started
  store->Poll();
  EXPECT_TRUE(a.calls.empty());
  EXPECT_EQ(b.calls, std::vector<std::string>{"initialized"});

  // The cancellation is still waiting for a poll when the listener detaches, so it is dropped and
  // no failure line appears.
  Purchase(b);
  store->Cancel();
  store->Detach(b);
  store->Poll();
  EXPECT_EQ(b.calls, std::vector<std::string>{"initialized"});
}

TEST_F(SandboxStoreTest, AnInitialisationStartedInsideACallbackReportsOnTheNextPoll) {
  struct Reinit : FakeListener {
    void OnInitializeFailed(InitializationFailureReason r) override {
      FakeListener::OnInitializeFailed(r);
      // The count limits this to one restart; without it every failure would start another
      // initialisation. The pointer is set only after the store exists.
      if (store && calls.size() == 1) store->Initialize(*this, Registered());
    }
    SandboxStore* store = nullptr;
  } l;
  auto store = MakeStore(std::nullopt);
  l.store = store.get();
  store->Initialize(l, Registered());
  store->Poll();
  // Still one call: the restarted initialisation must not report within the poll that started it.
  EXPECT_EQ(l.calls.size(), 1u);
  store->Poll();
  EXPECT_EQ(l.calls.size(), 2u);
}

TEST_F(SandboxStoreTest, ADamagedTransactionFileIsKeptAsideAndLogged) {
  // Valid JSON, but the id is a number. The store must still initialise, hand over no purchase and
  // leave the file under a name ending in .damaged.
  dir.Write(SandboxStore::kTransactionFile, "{\"unfinished\": [{\"id\": 3}]}");
  FakeListener l;
  auto store = Ready(l);
  EXPECT_EQ(l.calls, std::vector<std::string>{"initialized"});
  EXPECT_TRUE(log.Contains("is damaged"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / (std::string(SandboxStore::kTransactionFile) + ".damaged")));
}

}  // namespace
}  // namespace lm
