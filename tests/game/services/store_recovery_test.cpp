// A killed game's receipts are finished at the next start, each step once,
// and the account's non-consumables come back to a fresh save.
#include <gtest/gtest.h>

#include "game/services/store.h"
#include "game/state/save_file.h"
#include "game/state/storage_util.h"
#include "store_fixture.h"

namespace {

using store_test::StoreFixture;

// Writes ledger lines by hand to stage what a killed game or an older account leaves behind, then
// lets Store finish or restore the receipts.
class StoreRecovery : public StoreFixture {
 protected:
  // Opens the file anew at each call, so a test sees what Store has written. The tests put their
  // own writing ledger in an inner block, so that it is gone before Store runs.
  ReceiptLedger ledger() { return ReceiptLedger::open(Store::accountDir()); }
  Receipt receipt(const std::string& id, const std::string& product, const std::string& context = "pack") {
    return {id, product, context, "data/ProductConfig_1", 499, "2026-03-02T10:00:00"};
  }
  // The two files a delivery saves: step 0 pays into the player's file, step 1 puts a pack into
  // the album's. Both helpers are static so that the lambdas below, which capture nothing, can
  // call them.
  static std::string playerFile() { return SaveFile::pathOf(StorageUtil::FILE_NAME); }
  static std::string albumFile() { return SaveFile::pathOf("/paster_data.fun"); }
};

// A begun step carries the hash its file had before the save. If the file still has that hash at
// the restart, the save did not happen and the step runs; if it differs, the save went through and
// the step must not run again. The cases stage the first with the file's current hash and the
// second with a made-up hash that does not match.
TEST_F(StoreRecovery, AnOpenReceiptRunsEachStepThatDidNotHappenAndNoOtherOnce) {
  DataManager::SetGameData();  // the player's file exists, as it does after any purchase
  const ProductConfig amounts = *ProductConfig::load("data/ProductConfig_1");
  struct Case {
    const char* name;
    void (*leftBehind)(ReceiptLedger&, const std::string& id);
    bool coinsPaid;  // the first step's save happened before the kill
    // The packs still to be drawn at the restart: limited_pack pays one, so this is 1 unless the
    // album's save already happened.
    size_t packsLeft;
  };
  const Case cases[] = {
      {"paid, nothing delivered", [](ReceiptLedger&, const std::string&) {}, false, 1},
      {"killed before the coins' save",
       [](ReceiptLedger& l, const std::string& id) { l.begin(id, 0, "game_data.fun", fileHash(playerFile())); }, false,
       1},
      {"killed after the coins' save",
       [](ReceiptLedger& l, const std::string& id) { l.begin(id, 0, "game_data.fun", "0000000000000000"); }, true, 1},
      {"killed before the pack's save",
       [](ReceiptLedger& l, const std::string& id) {
         // With step 0 marked done only step 1 is in question, and the album's current hash says
         // its save did not happen.
         l.begin(id, 0, "game_data.fun", "0000000000000000");
         l.done(id, 0);
         l.begin(id, 1, "paster_data.fun", fileHash(albumFile()));
       },
       true, 1},
      {"killed after the pack's save",
       [](ReceiptLedger& l, const std::string& id) {
         l.begin(id, 0, "game_data.fun", "0000000000000000");
         l.done(id, 0);
         l.begin(id, 1, "paster_data.fun", "0000000000000000");
       },
       true, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All the cases share one ledger, and an id can be paid only once, so each case needs its own.
    const std::string id = "receipt" + std::to_string(n++);
    {
      ReceiptLedger left = ledger();
      ASSERT_TRUE(left.paid(receipt(id, "limited_pack")));
      c.leftBehind(left, id);
    }
    // Earlier cases have paid into the same save, so the checks compare with the balance before
    // this one.
    const int32_t coins = DataManager::GetGameData().coin;
    const int32_t wild = DataManager::GetGameData().tool_wild;
    drawn.clear();
    EXPECT_EQ(Store::finishOpenReceipts(), 1);
    // The coins and the two wild tools belong to the same first step, so they are paid together or
    // not at all.
    EXPECT_EQ(DataManager::GetGameData().coin, coins + (c.coinsPaid ? 0 : amounts.limite_coin));
    EXPECT_EQ(DataManager::GetGameData().tool_wild, wild + (c.coinsPaid ? 0 : 2));
    EXPECT_EQ(drawn.size(), c.packsLeft);
    const ReceiptLedger after = ledger();
    const ReceiptRecord* record = after.find(id);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->confirmed);
    EXPECT_EQ(Store::finishOpenReceipts(), 0) << "nothing is left open";
  }
}

TEST_F(StoreRecovery, AConfirmedReceiptIsNeverDeliveredAgain) {
  {
    ReceiptLedger left = ledger();
    ASSERT_TRUE(left.paid(receipt("r1", "coinxl", "page")));
    // No step was ever recorded for this receipt, so the confirmed mark alone must keep it from
    // being delivered.
    ASSERT_TRUE(left.confirm("r1"));
  }
  const int32_t coins = DataManager::GetGameData().coin;
  EXPECT_EQ(Store::finishOpenReceipts(), 0);
  EXPECT_EQ(DataManager::GetGameData().coin, coins);
  EXPECT_TRUE(drawn.empty());
}

TEST_F(StoreRecovery, RestoreGivesTheNonConsumablesBackAndNeverTheConsumables) {
  {
    ReceiptLedger account = ledger();
    // Both receipts are confirmed, so restoring cannot go by what is still open. It goes by the
    // kind of product: removead_small is the non-consumable, which makes the count below 1.
    ASSERT_TRUE(account.paid(receipt("r1", "removead_small")));
    ASSERT_TRUE(account.confirm("r1"));
    ASSERT_TRUE(account.paid(receipt("r2", "coinxl", "page")));
    ASSERT_TRUE(account.confirm("r2"));
  }
  // A fresh save beside the account.
  GameData& player = DataManager::GetGameData();
  ASSERT_FALSE(player.removeAds);
  const int32_t coins = player.coin;
  EXPECT_EQ(Store::restorePurchases(), 1);
  EXPECT_TRUE(DataManager::GetGameData().removeAds);
  EXPECT_EQ(DataManager::GetGameData().coin, coins);
  EXPECT_TRUE(drawn.empty());
  // Drops the data in memory, so the next read shows what restoring wrote to the file.
  DataManager::forget();
  EXPECT_TRUE(DataManager::GetGameData().removeAds) << "saved";
  // The receipt is still in the account, but the player already has what it gives, so it is not
  // counted again.
  EXPECT_EQ(Store::restorePurchases(), 0) << "nothing more to give back";
}

TEST_F(StoreRecovery, AnAccountWithoutNonConsumablesRestoresNothing) {
  {
    ReceiptLedger account = ledger();
    // Buying this pack also removes ads, but it is a consumable, so its receipt gives nothing back
    // to a fresh save.
    ASSERT_TRUE(account.paid(receipt("r1", "luxury_pack")));
    ASSERT_TRUE(account.confirm("r1"));
  }
  EXPECT_EQ(Store::restorePurchases(), 0);
  EXPECT_FALSE(DataManager::GetGameData().removeAds) << "the luxury pack's removed ads went with its save";
}

}  // namespace
