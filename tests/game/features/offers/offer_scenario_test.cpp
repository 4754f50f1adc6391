// A player's day on the real screens: level 30 on a new day opens the
// limited pack; buying it pays it, shows its sticker pack and starts the next
// offer; then the shop page buys one coin product and cancels another. The
// store's ledger holds exactly the two paid receipts, complete, and the save
// files hold what they paid.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>

#include "game/features/album/album_fixture.h"
#include "game/features/offers/offer_pack.h"
#include "game/features/offers/pack_timer.h"
#include "game/services/app_settings.h"
#include "game/services/receipt_ledger.h"
#include "game/services/store.h"

namespace {

class OfferScenario : public album_test::AlbumFixture {
 protected:
  OfferScenario() {
    player().curlevel = 30;
    StartScene::ReSetMapIndex();
    timers().packDate = app.now().addDays(-1);
    timers().showpacktime = 0;
    timers().welcomeDay = TimeManger::today();  // the day's welcome-back gift was taken
    ConstValue::firstEnterMain = true;          // the run's first home screen
  }
  void answer(int key) {
    app.advanceFrames(1);
    ASSERT_NE(app.find("Scene/Canvas/PurchaseSheet"), nullptr);
    app.app().input().keyDown(key);
    app.advance(std::stof(AppSettings::get(AppSettings::STORE_CONFIRM_LATENCY)) + 0.1f);
  }
  // Claims the coins popup and closes the sticker packs as they come.
  void closeRewards() {
    for (int i = 0; i < 20 && (opened("reward") || opened("pasterReward")); ++i) {
      app.advance(1.5f);
      app.tap("Scene/Canvas/reward/claimBtn");
      app.tap("Scene/Canvas/pasterReward/root/okBtn");
      app.advance(1);
    }
  }
};

TEST_F(OfferScenario, TheDaysLimitedPackAndTheShopPageLeaveTwoCompleteReceipts) {
  openHome();
  app.advance(1);
  ASSERT_EQ(opened("limitedpack"), 1) << "the new day's offer";
  EXPECT_EQ(timers().packId, PackTimer::LIMITED_PACK);
  const GameData before = player();
  const int32_t stickers = copies();
  ASSERT_TRUE(app.tap("Scene/Canvas/limitedpack/bg/buyBtn"));
  answer(SDLK_RETURN);
  const ProductConfig& amounts = *ConstValue::shopConfig();
  EXPECT_EQ(player().coin, before.coin + amounts.limite_coin);
  EXPECT_EQ(player().tool_wild, before.tool_wild + 2);
  EXPECT_EQ(copies(), stickers + 11) << "one pack of level 4";
  app.advance(OfferPack::SHRINK_TIME + 0.1f);  // the popup shrinks away
  EXPECT_EQ(opened("limitedpack"), 0);
  EXPECT_EQ(opened("pasterReward") + opened("reward"), 1) << "the coins popup first";
  closeRewards();
  EXPECT_EQ(timers().packId, PackTimer::WELCOME_PACK) << "the next offer started";
  EXPECT_GE(timers().packTime1, TimeManger::nowStamp() - 3) << "when the last sticker pack closed";

  const int32_t coins = player().coin;
  // The home screen's next entry step, the day's missions, came up behind the offer.
  ASSERT_EQ(opened("page4"), 1);
  app.advance(1);
  ASSERT_TRUE(app.tap("Scene/Canvas/page4/root/closeBtn"));
  app.advance(1);
  ASSERT_TRUE(app.tap("Scene/Canvas/bottomBg/tab4"));
  app.advance(1);
  auto* list = app.find<engine::ScrollView>("Scene/Canvas/PageView/content/shopPage/shopScroll");
  ASSERT_NE(list, nullptr);
  list->setNormalizedPosition(0);
  app.advanceFrames(1);
  ASSERT_TRUE(app.tap("Scene/Canvas/PageView/content/shopPage/shopScroll/content/item4/buyBtn"));
  answer(SDLK_RETURN);
  closeRewards();
  ASSERT_TRUE(app.tap("Scene/Canvas/PageView/content/shopPage/shopScroll/content/item5/buyBtn"));
  answer(SDLK_ESCAPE);
  EXPECT_EQ(player().coin, coins + amounts.coinm);

  const ReceiptLedger ledger = ReceiptLedger::open(Store::accountDir());
  ASSERT_EQ(ledger.records().size(), 2u);
  EXPECT_EQ(ledger.records()[0].receipt.product, "limited_pack");
  EXPECT_EQ(ledger.records()[1].receipt.product, "coinm");
  EXPECT_EQ(ledger.records()[1].receipt.context, "page");
  for (const ReceiptRecord& record : ledger.records()) EXPECT_TRUE(record.confirmed) << record.receipt.product;
  const GameData saved = savedPlayer();
  EXPECT_EQ(saved.coin, coins + amounts.coinm);
  EXPECT_TRUE(saved.removeAds) << "coinm on the page";
  EXPECT_EQ(savedAlbum().size(), PasterManager::GetPasters().size());
}

}  // namespace
