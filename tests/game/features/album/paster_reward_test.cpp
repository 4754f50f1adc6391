// The sticker-pack popup: its cards, its close, and a pack level it does not know.
#include "game/features/album/paster_reward.h"

#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game/features/album/paster_sprites.h"
#include "game/frame/event_manager.h"
#include "game/frame/utils.h"
#include "album_fixture.h"

namespace {

using album_test::AlbumFixture;

// Checks the sticker-pack popup on a headless home screen. Each popup test calls openHome() first,
// then puts the popup on the canvas, either through open() and show() with a pack level or by
// tapping the starter pack. The tests move the app clock in steps matched to the animation and
// compare the cards on screen with the album's copies. The card positions are checked on their
// own, without an app.
class PasterRewardTest : public AlbumFixture {
 protected:
  PasterReward& open() {
    engine::Node* popup = Utils::instantiateOnCanvas(PasterReward::TEMPLATE);
    return *popup->getComponent<PasterReward>();
  }
};

TEST(PasterRewardSlots, CardsLandOnTheirRows) {
  // Card indices count from zero, so {3, 2} is the last of three cards. With eleven cards, cards
  // 3, 7 and 10 land at y 400, 120 and -160, which are rows 280 apart.
  const struct {
    int count, card;
    engine::Vec2 at;
  } cases[] = {{3, 0, {-209, 200}}, {3, 2, {209, 200}},  {5, 4, {104, 0}},     {7, 6, {0, -160}},
               {9, 8, {209, -160}}, {11, 3, {270, 400}}, {11, 7, {270, 120}}, {11, 10, {180, -160}}};
  for (const auto& c : cases) {
    EXPECT_EQ(PasterReward::slot(c.card, c.count).x, c.at.x) << c.count << "/" << c.card;
    EXPECT_EQ(PasterReward::slot(c.card, c.count).y, c.at.y) << c.count << "/" << c.card;
  }
}

TEST_F(PasterRewardTest, ThePackShowsItsStickersFaceDownThenTurnsThem) {
  openHome();
  PasterReward& popup = open();
  popup.show(3);
  app.advanceFrames(1);
  ASSERT_EQ(popup.itemLists.size(), 9u);
  EXPECT_EQ(copies(), 9);
  auto* card = popup.itemLists[8].as<engine::Image>();
  // The nine copies are in the album while the last card is still hidden, so the grant does not
  // wait for the animation.
  EXPECT_FALSE(card->active());
  app.advance(1.8f + 0.8f + 0.1f);
  EXPECT_TRUE(card->active());
  EXPECT_NE(card->sprite().find("back_"), std::string::npos);
  app.advance(0.8f + 0.9f + 0.4f);
  EXPECT_NE(card->sprite().find("ka"), std::string::npos) << card->sprite();
  EXPECT_TRUE(popup.okBtn->active());
}

TEST_F(PasterRewardTest, ClosingRefreshesTheAlbumTellsTheMissionsAndRunsItsCallback) {
  openHome();
  int told = 0, called = 0;
  EventManager::Instance().AddEventListener(EventManager::REFRESS_MISS, {nullptr, "test"},
                                            [&told](const EventPayload&) { ++told; });
  PasterReward& popup = open();
  popup.SetReceive([&called] { ++called; });
  popup.show(0);
  app.advance(3.2f);
  EXPECT_TRUE(app.tap("Scene/Canvas/pasterReward/root/okBtn"));
  app.advance(0.2f * 3 + 0.7f);
  EXPECT_EQ(opened("pasterReward"), 0);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(text(std::string(PAGE) + "title/dotBg/Text"), "3 new") << "the album tab drew again";
}

TEST_F(PasterRewardTest, APackLevelOutsideZeroToFourGrantsNothingAndCloses) {
  openHome();
  int told = 0;
  EventManager::Instance().AddEventListener(EventManager::REFRESS_MISS, {nullptr, "test"},
                                            [&told](const EventPayload&) { ++told; });
  // 5 and -1 are the nearest values outside the range. The counter is not reset between them, so 2
  // means one notice per refused pack.
  for (int32_t level : {5, -1}) {
    open().show(level);
    app.advanceFrames(1);
    EXPECT_EQ(opened("pasterReward"), 0) << level;
  }
  EXPECT_EQ(copies(), 0);
  EXPECT_EQ(told, 2) << "the missions go on";
}

TEST_F(PasterRewardTest, TheFreeStarterPackIsInTheAlbumAsSoonAsItIsTapped) {
  openHome();
  Utils::instantiateOnCanvas("package/startPasterPack");
  app.advance(0.5f);
  EXPECT_TRUE(app.tap("Scene/Canvas/startPasterPack/bg/freeBtn"));
  // The test moves no time between the tap and these checks, so the grant cannot depend on the
  // reward popup, which is looked for 0.35 s later.
  EXPECT_EQ(savedAlbum() == freshAlbum(), false);
  EXPECT_EQ(copies(), 5);
  app.advance(0.35f);
  EXPECT_EQ(opened("startPasterPack"), 0);
  EXPECT_EQ(opened("pasterReward"), 1);
  EXPECT_EQ(copies(), 5) << "shown, not drawn again";
}

}  // namespace
