#pragma once
// The store's catalogue, the packaged record "data/store_catalogue": every
// product the store sells, with its title, its price in US dollars and
// whether it is consumable (bought again and again) or owned for good (given
// back by a restore). A catalogue with any bad entry is refused whole, so the
// store never sells from a half-read list.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CatalogueEntry {
  std::string id;
  bool consumable = true;
  std::string title;
  int64_t priceCents = 0;  // US cents, so a price is exact
  std::string icon;        // the sprite the purchase sheet shows (may be empty)
};

class StoreCatalogue {
 public:
  static constexpr const char* RESOURCE = "data/store_catalogue";

  // {"products": [{"id", "consumable", "title", "price", "icon"}, ...]}; the
  // error names the first entry that is not a product.
  static std::optional<StoreCatalogue> parse(std::string_view json, std::string& error);
  // The packaged catalogue; logs why when it cannot be used.
  static std::optional<StoreCatalogue> load();

  const CatalogueEntry* find(std::string_view id) const;
  const std::vector<CatalogueEntry>& entries() const { return entries_; }

 private:
  std::vector<CatalogueEntry> entries_;
};

// "$79.99".
std::string priceLabel(int64_t cents);
