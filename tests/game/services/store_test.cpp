// The local store's purchases through its sheet: the answers, the receipt
// on disk before a success, and what the failures leave untouched.
#include "game/services/store.h"

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace {

using store_test::StoreFixture;

// Plays purchases in simulated time: a test starts a buy, advances the app, presses a key or taps,
// then compares the handler's answer, the ledger lines, the coins and the `drawn` list. Coins are
// read before each buy because the checks are on the difference, not on a fixed balance. The
// refusals share one body that runs over a table of cases, while the other tests drive the sheet
// or the ledger step by step.
class StoreTest : public StoreFixture {};

TEST_F(StoreTest, BuyingWithEnterPaysAfterTheConfirmationTimeAndDeliversBeforeTheHandler) {
  const int32_t coins = DataManager::GetGameData().coin;
  // -1 means the handler has not run yet; a count of ledger lines could be 0 even if it had.
  int paidLinesAtHandler = -1;
  int32_t coinsAtHandler = -1;
  Store::purchase(
      "coinxl", "page",
      [&](const Product& product) {
        EXPECT_EQ(product.id, "coinxl");
        EXPECT_FALSE(product.receipt.empty());
        paidLinesAtHandler = linesOf("paid");
        coinsAtHandler = DataManager::GetGameData().coin;
      },
      [](const Product&, PurchaseFailureReason reason) { ADD_FAILURE() << purchaseFailureName(reason); });
  app.advanceFrames(1);
  ASSERT_NE(sheet(), nullptr);
  EXPECT_TRUE(Store::pending());
  press(SDLK_RETURN);
  // The two advances bracket the end of the payment: the first stops 0.1 s short of the
  // confirmation time, the second ends 0.1 s past it.
  app.advance(latency() - 0.1f);
  EXPECT_EQ(paidLinesAtHandler, -1) << "the store is still taking the payment";
  EXPECT_TRUE(sheet()->processing());
  app.advance(0.2f);
  // The count was taken inside the handler. Counting only now would not show that the line was
  // written first.
  EXPECT_EQ(paidLinesAtHandler, 1) << "the receipt was on disk before the handler ran";
  EXPECT_EQ(coinsAtHandler, coins + ConstValue::shopConfig()->coinxl);
  // The parentheses make this ten entries of 4; braces would make the two entries 10 and 4.
  EXPECT_EQ(drawn, std::vector<int32_t>(10, 4));
  EXPECT_TRUE(DataManager::GetGameData().removeAds);
  EXPECT_EQ(linesOf("confirmed"), 1);
  EXPECT_FALSE(Store::pending());
  EXPECT_EQ(sheet(), nullptr);
}

TEST_F(StoreTest, CancellingAnswersUserCancelledAndWritesNoReceipt) {
  struct Case {
    const char* name;
    // The lambdas in the table capture nothing, so each is handed the running test to reach its
    // keys and taps.
    std::function<void(StoreTest&)> cancel;
  };
  const Case cases[] = {
      {"Escape", [](StoreTest& t) { t.press(SDLK_ESCAPE); }},
      {"the Cancel button", [](StoreTest& t) { EXPECT_TRUE(t.game().tap("Scene/Canvas/PurchaseSheet/bg/cancelBtn")); }},
      {"a tap beside the sheet", [](StoreTest& t) { t.game().tapAt({0, 600}); }},
  };
  for (const Case& c : cases) {
    // Read afresh for each case, while the ledger is not cleared between them: the zero "paid"
    // lines below hold for the cases so far taken together.
    const int32_t coins = DataManager::GetGameData().coin;
    auto answer = buy("coinl");
    app.advance(0.5f);
    c.cancel(*this);
    // Runs beyond the whole confirmation time, so that a payment still going on after the cancel
    // would show up as a second answer, a ledger line or extra coins.
    app.advance(latency() + 0.5f);
    EXPECT_EQ(answer->answers, 1) << c.name;
    EXPECT_EQ(answer->failed, PurchaseFailureReason::UserCancelled) << c.name;
    EXPECT_EQ(linesOf("paid"), 0) << c.name;
    EXPECT_EQ(DataManager::GetGameData().coin, coins) << c.name;
    EXPECT_FALSE(Store::pending()) << c.name;
    EXPECT_EQ(sheet(), nullptr) << c.name;
  }
}

TEST_F(StoreTest, ABuyWhileTheSheetIsOpenFailsAsPendingAndLeavesTheFirstOpen) {
  auto first = buy("coinm");
  app.advanceFrames(1);
  // A different product from the first, so that the id checked at the end tells which of the buys
  // was paid.
  auto second = buy("coins");
  EXPECT_EQ(second->failed, PurchaseFailureReason::ExistingPurchasePending);
  press(SDLK_RETURN);
  // No time has passed since Return, so this buy arrives during the payment, not before it as the
  // second did.
  auto third = buy("coins");
  EXPECT_EQ(third->failed, PurchaseFailureReason::ExistingPurchasePending) << "the payment is under way";
  app.advance(latency() + 0.1f);
  ASSERT_TRUE(first->purchased);
  EXPECT_EQ(first->purchased->id, "coinm");
  EXPECT_EQ(linesOf("paid"), 1);
}

// A refusal (each in a run of its own: the store reads its catalogue and settings once a run).
struct Refusal {
  const char* name;
  // Null when the case needs no preparation. As a plain function pointer it takes only lambdas
  // without captures.
  void (*setUp)(StoreFixture&);
  const char* product;
  PurchaseFailureReason reason;
};

class StoreRefusal : public StoreFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(StoreRefusal, ChargesNothingAndOpensNoSheet) {
  const Refusal& c = GetParam();
  // Has to come before the first buy, because a catalogue or setting changed after the store has
  // read it would have no effect in this run.
  if (c.setUp) c.setUp(*this);
  const int32_t coins = DataManager::GetGameData().coin;
  auto answer = buy(c.product);
  // Checked before any frame is advanced, so the answer must come from within the buy call itself.
  EXPECT_EQ(answer->answers, 1) << "a refusal answers at once";
  // Gives a sheet time to appear; without it the null check below could pass merely because no
  // frame had run.
  app.advance(0.5f);
  EXPECT_EQ(answer->failed, c.reason);
  EXPECT_EQ(sheet(), nullptr);
  EXPECT_EQ(linesOf("paid"), 0);
  EXPECT_EQ(DataManager::GetGameData().coin, coins);
  EXPECT_TRUE(drawn.empty());
}

// The last argument names each test after its case, so the names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Store, StoreRefusal,
    ::testing::Values(
        Refusal{"UnknownProduct", nullptr, "coinxxxl", PurchaseFailureReason::ProductUnavailable},
        Refusal{"MalformedCatalogue",
                [](StoreFixture& t) { t.writeAsset("data/store_catalogue.json", R"({"products": [{"id": "coinxl"}]})"); },
                "coinxl", PurchaseFailureReason::PurchasingUnavailable},
        Refusal{"ConfirmationTimeIsNoTime",
                [](StoreFixture&) { AppSettings::set(AppSettings::STORE_CONFIRM_LATENCY, "soon"); }, "coinxl",
                PurchaseFailureReason::PurchasingUnavailable},
        Refusal{"NoCoinAmountsReadable",
                [](StoreFixture& t) {
                  // All four files are emptied, since one readable set of amounts could still
                  // serve as a fallback.
                  for (int v = 1; v <= 4; ++v) t.writeAsset("data/ProductConfig_" + std::to_string(v) + ".json", "{}");
                },
                "coinxl", PurchaseFailureReason::PurchasingUnavailable}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(StoreTest, AnUnwritableLedgerRefusesThePaymentAndChargesNothing) {
  // The account folder's place is taken by a file: nothing can be written there.
  const std::string blocked = engine::Files::dataPath("blocked");
  ASSERT_TRUE(engine::Files::writeAtomic(blocked, "a file"));
  AppSettings::set(AppSettings::STORE_ACCOUNT_DIR, blocked + "/store");
  const int32_t coins = DataManager::GetGameData().coin;
  // Unlike the refusals above, this one comes at the payment step, after the sheet has been used.
  auto answer = buyAndPay("coinxl");
  EXPECT_EQ(answer->failed, PurchaseFailureReason::PurchasingUnavailable);
  EXPECT_EQ(DataManager::GetGameData().coin, coins);
  EXPECT_FALSE(DataManager::GetGameData().removeAds);
  EXPECT_TRUE(drawn.empty());
}

TEST_F(StoreTest, TheBadVariantFallsBackToTheFirstCoinAmounts) {
  // Every amount is different, so a gain of 6 can only be this file's "coinxl".
  writeAsset("data/ProductConfig_1.json", R"({"coinxxs": 1, "coinxs": 2, "coins": 3, "coinm": 4, "coinl": 5,
    "coinxl": 6, "luxury_coin": 7, "welcome_coin": 8, "removead_coin": 9, "christmas_coin": 10, "limite_coin": 11})");
  writeAsset("data/ProductConfig_4.json", "not a record");
  DataManager::GetGameData().curlevel = 2350;
  // The load comes after both files and the level are in place, so that it sees the broken fourth
  // file.
  ConstValue::LoadShopConfig();
  ASSERT_FALSE(ConstValue::m_productConfig);
  const int32_t coins = DataManager::GetGameData().coin;
  auto answer = buyAndPay("coinxl");
  ASSERT_TRUE(answer->purchased);
  EXPECT_EQ(DataManager::GetGameData().coin, coins + 6);
  // The ledger records the variant whose amounts were paid out, here the first and not the
  // unreadable fourth.
  EXPECT_EQ(ledgerLines().front()["variant"], "data/ProductConfig_1");
}

}  // namespace
