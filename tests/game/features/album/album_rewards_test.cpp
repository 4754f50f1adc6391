// What the album pays: a page's box, the whole album, and recycled duplicates.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game/features/album/paster_layer.h"
#include "game/features/album/paster_page.h"
#include "game/features/album/recovery_layer.h"
#include "game/frame/utils.h"
#include "game/screens/my_reward.h"
#include "album_fixture.h"

namespace {

using album_test::AlbumFixture;

class AlbumRewards : public AlbumFixture {
 protected:
  // Puts the popup on the canvas, shows the page and runs one frame before the test looks at it.
  // Pages count from 1 here, while the saved lists count from 0, so page 3 is pasterReward[2].
  PasterLayer& openPage(int32_t page) {
    engine::Node* popup = Utils::instantiateOnCanvas(PasterLayer::TEMPLATE);
    auto* layer = popup->getComponent<PasterLayer>();
    layer->show(page);
    app.advanceFrames(1);
    return *layer;
  }
};

// Follows the box through a first tap, a second tap while the popup is still open, and a tap after
// the page is opened again. Only the first may pay.
TEST_F(AlbumRewards, AFullPagePaysItsBoxOnceASeason) {
  player().coin = 100;
  player().life = 1;
  fill(3);
  openHome();
  openPage(3);
  EXPECT_TRUE(shown("Scene/Canvas/pasterLayer/root/bottom/guang"));
  EXPECT_TRUE(app.tap("Scene/Canvas/pasterLayer/root/bottom/xiang"));
  // savedPlayer drops the data in memory and loads the file, so these amounts prove that the
  // reward was written and not only credited.
  const GameData paid = savedPlayer();
  EXPECT_EQ(paid.coin, 100 + 75000);
  EXPECT_EQ(paid.life, 1 + 4);
  EXPECT_EQ(paid.tool_wild, 3);
  EXPECT_TRUE(savedTimers().pasterReward[2]) << "marked paid with the credit, before the chest's animation";
  EXPECT_EQ(opened("boxReward"), 1);
  app.advance(0.6f);
  // The second tap may be refused or accepted; the check fails only if it was accepted and the
  // coins changed.
  EXPECT_FALSE(app.tap("Scene/Canvas/pasterLayer/root/bottom/xiang") && player().coin != 100 + 75000);
  EXPECT_EQ(player().coin, 100 + 75000);
  // A new popup has to work out the box's state from the records, not from what the first one
  // remembered.
  app.find("Scene/Canvas/pasterLayer")->destroy();
  openPage(3);
  EXPECT_TRUE(shown("Scene/Canvas/pasterLayer/root/bottom/completed"));
  EXPECT_EQ(app.find<engine::Image>("Scene/Canvas/pasterLayer/root/bottom/xiang")->sprite(), PasterLayer::BOX_OPEN);
  app.tap("Scene/Canvas/pasterLayer/root/bottom/xiang");
  EXPECT_EQ(player().coin, 100 + 75000) << "once a season";
}

TEST_F(AlbumRewards, AnIncompletePageShowsWhatItsBoxHoldsAndPaysNothing) {
  fill(2);
  // Takes away the sixth sticker of page 2, so a single gap is enough to keep the box shut.
  PasterManager::GetPasters()[1][5].num = 0;
  openHome();
  openPage(2);
  EXPECT_TRUE(app.tap("Scene/Canvas/pasterLayer/root/bottom/xiang"));
  EXPECT_EQ(opened("GiftBoxSmall"), 1);
  EXPECT_EQ(player().coin, 0);
  EXPECT_FALSE(timers().pasterReward[1]);
}

// Page n is filled with n copies of each sticker, so the album counts as whole with duplicates in
// it too.
TEST_F(AlbumRewards, TheWholeAlbumPaysAMillionWhenItsTabIsSelectedOnceASeason) {
  for (int32_t page = 1; page <= 5; ++page) fill(page);
  openHome();
  EXPECT_TRUE(app.tap("Scene/Canvas/bottomBg/tab3"));
  EXPECT_EQ(savedPlayer().coin, PasterPage::ALBUM_REWARD) << "paid at once";
  EXPECT_TRUE(savedTimers().bigReward);
  EXPECT_EQ(opened("reward"), 0);
  // Just past the 1.6 s delay. The coins were saved before it, so closing the game in between
  // loses only the popup.
  app.advance(1.65f);
  EXPECT_EQ(opened("reward"), 1) << "shown 1.6 s later";
  EXPECT_EQ(app.find<engine::Image>(std::string(PAGE) + "complete")->sprite(), PasterPage::COMPLETE_SPRITE);
  // Removed so that a second popup would show up in the last count.
  app.find("Scene/Canvas/reward")->destroy();
  app.tap("Scene/Canvas/bottomBg/tab2");
  app.tap("Scene/Canvas/bottomBg/tab3");
  app.advance(2);
  EXPECT_EQ(player().coin, PasterPage::ALBUM_REWARD);
  EXPECT_EQ(opened("reward"), 0);
}

// Worked through: 4 copies leave 3 duplicates, each worth its rarity of 5, so 15 stars. With the
// 30 already held that makes 45; a life costs 40, so one life is paid and 5 stars stay on the bar.
TEST_F(AlbumRewards, RecyclingPaysItsLivesAtTheTapAndShowsThemAfterTheCount) {
  player().life = 2;
  timers().recoveryStar = 30;
  PasterManager::GetPasters()[2][11].num = 4;  // three duplicates of rarity 5
  PasterManager::SavePasterList();
  openHome();
  Utils::instantiateOnCanvas(RecoveryLayer::TEMPLATE);
  app.advance(0.5f);
  EXPECT_EQ(text("Scene/Canvas/recoverlayer/bg/totalText"), "+15");
  EXPECT_EQ(text("Scene/Canvas/recoverlayer/bg/addbtn5/Text"), "3");
  EXPECT_EQ(text("Scene/Canvas/recoverlayer/bg/barText"), "30/40");
  EXPECT_TRUE(app.tap("Scene/Canvas/recoverlayer/bg/recoveryBtn"));
  EXPECT_EQ(savedPlayer().life, 3) << "one life, before the count-up";
  EXPECT_EQ(savedTimers().recoveryStar, 5);
  EXPECT_EQ(savedAlbum()[2][11].num, 1);
  // The count-up takes 0.02 s for each of the 15 stars, with 0.1 s allowed on either side: 0.5 s
  // in all.
  app.advance(0.1f + 0.02f * 15 + 0.1f);
  EXPECT_EQ(text("Scene/Canvas/recoverlayer/bg/barText"), "5/40");
  EXPECT_EQ(text("Scene/Canvas/recoverlayer/bg/freeText"), "+1");
  app.advance(0.5f);
  EXPECT_EQ(opened("recoverlayer"), 0);
  EXPECT_EQ(opened("reward"), 1);
  // The life was credited at the tap, so the popup must not add it again.
  EXPECT_EQ(player().life, 3) << "the popup only shows the life";
}

// Two duplicates of rarity 1 add 2 stars to the 2 held. 4 of 40 buys no life, so no reward follows
// and the popup stays, with its button switched off.
TEST_F(AlbumRewards, RecyclingWithoutALifeKeepsThePopupOpenWithTheBarAdvanced) {
  timers().recoveryStar = 2;
  PasterManager::GetPasters()[0][0].num = 3;  // two duplicates of rarity 1
  PasterManager::SavePasterList();
  openHome();
  Utils::instantiateOnCanvas(RecoveryLayer::TEMPLATE);
  app.advance(0.5f);
  EXPECT_TRUE(app.tap("Scene/Canvas/recoverlayer/bg/recoveryBtn"));
  app.advance(1.5f);
  EXPECT_EQ(opened("recoverlayer"), 1);
  EXPECT_EQ(text("Scene/Canvas/recoverlayer/bg/barText"), "4/40");
  EXPECT_EQ(savedTimers().recoveryStar, 4);
  EXPECT_EQ(player().life, 0);
  EXPECT_FALSE(app.find<engine::Button>("Scene/Canvas/recoverlayer/bg/recoveryBtn")->interactable());
}

}  // namespace
