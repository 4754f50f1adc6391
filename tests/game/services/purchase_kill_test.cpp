// Nothing a purchase pays is lost or paid twice: a child game buys "coinxl"
// and the luxury pack again and again and is killed with SIGKILL at random
// moments (the sheet open, after Buy, in the middle of a delivery's saves,
// between its sticker packs, with the popups up). Each restart finishes what
// the killed run left open; then, and at the end, every paid receipt of the
// ledger was granted exactly once (the coins and the album's stickers add up)
// and a purchase killed before its receipt was written granted nothing.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/resources.h"
#include "game/services/purchase_grant.h"
#include "game/services/receipt_ledger.h"
#include "game/state/product_config.h"
#include "game/state/storage_util.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"
#include "support/save_dump.h"

namespace {

using testing_support::ChildProcess;
using testing_support::dumpedSave;
using testing_support::ScratchDir;
using testing_support::stickerCopiesIn;

constexpr int32_t START_COINS = 100;
constexpr int KILLS = 80;
constexpr int64_t STICKERS_PER_PACK = 11;  // every pack they pay is of level 4

// The coins and stickers the first `count` receipts of the ledger in `dir` grant, at the amounts of `config`.
std::pair<int64_t, int64_t> granted(const std::string& dir, size_t count, const ProductConfig& config) {
  const ReceiptLedger ledger = ReceiptLedger::open(dir);
  int64_t coins = START_COINS;
  int64_t stickers = 0;
  for (size_t i = 0; i < count && i < ledger.records().size(); ++i) {
    const Receipt& receipt = ledger.records()[i].receipt;
    const auto grant = grantFor(receipt.product, receipt.context, config);
    EXPECT_TRUE(grant) << receipt.product;
    if (!grant) continue;
    for (const auto& [kind, amount] : grant->rewards) coins += kind == RewardKind::COIN ? amount : 0;
    stickers += STICKERS_PER_PACK * static_cast<int64_t>(grant->packLevels.size());
  }
  return {coins, stickers};
}

TEST(PurchaseKill, EveryPaidReceiptIsGrantedExactlyOnceWhereverTheGameWasKilled) {
  engine::Resources::global().setRoots({PG_DEFAULT_ASSETS, PG_SOURCE_ASSETS});
  const std::optional<ProductConfig> amounts = ProductConfig::load("data/ProductConfig_1");
  ASSERT_TRUE(amounts);
  ScratchDir data;
  {
    const std::string before = engine::Files::dataDir();
    engine::Files::setDataDir(data.path());
    GameData player;
    player.coin = START_COINS;
    ASSERT_TRUE(StorageUtil::SaveData(player));
    engine::Files::setDataDir(before);
  }
  std::mt19937 random(27);
  std::uniform_int_distribution<int> linesBeforeKill(1, 60);
  int killed = 0, checked = 0;
  for (int run = 0; run < KILLS; ++run) {
    ChildProcess game(PG_PURCHASE_KILL_CHILD, {data.path()});
    ASSERT_TRUE(game.started());
    const int lines = linesBeforeKill(random);
    for (int n = 0; n < lines; ++n) {
      const auto line = game.line();
      if (!line) break;
      // The restart has finished what the killed run left: it holds exactly what its receipts grant.
      if (line->rfind("settled ", 0) != 0) continue;
      int64_t coins = 0, stickers = 0;
      size_t receipts = 0;
      int open = -1;
      std::istringstream(line->substr(8)) >> coins >> stickers >> receipts >> open;
      ++checked;
      EXPECT_EQ(open, 0) << "run " << run;
      EXPECT_EQ(std::make_pair(coins, stickers), granted(data / "store", receipts, *amounts)) << "run " << run;
    }
    killed += game.killNow() == -SIGKILL;
  }
  EXPECT_GT(killed, KILLS / 2) << "most runs died in the middle of their purchases";
  EXPECT_GT(checked, KILLS / 4) << "many restarts were checked";
  ChildProcess settle(PG_PURCHASE_KILL_CHILD, {data.path(), "settle"});
  settle.rest();
  ASSERT_EQ(settle.wait(), 0);

  const ReceiptLedger ledger = ReceiptLedger::open(data / "store");
  for (const ReceiptRecord& record : ledger.records()) EXPECT_TRUE(record.confirmed) << record.receipt.id << " was left open";
  const size_t receipts = ledger.records().size();
  const auto [coins, stickers] = granted(data / "store", receipts, *amounts);
  EXPECT_GT(receipts, static_cast<size_t>(KILLS / 2));
  const nlohmann::json player = dumpedSave(data / "game_data.fun");
  ASSERT_TRUE(player.is_object());
  EXPECT_EQ(player["coin"].get<int64_t>(), coins) << "the coins of " << receipts << " receipts, each once";
  EXPECT_TRUE(player["removeAds"].get<bool>());
  EXPECT_EQ(stickerCopiesIn(dumpedSave(data / "paster_data.fun")), stickers) << "every pack of every receipt, each once";
}

}  // namespace
