/*
 * Reads the product list from JSON and answers lookups by id. load() fetches the packaged text and
 * hands it to parse(), which checks the items in order and stops at the first bad one, leaving the
 * reason in error for load() to log. Prices become whole cents on the way in, and priceLabel()
 * turns cents back into text.
 */
#include "game/services/store_catalogue.h"

#include <cmath>
#include <cstdio>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/asset_roots.h"
#include "game/services/debug_mgr.h"

namespace {

constexpr int64_t MAX_PRICE_CENTS = 100000;  // no product of ours costs more than $1,000

bool goodId(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// A price of whole cents: 79.99, not 79.999.
std::optional<int64_t> cents(const nlohmann::json& price) {
  if (!price.is_number()) return std::nullopt;
  const double dollars = price.get<double>();
  // Binary fractions can miss the cent by a hair: 19.99 * 100 gives about 1998.9999999999998,
  // which rounds to 1999 well within the 1e-6 tolerance. 79.999 gives 7999.9, a tenth away from
  // 8000, and is refused. Zero and negative prices are refused too, and 1000.00 is the highest
  // that passes.
  const double scaled = dollars * 100;
  const double whole = std::round(scaled);
  if (!std::isfinite(dollars) || std::fabs(scaled - whole) > 1e-6 || whole <= 0 || whole > MAX_PRICE_CENTS)
    return std::nullopt;
  return static_cast<int64_t>(whole);
}

}  // namespace

std::optional<StoreCatalogue> StoreCatalogue::parse(std::string_view json, std::string& error) {
  // With exceptions switched off, broken JSON gives a discarded value, which then fails the object
  // test.
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("products") || !doc["products"].is_array()) {
    error = "not an object with a \"products\" list";
    return std::nullopt;
  }
  StoreCatalogue catalogue;
  std::set<std::string> seen;
  size_t index = 0;
  for (const auto& item : doc["products"]) {
    const std::string where = "product " + std::to_string(index++);
    if (!item.is_object()) {
      error = where + " is not an object";
      return std::nullopt;
    }
    CatalogueEntry entry;
    const auto id = item.find("id");
    if (id == item.end() || !id->is_string() || !goodId(id->get<std::string>())) {
      error = where + ": \"id\" must be lower-case letters, digits and _";
      return std::nullopt;
    }
    entry.id = id->get<std::string>();
    // find() returns the first match, so a second entry with the same id could not be reached.
    if (!seen.insert(entry.id).second) {
      error = where + ": \"" + entry.id + "\" is listed twice";
      return std::nullopt;
    }
    const auto consumable = item.find("consumable");
    const auto title = item.find("title");
    const auto price = item.find("price");
    if (consumable == item.end() || !consumable->is_boolean() || title == item.end() || !title->is_string() ||
        title->get<std::string>().empty() || price == item.end() || !cents(*price)) {
      error = "\"" + entry.id + "\" needs \"consumable\" (true or false), a \"title\" and a \"price\" in whole cents";
      return std::nullopt;
    }
    entry.consumable = consumable->get<bool>();
    entry.title = title->get<std::string>();
    entry.priceCents = *cents(*price);
    // The one optional field: a missing or non-string icon leaves the name empty and the entry
    // stands.
    if (const auto icon = item.find("icon"); icon != item.end() && icon->is_string()) entry.icon = icon->get<std::string>();
    catalogue.entries_.push_back(std::move(entry));
  }
  return catalogue;
}

std::optional<StoreCatalogue> StoreCatalogue::load() {
  const auto text = engine::AssetRoots::global().text(RESOURCE);
  if (!text) {
    DebugMgr::LogError(std::string("store: the catalogue ") + RESOURCE + " is missing; nothing can be bought");
    return std::nullopt;
  }
  std::string error;
  auto catalogue = parse(*text, error);
  if (!catalogue) DebugMgr::LogError(std::string("store: the catalogue ") + RESOURCE + " is unusable: " + error);
  return catalogue;
}

// The pointer aims into entries_, so it is good only while this catalogue lives and its list is
// not changed.
const CatalogueEntry* StoreCatalogue::find(std::string_view id) const {
  for (const CatalogueEntry& entry : entries_)
    if (entry.id == id) return &entry;
  return nullptr;
}

std::string priceLabel(int64_t cents) {
  char text[32];
  // 7999 gives $79.99 and 5 gives $0.05: the cents are padded to two digits.
  std::snprintf(text, sizeof text, "$%lld.%02lld", static_cast<long long>(cents / 100), static_cast<long long>(cents % 100));
  return text;
}
