#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/SandboxCatalogue.h"
#include "engine/platform/StoreService.h"

namespace lm {

// A local store that charges nothing. Its products are the registered catalogue's products that
// its catalogue file lists, with the file's local prices. A purchase opens the store's own
// confirmation sheet (drawn by the engine from sheet()); Buy hands the listener a transaction,
// Cancel reports UserCancelled. A transaction stays unfinished in a small file of the data
// folder from Buy until the listener answers Complete, and unfinished ones are handed over again
// right after every successful initialisation, as a real store does.
//
// Every result is queued and handed over by Poll, never inside a call of the game, and never in
// the Poll call during which it was queued (so the result of Initialize comes on a later frame).
class SandboxStore final : public IPurchasingService, private IStoreController {
 public:
  struct Options {
    // The catalogue file's text; nothing when it is missing.
    std::function<std::optional<std::string>()> readCatalogue;
    // The language of the prices and the sheet (a locale column name, e.g. "english").
    std::function<std::string()> language;
    std::filesystem::path transactionFile;  // the unfinished transactions
    bool unavailable = false;               // the store never starts (--store-unavailable)
  };
  // The purchase the sheet shows, in the store's language.
  struct Sheet {
    std::string productId;
    std::string name;
    std::string price;
    std::string title, notice, buy, cancel;
  };

  static constexpr const char* kTransactionFile = "sandbox-store.json";

  explicit SandboxStore(Options options);
  ~SandboxStore() override;

  void Initialize(IStoreListener& listener, std::vector<CatalogueProduct> catalogue) override;
  void Detach(const IStoreListener& listener) override;

  // Hands the queued results to the listener (the frame loop calls it).
  void Poll();

  // The purchase waiting for the player's answer, or nothing.
  std::optional<Sheet> sheet() const;
  void Buy();
  void Cancel();

 private:
  struct Transaction {
    std::string id;
    std::string productId;
  };
  struct Result {
    enum class Kind { Initialized, InitializeFailed, Purchase, PurchaseFailed } kind;
    std::uint64_t poll = 0;  // the Poll count when it was queued
    InitializationFailureReason initFailure = InitializationFailureReason::PurchasingUnavailable;
    PurchaseFailureReason purchaseFailure = PurchaseFailureReason::Unknown;
    std::string productId;
    std::string transactionId;
  };

  const StoreProduct* WithId(std::string_view id) const override;
  void InitiatePurchase(const StoreProduct& product) override;
  void ConfirmPendingPurchase(std::string_view transactionId) override;

  bool LoadCatalogue();
  void ListProducts(const std::vector<CatalogueProduct>& catalogue);
  void Queue(Result result);
  void Deliver(const Result& result);
  void DeliverPurchase(const Result& result);
  StoreProduct& ProductFor(const std::string& id);
  void LoadTransactions();
  void SaveTransactions();

  Options m_options;
  std::optional<SandboxCatalogue> m_catalogue;
  // Products never go away once made (the game may keep pointers); `listed` says which the
  // current initialisation offers.
  std::map<std::string, StoreProduct, std::less<>> m_products;
  std::set<std::string, std::less<>> m_listed;
  std::vector<Transaction> m_unfinished;
  std::optional<std::string> m_sheetProduct;
  IStoreListener* m_listener = nullptr;
  bool m_initialized = false;
  std::deque<Result> m_queue;
  std::uint64_t m_polls = 0;
  std::uint64_t m_transactions = 0;
};

}  // namespace lm
