#include "game/services/store.h"

std::string_view purchaseFailureName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
  }
  return "Unknown";
}

void Store::purchase(const std::string& productId, const std::string&, OnPurchased, OnFailed onFailed) {
  if (onFailed) onFailed(Product{productId}, PurchaseFailureReason::PurchasingUnavailable);
}
