#pragma once

// A purchasing service for tests, installed in DeviceServices while it lives: it records the
// catalogue and the purchases started, and answers through the listener when the test says so.

#include <deque>
#include <string>
#include <vector>

#include "engine/platform/DeviceServices.h"
#include "engine/platform/StoreService.h"

namespace lm::test {

class FakeStore final : public IPurchasingService, public IStoreController {
 public:
  FakeStore() { DeviceServices::SetPurchasing(this); }
  ~FakeStore() override { DeviceServices::SetPurchasing(nullptr); }
  FakeStore(const FakeStore&) = delete;
  FakeStore& operator=(const FakeStore&) = delete;

  void Initialize(IStoreListener& l, std::vector<CatalogueProduct> c) override {
    listener = &l;
    catalogue = std::move(c);
  }
  void Detach(const IStoreListener& l) override {
    if (listener == &l) listener = nullptr;
  }
  const StoreProduct* WithId(std::string_view id) const override {
    for (const StoreProduct& p : products)
      if (p.id == id) return &p;
    return nullptr;
  }
  void InitiatePurchase(const StoreProduct& product) override { started.push_back(product.id); }
  void ConfirmPendingPurchase(std::string_view transactionId) override { confirmed.emplace_back(transactionId); }

  // Offers `id` at `price` (available unless told otherwise).
  void Offer(const std::string& id, const std::string& price, bool available = true) {
    products.push_back({id, available, price});
  }
  // Reports the initialisation as done to the current listener.
  void Ready() { listener->OnInitialized(*this); }
  // Delivers a new purchase of `id` to `to` (default: the current listener), with a transaction
  // id of its own.
  PurchaseProcessingResult Deliver(const std::string& id, IStoreListener* to = nullptr) {
    return DeliverAgain(id, "t-" + id + "-" + std::to_string(++m_transactions), to);
  }
  // Delivers a purchase with a given transaction id (a store handing one over again).
  PurchaseProcessingResult DeliverAgain(const std::string& id, const std::string& transactionId,
                                        IStoreListener* to = nullptr) {
    const StoreProduct product{id, true, ""};
    return (to ? to : listener)->ProcessPurchase(PurchaseEvent{product, transactionId});
  }

  IStoreListener* listener = nullptr;
  std::vector<CatalogueProduct> catalogue;
  std::deque<StoreProduct> products;  // stable addresses: the controller hands out pointers
  std::vector<std::string> started;
  std::vector<std::string> confirmed;  // transactions answered Pending and finished later

 private:
  int m_transactions = 0;
};

}  // namespace lm::test
