#pragma once

// The in-app purchasing service as the game uses it: a catalogue of consumable products, an
// asynchronous initialisation, a controller that finds products and starts purchases, and a
// listener that receives every result. Results are delivered from the frame loop (the main
// thread), to the listener of the latest Initialize only.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lm {

enum class PurchaseProcessingResult { Complete, Pending };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

// One product the game registers: its id and, per store name, the store's own id for it. Every
// product of this game is consumable.
struct CatalogueProduct {
  std::string id;
  std::map<std::string, std::string> storeIds;
};

// A product as the store knows it once initialised.
struct StoreProduct {
  std::string id;
  bool availableToPurchase = false;
  std::string localizedPriceString;
};

// A purchase the store delivers: the product and the store's transaction id.
struct PurchaseEvent {
  const StoreProduct& purchasedProduct;
  std::string transactionId;
};

class IStoreController {
 public:
  virtual ~IStoreController() = default;
  // The product with that id, or null when the store knows none.
  virtual const StoreProduct* WithId(std::string_view id) const = 0;
  // Starts a purchase; the result reaches the listener later.
  virtual void InitiatePurchase(const StoreProduct& product) = 0;
  // Finishes a transaction the listener answered Pending and has granted since; the store stops
  // handing it over. An unknown id is ignored.
  virtual void ConfirmPendingPurchase(std::string_view transactionId) = 0;
};

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized(IStoreController& controller) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  // Complete: the store finishes the transaction. Pending: the store keeps it and delivers it
  // again at the next initialisation.
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class IPurchasingService {
 public:
  virtual ~IPurchasingService() = default;
  // Starts the initialisation; exactly one of OnInitialized or OnInitializeFailed follows on a
  // later frame. A new call replaces the listener of the previous one.
  virtual void Initialize(IStoreListener& listener, std::vector<CatalogueProduct> catalogue) = 0;
  // The listener goes away: nothing more is delivered to it.
  virtual void Detach(const IStoreListener& listener) = 0;
};

}  // namespace lm
