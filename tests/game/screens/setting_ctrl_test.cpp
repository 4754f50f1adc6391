/*
 * Works the settings menu by taps, on the home screen and on the game screen, and checks what each
 * button leaves behind: preferences, sprites, popups, saved data and the scene shown. The home
 * tests open the home screen in SetUp, tap the gear and advance half a second, so that the menu's
 * animation is over before an item is tapped. The game tests start a one-card table and reach a
 * menu of the same node name from the bottom bar. Switches are read both from the running game and
 * from the preferences, because a change must reach both.
 */
#include "engine/audio.h"
#include "engine/core/prefs.h"
#include "engine/widgets.h"
#include "game/frame/audio_manger.h"
#include "game/frame/base_singelton.h"
#include "game/frame/scene_music.h"
#include "game/screens/setting_ctrl.h"
#include "game/services/receipt_ledger.h"
#include "game/services/store.h"
#include "game/table/game_control.h"
#include "game/table/rules/fixed_deal.h"
#include "home_fixture.h"

namespace {

using home_test::HomeFixture;

class SettingCtrlTest : public HomeFixture {
 protected:
  void SetUp() override {
    writeMapList(0);
    player().curlevel = 5;
    openHome();
  }
  // The node is looked up on each call, so this still works after the restart test has loaded the
  // scenes again. Items of a closed menu are found too, which lets the tests ask active() on them.
  engine::Node* menu(const std::string& item) { return app.find("Scene/Canvas/setMenu/" + item); }
  bool tapGear() { return app.tap("Scene/Canvas/topBg/setBtn"); }
};

TEST_F(SettingCtrlTest, TheGearOpensTheMenuAndASecondTapWithinItsAnimationDoesNothing) {
  EXPECT_FALSE(menu("musicBtn")->active());
  EXPECT_TRUE(tapGear());
  app.advance(0.5f);
  EXPECT_TRUE(menu("musicBtn")->active());
  EXPECT_TRUE(menu("quitBtn")->active());
  EXPECT_FLOAT_EQ(menu("quitBtn")->scale().x, 1.0f);
  // The tap returns false because another node receives it, but it still has an effect: it starts
  // closing the menu.
  EXPECT_FALSE(tapGear()) << "the open menu's catcher lies over the gear and closes it";
  // Only 0.2 s into the close the gear gets the tap again, hence true, but the menu ignores it.
  // The next 0.5 s make 0.7 s in all, so a menu that had wrongly reopened would be visible by
  // then.
  app.advance(0.2f);
  EXPECT_TRUE(tapGear()) << "within 0.45 s of the close: ignored";
  app.advance(0.5f);
  EXPECT_FALSE(menu("musicBtn")->active()) << "closed by the first tap, not opened again";
  EXPECT_FALSE(menu("blackLayer")->active());
}

TEST_F(SettingCtrlTest, MusicAndSoundSwitchesAreKeptInThePreferences) {
  tapGear();
  app.advance(0.5f);
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/musicBtn"));
  // The default passed to getInt is the opposite of the expected value, so a key that was never
  // written fails the check too: 1 where 0 is expected, and 0 where 1 is expected at the end.
  EXPECT_EQ(engine::Prefs::global().getInt("is_music", 1), 0);
  EXPECT_FALSE(AudioManger::getInstance().isMusic);
  EXPECT_EQ(dynamic_cast<engine::Image*>(menu("musicBtn"))->sprite(), "ui/btn_music_off");
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/soundBtn"));
  EXPECT_EQ(engine::Prefs::global().getInt("is_sound", 1), 0);
  EXPECT_FALSE(AudioManger::getInstance().isSound);
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/musicBtn"));
  EXPECT_EQ(engine::Prefs::global().getInt("is_music", 0), 1);
}

TEST_F(SettingCtrlTest, TheWinnableDealsSwitchIsKeptInItsPreference) {
  // Checked while the menu is still closed: the button has to show the switch's state from the
  // start, not only after a first tap.
  EXPECT_EQ(dynamic_cast<engine::Image*>(menu("dealsBtn"))->sprite(), "ui/btn_deals_off");
  tapGear();
  app.advance(0.5f);
  EXPECT_TRUE(menu("dealsBtn")->active());
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/dealsBtn"));
  EXPECT_TRUE(GameControl::winnableDealsOnly());
  EXPECT_EQ(engine::Prefs::global().getInt(GameControl::WINNABLE_DEALS_PREF, 0), 1);
  EXPECT_EQ(dynamic_cast<engine::Image*>(menu("dealsBtn"))->sprite(), "ui/btn_deals");
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/dealsBtn"));
  EXPECT_FALSE(GameControl::winnableDealsOnly());
}

TEST_F(SettingCtrlTest, QuitReturnsToTheStartScreenWhichOnlyShowsPlay) {
  app.advance(1);
  ConstValue::hasInitSdk = true;  // start-up ran earlier in this run
  tapGear();
  app.advance(0.5f);
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/quitBtn"));
  app.advance(0.5f);
  EXPECT_EQ(app.app().scenes().currentName(), StartScene::NAME);
  // Two frames are enough because hasInitSdk is true; a first start would keep the button hidden
  // while its bar fills.
  app.advanceFrames(2);
  EXPECT_TRUE(app.find("Scene/Canvas/playBtn")->activeInHierarchy());
}

TEST_F(SettingCtrlTest, MusicTurnedOffStaysOffAfterARestart) {
  tapGear();
  app.advance(0.5f);
  ASSERT_TRUE(app.tap("Scene/Canvas/setMenu/musicBtn"));
  SingletonRegistry::resetAll();  // a new run reads the switches from the preferences again
  // Going through the start screen makes openHome() enter the home screen anew, so the sprite and
  // the silence below come from the stored switch and not from the tap above.
  ASSERT_TRUE(app.loadScene("StartScene"));
  openHome();
  EXPECT_EQ(engine::Prefs::global().getInt("is_music", 1), 0);
  EXPECT_FALSE(AudioManger::getInstance().isMusic);
  // With the music off the node may have no audio source at all, so null counts as silence; only a
  // playing source fails.
  auto* source = app.find("Scene/Canvas/Audio")->getComponent<engine::AudioSource>();
  EXPECT_TRUE(source == nullptr || !source->isPlaying()) << "the menu stopped the scene's music";
  EXPECT_EQ(dynamic_cast<engine::Image*>(menu("musicBtn"))->sprite(), "ui/btn_music_off");
}

TEST_F(SettingCtrlTest, TheMenuOffersTheRedeemCodeTheHelpSheetAndTheStatistics) {
  tapGear();
  app.advance(0.5f);
  for (const char* item : {"codeBtn", "helpBtn", "statsBtn"}) EXPECT_TRUE(menu(item)->active()) << item;
  writePopup(SettingCtrl::CODE_TEMPLATE);
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/codeBtn"));
  EXPECT_EQ(opened("CodeExchange"), 1) << "redeem codes open by template name";
  app.advance(0.5f);
  EXPECT_FALSE(menu("musicBtn")->active()) << "the menu closed first";
  // Choosing an item closed the menu, so it has to be opened again before the next item can be
  // tapped.
  tapGear();
  app.advance(0.5f);
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/helpBtn"));
  EXPECT_EQ(opened("howto"), 1);
}

TEST_F(SettingCtrlTest, RestorePurchasesGivesTheAccountsOwnedNoAdsBackToThisSave) {
  // The purchase goes into the account's ledger and not into this save. The flag is still false
  // before the menu opens, so only the restore button can have set it.
  ReceiptLedger account = ReceiptLedger::open(Store::accountDir());
  ASSERT_TRUE(account.paid({"r1", "removead_small", "pack", "data/ProductConfig_1", 299, "2026-03-01T09:00:00"}));
  ASSERT_TRUE(account.confirm("r1"));
  ASSERT_FALSE(player().removeAds);
  tapGear();
  app.advance(0.5f);
  ASSERT_TRUE(app.tap("Scene/Canvas/setMenu/restoreBtn"));
  // Drops the loaded player data, so the next read has to come from storage. Without this the flag
  // in memory would pass even if nothing had been saved.
  DataManager::forget();
  EXPECT_TRUE(player().removeAds) << "saved";
}

// The game screen's menu: its quit gives the level up.
class GameSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The only card is a 2 against a 7, which do not follow each other, so the level stays
    // unfinished while the menu is used.
    table.start(table_test::level({table_test::card(0, 2, CardColor::Spade, 0, 0)}, 2,
                                  {table_test::fixedDraw(1, CardColor::Heart, 7)}),
                40);
    table.untilIdle();
  }
  engine::Node* canvas() { return table.app.find("Scene/Canvas"); }
  void quitWithStreak(int32_t winCount) {
    // Set before the quit button is tapped, because the streak decides which popup opens: 2 gives
    // quitStreak, 0 gives quitlayer.
    TimeManger::GetTimeInfo().winCount = winCount;
    ASSERT_TRUE(table.app.tap("Scene/Canvas/bottomBg/setBtn"));
    table.app.advance(0.5f);
    EXPECT_EQ(canvas()->children().back()->name(), "setMenu") << "the open menu is in front of everything";
    ASSERT_TRUE(table.app.tap("Scene/Canvas/setMenu/quitBtn"));
    table.app.advanceFrames(1);
  }
  table_test::TableFixture table;
};

TEST_F(GameSettingTest, QuitWithAStreakOfTwoAsksWithTheStreak) {
  quitWithStreak(2);
  EXPECT_NE(table.app.find("Scene/Canvas/quitStreak"), nullptr);
  EXPECT_EQ(table.app.find("Scene/Canvas/quitlayer"), nullptr);
}

TEST_F(GameSettingTest, QuitWithoutAStreakAsksThePlainWay) {
  quitWithStreak(0);
  EXPECT_NE(table.app.find("Scene/Canvas/quitlayer"), nullptr);
  EXPECT_EQ(table.app.find("Scene/Canvas/quitStreak"), nullptr);
}

TEST_F(GameSettingTest, GivingUpPastTheStreaksLastStepLeavesFive) {
  quitWithStreak(8);
  table.app.advance(0.5f);
  // Despite its name this button gives the level up. The streak of 8 is not cleared but drops to
  // 5.
  ASSERT_TRUE(table.app.tap("Scene/Canvas/quitStreak/bg/continueBtn"));
  EXPECT_EQ(TimeManger::GetTimeInfo().winCount, 5);
}

// On the game screen the switch decides the next deal: its open cards fixed and proven winnable.
TEST_F(GameSettingTest, TheWinnableDealsSwitchChangesTheNextDeal) {
  using table_test::card;
  // Every card has the value 0, which leaves its value undecided; openCardsOf() reports the cards
  // still in that state after the start.
  const MapData open = table_test::level({card(0, 0, 1, -100, 100, {3}), card(1, 0, 1, 0, 100, {3, 4}),
                                          card(2, 0, 1, 100, 100, {4}), card(3, 0, 1, -50, 40),
                                          card(4, 0, 1, 50, 40), card(5, 0, 1, 250, 40)},
                                         12);
  EXPECT_TRUE(openCardsOf(table.start(open, 41).mapData).any()) << "off: the values come as the cards turn";
  table.untilIdle();
  ASSERT_TRUE(table.app.tap("Scene/Canvas/bottomBg/setBtn"));
  table.app.advance(0.5f);
  ASSERT_TRUE(table.app.tap("Scene/Canvas/setMenu/dealsBtn"));
  // The switch is tapped while level 41 is on the table, so its effect is looked for in a new
  // start.
  EXPECT_FALSE(openCardsOf(table.start(open, 42).mapData).any()) << "on: the whole deal is fixed first";
}

TEST_F(GameSettingTest, AClosedMenuGoesBackBehindTheTable) {
  ASSERT_TRUE(table.app.tap("Scene/Canvas/bottomBg/setBtn"));
  table.app.advance(0.5f);
  ASSERT_TRUE(table.app.tap("Scene/Canvas/setMenu/blackLayer"));
  table.app.advance(0.5f);
  // Opening made the menu the last child of the canvas. Closing has to put it back at MENU_ORDER,
  // or it would stay in front of the table.
  EXPECT_EQ(table.app.find("Scene/Canvas/setMenu")->siblingIndex(), SettingCtrl::MENU_ORDER);
  EXPECT_FALSE(table.app.find("Scene/Canvas/setMenu/quitBtn")->active());
}

}  // namespace
