#pragma once
// The store's in-app purchase service as the game sees it: every purchase of
// one product ends in exactly one answer, the product on success or the
// product and the store's reason on failure. No store is connected to this
// build yet, so every purchase answers PurchasingUnavailable.
#include <functional>
#include <string>
#include <string_view>

enum class PurchaseFailureReason {
  UserCancelled,
  ProductUnavailable,
  PurchasingUnavailable,
  ExistingPurchasePending,
};
// The reason's name as the failure logs print it ("UserCancelled").
std::string_view purchaseFailureName(PurchaseFailureReason reason);

struct Product {
  std::string id;
};

class Store {
 public:
  using OnPurchased = std::function<void(const Product&)>;
  using OnFailed = std::function<void(const Product&, PurchaseFailureReason)>;
  // Buys `productId`; `context` says where from (a page, a popup, a pack).
  static void purchase(const std::string& productId, const std::string& context, OnPurchased onPurchased,
                       OnFailed onFailed);
};
