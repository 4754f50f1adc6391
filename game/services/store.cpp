/*
 * Sells the catalogue's products one at a time and turns a payment into a stored receipt and a
 * delivery. Store::purchase makes its checks, then opens the sheet with two callbacks: one leads
 * to paid(), the other to fail(). StoreState is shared by all of this; it holds the pending flag
 * while the sheet is open and lets afterDelivery find a delivery by receipt id. finishOpenReceipts
 * and restorePurchases start from receipts reread from the account's folder and get their grants
 * through grantOf(), as paid() does.
 */
#include "game/services/store.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>

#include "engine/core/files.h"
#include "game/frame/base_singelton.h"
#include "game/frame/event_manager.h"
#include "game/frame/utils.h"
#include "game/services/app_settings.h"
#include "game/services/cloud_services.h"
#include "game/services/debug_mgr.h"
#include "game/services/purchase_fulfilment.h"
#include "game/services/purchase_sheet.h"
#include "game/services/store_catalogue.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"

namespace {

constexpr const char* ACCOUNT_FOLDER = "store";

// What the store keeps for a run: its catalogue and ledger (read on first
// use), the purchase on the sheet, and the deliveries still showing.
class StoreState : public BaseSingelton<StoreState> {
 public:
  // The flag is set before the load, so a missing or refused catalogue is not tried again: callers
  // get null for the rest of the run and the error is logged once.
  const StoreCatalogue* catalogue() {
    if (!catalogueRead_) {
      catalogueRead_ = true;
      catalogue_ = StoreCatalogue::load();
    }
    return catalogue_ ? &*catalogue_ : nullptr;
  }
  ReceiptLedger& ledger() {
    if (!ledger_) reread();
    return *ledger_;
  }
  // The ledger as the account's file holds it now (at start, another run may have written it).
  ReceiptLedger& reread() {
    ledger_ = ReceiptLedger::open(Store::accountDir());
    return *ledger_;
  }
  bool pending = false;
  // Keyed by receipt id. The pointers are weak, so an entry does not keep its delivery alive, and
  // a null lock() means the delivery is gone.
  std::map<std::string, std::weak_ptr<PurchaseFulfilment>> deliveries;

 private:
  friend class BaseSingelton<StoreState>;
  StoreState() = default;
  bool catalogueRead_ = false;
  std::optional<StoreCatalogue> catalogue_;
  std::optional<ReceiptLedger> ledger_;
};

Product productOf(const CatalogueEntry& entry) {
  return {entry.id, entry.title, entry.priceCents, priceLabel(entry.priceCents), entry.consumable, ""};
}

std::string freshReceiptId() {
  std::random_device device;
  std::string id;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
    id += part;
  }
  return id;
}

// The seconds from Buy to the payment's answer; nothing (logged) for a setting that is not a time.
std::optional<float> confirmLatency() {
  const std::string text = AppSettings::get(AppSettings::STORE_CONFIRM_LATENCY);
  char* end = nullptr;
  const float seconds = std::strtof(text.c_str(), &end);
  // strtof stops at the first character it cannot use, so "1.5" passes and "1.5s" leaves end on
  // the s. Empty text needs its own test, since end then points at the terminator just as after a
  // full parse. The finite test refuses "inf" and "nan", which strtof accepts.
  if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0) {
    DebugMgr::LogError(std::string("store: the setting ") + AppSettings::STORE_CONFIRM_LATENCY + " is not a time: \"" +
                       text + "\"");
    return std::nullopt;
  }
  return seconds;
}

// A receipt's grant at the coin amounts it was paid at.
std::optional<PurchaseGrant> grantOf(const Receipt& receipt) {
  std::optional<ProductConfig> paidAt;
  const ProductConfig* config = nullptr;
  // The loaded config serves only a receipt that names it. For another variant that variant is
  // loaded by name, then the fallback config; with neither there is no grant.
  if (receipt.variant == ConstValue::productConfigName && ConstValue::shopConfig()) {
    config = ConstValue::shopConfig();
  } else {
    paidAt = ProductConfig::load(receipt.variant);
    if (!paidAt) paidAt = ProductConfig::load(ConstValue::FALLBACK_SHOP_CONFIG);
    config = paidAt ? &*paidAt : nullptr;
  }
  if (!config) return std::nullopt;
  return grantFor(receipt.product, receipt.context, *config);
}

void fail(const Product& product, PurchaseFailureReason reason, const Store::OnFailed& onFailed) {
  DebugMgr::Log("store: " + product.id + " not bought: " + std::string(purchaseFailureName(reason)));
  if (onFailed) onFailed(product, reason);
}

// The payment went through: the receipt, its delivery, the screen's handler, then the popups.
void paid(Product product, const std::string& context, const Store::OnPurchased& onPurchased,
          const Store::OnFailed& onFailed) {
  StoreState& state = StoreState::Instance();
  // Cleared before any callback runs, so the screen's handler may start another purchase.
  state.pending = false;
  // The receipt records the config variant in force now, so a later run can rebuild the grant at
  // these amounts even if the variant has changed.
  const Receipt receipt{freshReceiptId(), product.id, context, ConstValue::productConfigName, product.priceCents,
                        engine::LocalClock::now().toString()};
  ReceiptLedger& ledger = state.ledger();
  const std::optional<PurchaseGrant> grant = grantOf(receipt);
  // The grant is worked out first, so a receipt without one is not written. If the ledger refuses
  // the receipt, nothing is delivered.
  if (!grant || !ledger.paid(receipt)) {
    fail(product, PurchaseFailureReason::PurchasingUnavailable, onFailed);
    return;
  }
  DebugMgr::Log("store: " + product.id + " paid, receipt " + receipt.id);
  product.receipt = receipt.id;
  std::shared_ptr<PurchaseFulfilment> delivery = PurchaseFulfilment::deliver(ledger, receipt, *grant);
  // Registered before the handler runs, because the handler may pass the product with its new
  // receipt id to afterDelivery(), which looks here. show() comes last, so a wait set up by the
  // handler is in place before the popups open.
  state.deliveries[receipt.id] = delivery;
  if (onPurchased) onPurchased(product);
  if (grant->goldPass) EventManager::Instance().TriggerEvent(EventManager::ON_BUY_GOLDPASS);
  delivery->show();
}

}  // namespace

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

std::string Store::accountDir() {
  const std::string configured = AppSettings::get(AppSettings::STORE_ACCOUNT_DIR);
  return configured.empty() ? engine::Files::dataPath(ACCOUNT_FOLDER) : configured;
}

std::optional<Product> Store::product(const std::string& productId) {
  const StoreCatalogue* catalogue = StoreState::Instance().catalogue();
  const CatalogueEntry* entry = catalogue ? catalogue->find(productId) : nullptr;
  if (!entry) return std::nullopt;
  return productOf(*entry);
}

bool Store::pending() { return StoreState::Instance().pending; }

void Store::purchase(const std::string& productId, const std::string& context, OnPurchased onPurchased,
                     OnFailed onFailed) {
  StoreState& state = StoreState::Instance();
  Product asked{productId};
  if (state.pending) return fail(asked, PurchaseFailureReason::ExistingPurchasePending, onFailed);
  const StoreCatalogue* catalogue = state.catalogue();
  if (!catalogue) return fail(asked, PurchaseFailureReason::PurchasingUnavailable, onFailed);
  const CatalogueEntry* entry = catalogue->find(productId);
  if (!entry) return fail(asked, PurchaseFailureReason::ProductUnavailable, onFailed);
  const Product product = productOf(*entry);
  const ProductConfig* config = ConstValue::shopConfig();
  const std::optional<float> latency = confirmLatency();
  if (!config || !latency) return fail(product, PurchaseFailureReason::PurchasingUnavailable, onFailed);
  // Refuses a product that grants nothing before the player sees a sheet, and gives the sheet its
  // contents; paid() derives the grant afresh from the receipt.
  const std::optional<PurchaseGrant> grant = grantFor(productId, context, *config);
  if (!grant) return fail(product, PurchaseFailureReason::ProductUnavailable, onFailed);
  auto* sheet = Utils::instantiateWith<PurchaseSheet>(PurchaseSheet::TEMPLATE);
  if (!sheet) return fail(product, PurchaseFailureReason::PurchasingUnavailable, onFailed);
  // Set only once a sheet exists, since nothing but the sheet's two callbacks clears it; a refusal
  // after this point would block later purchases. The callbacks copy what they use because they
  // may run after this call has returned.
  state.pending = true;
  sheet->show(
      product, entry->icon, *grant, *latency,
      [product, context, onPurchased, onFailed] { paid(product, context, onPurchased, onFailed); },
      [product, onFailed] {
        StoreState::Instance().pending = false;
        fail(product, PurchaseFailureReason::UserCancelled, onFailed);
      });
}

// An unknown receipt, a delivery that no longer exists and one already shown are treated alike:
// the entry, if any, is dropped and then the callback runs. Otherwise the delivery itself takes
// the callback.
void Store::afterDelivery(const Product& product, std::function<void()> then) {
  auto& deliveries = StoreState::Instance().deliveries;
  auto it = deliveries.find(product.receipt);
  std::shared_ptr<PurchaseFulfilment> delivery = it == deliveries.end() ? nullptr : it->second.lock();
  if (!delivery || delivery->shown()) {
    if (it != deliveries.end()) deliveries.erase(it);
    if (then) then();
    return;
  }
  delivery->afterShown(std::move(then));
}

// A receipt counts only if its delivery reports confirmed. With three open receipts, one lacking a
// grant and one not confirmed after delivery, the answer is 1.
int Store::finishOpenReceipts() {
  ReceiptLedger& ledger = StoreState::Instance().reread();
  int finished = 0;
  // Copied: delivering rewrites the ledger's records.
  const std::vector<ReceiptRecord> records = ledger.records();
  for (const ReceiptRecord& record : records) {
    if (record.confirmed) continue;
    const std::optional<PurchaseGrant> grant = grantOf(record.receipt);
    if (!grant) {
      DebugMgr::LogError("store: receipt " + record.receipt.id + " of \"" + record.receipt.product +
                         "\" has no grant; it stays open");
      continue;
    }
    DebugMgr::Log("store: finishing receipt " + record.receipt.id + " of " + record.receipt.product);
    finished += PurchaseFulfilment::deliver(ledger, record.receipt, *grant)->confirmed() ? 1 : 0;
  }
  return finished;
}

int Store::restorePurchases() {
  StoreState& state = StoreState::Instance();
  const StoreCatalogue* catalogue = state.catalogue();
  if (!catalogue) return 0;
  int restored = 0;
  for (const ReceiptRecord& record : state.reread().records()) {
    const CatalogueEntry* entry = catalogue->find(record.receipt.product);
    if (!entry || entry->consumable) continue;
    const std::optional<PurchaseGrant> grant = grantOf(record.receipt);
    GameData& data = DataManager::GetGameData();
    // The save's flag is tested on each pass, so two receipts that both remove ads count once.
    // Nothing else in the grant is given back here.
    if (!grant || !grant->removeAds || data.removeAds) continue;
    data.removeAds = true;
    CloudServices::MarkDirty();
    DataManager::SetGameData();
    DebugMgr::Log("store: " + record.receipt.product + " restored");
    ++restored;
  }
  return restored;
}
