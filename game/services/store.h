#pragma once
// The store's in-app purchase service as the game sees it: a local store
// that sells the products of its catalogue ("data/store_catalogue") for no
// real money. A purchase opens the purchase sheet above every popup; Buy
// answers after the store's confirmation time (the setting
// "store_confirm_latency_s", on the game clock). Every purchase ends in
// exactly one answer: the product on success, or the product and the reason
// on failure. A success is paid before its handler runs: the receipt is on
// disk ("store_account_dir", or store/ in the data folder), its grant
// (purchase_grant.h) is credited and saved step by step, and then the store
// itself shows the reward popup and the sticker packs, so a screen that
// closes or dies meanwhile loses nothing. A game killed in between finishes
// the receipt at its next start.
#include <cstdint>
#include <functional>
#include <optional>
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
  std::string id = {};
  std::string title = {};       // the catalogue's
  int64_t priceCents = 0;       // US cents
  std::string priceLabel = {};  // "$79.99"
  bool consumable = true;
  std::string receipt = {};     // the paid receipt, once paid
  // The price in US dollars (what the attribution service is told).
  double price() const { return static_cast<double>(priceCents) / 100; }
};

class Store {
 public:
  using OnPurchased = std::function<void(const Product&)>;
  using OnFailed = std::function<void(const Product&, PurchaseFailureReason)>;
  // Buys `productId`; `context` says where from (a page, a popup, a pack).
  static void purchase(const std::string& productId, const std::string& context, OnPurchased onPurchased,
                       OnFailed onFailed);
  // The catalogue's product, or nothing when it does not sell it.
  static std::optional<Product> product(const std::string& productId);
  // Runs `then` once the purchase's reward popup and sticker packs have
  // closed (at once when nothing of it is still showing).
  static void afterDelivery(const Product& product, std::function<void()> then);
  // A purchase is on the sheet or waiting for its payment.
  static bool pending();
  // Delivers the rest of every receipt a killed game left paid but not
  // confirmed (nothing shows); how many were finished.
  static int finishOpenReceipts();
  // Gives the account's non-consumable products back to this save (ads
  // removed); how many were given back.
  static int restorePurchases();
  // The folder of the store account's receipts.
  static std::string accountDir();
};
