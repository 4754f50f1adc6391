/*
 * Tests what a purchase pays. grantFor maps a product, the context it was bought in and the
 * configured coin amounts to rewards, sticker pack levels and flags, or to nothing for a product
 * it does not know. StoreCatalogue is tested beside it: what it sells must have a grant, prices
 * are kept in whole cents, and one bad entry refuses the list.
 */
#include "game/services/purchase_grant.h"

#include <gtest/gtest.h>

#include "engine/resources.h"
#include "game/services/store_catalogue.h"

namespace {

// Each coin field has its own amount, so a product that read the wrong field would show a wrong
// number.
ProductConfig amounts() {
  ProductConfig c;
  c.coinxxs = 100;
  c.coinxs = 200;
  c.coins = 300;
  c.coinm = 400;
  c.coinl = 500;
  c.coinxl = 600;
  c.luxury_coin = 700;
  c.welcome_coin = 800;
  c.removead_coin = 900;
  c.christmas_coin = 1000;
  c.limite_coin = 1100;
  return c;
}

// The level comes first and the count second: packs(4, 2) is {4, 4}, two packs of level 4.
std::vector<int32_t> packs(int32_t level, int n) { return std::vector<int32_t>(static_cast<size_t>(n), level); }

TEST(PurchaseGrant, EveryProductGrantsItsRewardsPacksAndFlags) {
  using namespace RewardKind;
  struct Case {
    const char* product;
    const char* context;
    PurchaseGrant grant;
  };
  // A grant lists its rewards, its pack levels and then two flags, the second written out only for
  // goldpass. The context can matter: coinxl pays 600 coins and ten packs either way, but sets the
  // first flag on the page and not in the popup. removead_pack pays a fixed 15000 coins, which is
  // none of the amounts above.
  const Case cases[] = {
      {"coinxxs", "page", {{{COIN, 100}}, packs(3, 1), false}},
      {"coinxs", "page", {{{COIN, 200}}, packs(3, 2), true}},
      {"coins", "page", {{{COIN, 300}}, packs(4, 2), true}},
      {"coinm", "page", {{{COIN, 400}}, packs(4, 4), true}},
      {"coinl", "page", {{{COIN, 500}}, packs(4, 6), true}},
      {"coinxl", "page", {{{COIN, 600}}, packs(4, 10), true}},
      {"coinxxs", "popup", {{{COIN, 100}}, packs(3, 1), false}},
      {"coinxl", "popup", {{{COIN, 600}}, packs(4, 10), false}},
      {"welcome_pack", "pack", {{{COIN, 800}}, {}, false}},
      {"limited_pack", "pack", {{{COIN, 1100}, {WILD, 2}, {UNDO, 2}, {ADD5, 2}}, packs(4, 1), false}},
      {"luxury_pack", "pack", {{{COIN, 700}, {LIFE, 5}, {WILD, 5}, {UNDO, 10}, {ADD5, 5}}, packs(4, 7), true}},
      {"removead_pack", "pack", {{{COIN, 15000}}, packs(3, 1), true}},
      {"removead_big", "pack", {{{COIN, 900}, {LIFE, 4}, {WILD, 3}, {ADD5, 3}}, {}, true}},
      {"removead_small", "pack", {{}, {}, true}},
      {"freeplay_pack", "pack", {{{LIFE, 20}}, packs(4, 1), false}},
      {"add5_pack", "pack", {{{ADD5, 7}}, {}, false}},
      {"wildcard_pack", "pack", {{{WILD, 10}}, {}, true}},
      {"christmas_pack", "pack", {{{COIN, 1000}, {WILD, 3}, {UNDO, 10}, {ADD5, 5}}, {}, false}},
      {"goldpass", "popup", {{}, {}, false, true}},
  };
  for (const Case& c : cases) {
    const auto grant = grantFor(c.product, c.context, amounts());
    ASSERT_TRUE(grant) << c.product;
    EXPECT_EQ(*grant, c.grant) << c.product << " in " << c.context;
  }
  // An unknown product gives no grant at all, which differs from an empty one: removead_small has
  // no rewards and no packs, yet its grant exists.
  EXPECT_FALSE(grantFor("coinxxxl", "page", amounts()));
}

TEST(PurchaseGrant, ThePackagedCatalogueSellsWhatTheGameGrantsAndOnlyTheSmallAdRemovalForGood) {
  engine::Resources::global().setRoots({PG_DEFAULT_ASSETS, PG_SOURCE_ASSETS});
  const auto catalogue = StoreCatalogue::load();
  ASSERT_TRUE(catalogue);
  // Prices are in cents, so 199 stands for 1.99.
  const std::vector<std::pair<const char*, int64_t>> revenue = {{"coinxxs", 199}, {"coinxs", 599}, {"coins", 999},
                                                                {"coinm", 2299}, {"coinl", 3999}, {"coinxl", 7999}};
  for (const auto& [id, cents] : revenue) {
    ASSERT_NE(catalogue->find(id), nullptr) << id;
    EXPECT_EQ(catalogue->find(id)->priceCents, cents) << id;
  }
  for (const CatalogueEntry& entry : catalogue->entries()) {
    // An entry without a grant could be paid for and deliver nothing. Only the presence of a grant
    // is checked, so one context serves for all entries.
    EXPECT_TRUE(grantFor(entry.id, "pack", amounts())) << entry.id;
    // Compares two booleans: consumable must be false for REMOVEAD_SMALL and true for every other
    // entry.
    EXPECT_EQ(entry.consumable, entry.id != std::string(ProductId::REMOVEAD_SMALL)) << entry.id;
  }
}

TEST(StoreCatalogue, AnyBadEntryRefusesTheWholeCatalogue) {
  struct Case {
    const char* json;
    const char* says;
  };
  // Each row breaks one rule, and its second text is a fragment the error must contain. 1.999 is
  // refused because it comes to 199.9 cents.
  const Case cases[] = {
      {"[]", "\"products\""},
      {R"({"products": [{"id": "a", "consumable": true, "title": "A", "price": 1.99},
                        {"id": "a", "consumable": true, "title": "A", "price": 1.99}]})", "twice"},
      {R"({"products": [{"id": "A b", "consumable": true, "title": "A", "price": 1.99}]})", "\"id\""},
      {R"({"products": [{"id": "a", "consumable": true, "title": "A", "price": 1.999}]})", "whole cents"},
      {R"({"products": [{"id": "a", "consumable": true, "title": "A", "price": -1}]})", "whole cents"},
      {R"({"products": [{"id": "a", "consumable": "yes", "title": "A", "price": 1}]})", "consumable"},
      {R"({"products": [{"id": "a", "consumable": true, "price": 1}]})", "title"},
      {R"({"products": [7]})", "not an object"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(StoreCatalogue::parse(c.json, error)) << c.json;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  std::string error;
  const auto good = StoreCatalogue::parse(R"({"products": [{"id": "a", "consumable": false, "title": "A", "price": 2.5}]})", error);
  ASSERT_TRUE(good) << error;
  // The price 2.5 is held as 250 cents, and the label writes it back with two decimals.
  EXPECT_EQ(good->find("a")->priceCents, 250);
  EXPECT_EQ(priceLabel(good->find("a")->priceCents), "$2.50");
}

}  // namespace
