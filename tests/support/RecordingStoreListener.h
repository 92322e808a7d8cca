#pragma once

#include <string>
#include <vector>

#include "engine/platform/StoreService.h"

namespace lm::test {

// A store listener that keeps the controller it is given and writes down every purchase and
// failure ("purchase ID", "failed ID[ cancelled]", "init failed"); purchases are completed.
struct RecordingStoreListener : IStoreListener {
  void OnInitialized(IStoreController& c) override { controller = &c; }
  void OnInitializeFailed(InitializationFailureReason) override { calls.push_back("init failed"); }
  PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& e) override {
    calls.push_back("purchase " + e.purchasedProduct.id);
    return PurchaseProcessingResult::Complete;
  }
  void OnPurchaseFailed(const StoreProduct& p, PurchaseFailureReason r) override {
    calls.push_back("failed " + p.id + (r == PurchaseFailureReason::UserCancelled ? " cancelled" : ""));
  }
  IStoreController* controller = nullptr;
  std::vector<std::string> calls;
};

}  // namespace lm::test
