// The testers' panel in the settings menu: shown only in developer mode, it
// steps and jumps levels with the original toasts, adds or takes balances
// within 0 and the int32 limit, and wins a level in play once.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <functional>
#include <limits>

#include "engine/widgets.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/screens/test_layer.h"
#include "game/state/storage_util.h"
#include "game/state/time_manger.h"
#include "game/table/table_fixture.h"
#include "home_fixture.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using table_test::TableFixture;

// Ends in a slash so that a button or label name can be appended directly.
constexpr const char* PANEL = "Scene/Canvas/setMenu/TestLayer/";

// Two cards on the table and a pile: the level stays in play until tapped.
MapData twoCards() {
  // The 6 could be played on the 7 and the 2 could not, but no test here taps either card, so the
  // level ends only when the panel wins it.
  return level({card(0, 6, CardColor::Spade, -100, 0), card(1, 2, CardColor::Club, 100, 0)}, 3,
               {fixedDraw(2, CardColor::Heart, 7)});
}

// Any label of the scene that shows `text` (a toast).
bool shows(engine::Node& root, const std::string& text) {
  // The cast gives null for a node that is not a label, and the condition then stops before
  // reading its text. A hidden label does not count, so a toast that has gone is not found.
  if (auto* label = dynamic_cast<engine::Text*>(&root); label && label->text() == text && root.activeInHierarchy())
    return true;
  for (const auto& child : root.children())
    if (shows(*child, text)) return true;
  return false;
}

class TestPanelInAGame : public testing::Test {
 protected:
  // Developer mode is set before the table starts, so the menu is built with it. The 0.6 s wait
  // lets the menu finish opening before a test presses anything.
  void open(int32_t levelNumber, bool debug = true) {
    ConstValue::isDebug = debug;
    t.start(twoCards(), levelNumber);
    ASSERT_TRUE(t.untilIdle());
    ASSERT_TRUE(t.app.tap("Scene/Canvas/bottomBg/setBtn"));
    t.app.advance(0.6f);
  }
  engine::Node* panel() { return t.app.find("Scene/Canvas/setMenu/TestLayer"); }
  // Types into the panel's field key by key (after clearing it).
  void type(const std::string& text) {
    // The tap gives the field the keyboard; without it the keys below would not reach it.
    ASSERT_TRUE(t.app.tap(std::string(PANEL) + "input_text"));
    engine::Input& input = t.app.app().input();
    // Twelve deletions are enough for the longest text typed in these tests, and extra ones on an
    // empty field do no harm.
    for (int i = 0; i < 12; ++i) input.keyDown(SDLK_BACKSPACE);
    // Characters go in one at a time, so the field's filter judges each against what is already
    // there. Return then ends the editing.
    for (char c : text) input.textInput(std::string(1, c));
    input.keyDown(SDLK_RETURN);
  }
  // True means that the button received the tap, not that anything changed: refused jumps and
  // amounts return true as well.
  bool press(const std::string& button) { return t.app.tap(std::string(PANEL) + button); }
  bool toast(const std::string& text) { return shows(t.app.root(), text); }

  TableFixture t;
};

TEST_F(TestPanelInAGame, ItShowsWithTheMenuOnlyInDeveloperMode) {
  open(12, false);
  ASSERT_TRUE(t.app.find("Scene/Canvas/setMenu/musicBtn")->active());
  EXPECT_FALSE(panel()->active());
}

TEST_F(TestPanelInAGame, ItShowsTheLevelAndEveryBalance) {
  Wallet::set(Currency::Coin, 1234, WalletSource::Test);
  open(12);
  ASSERT_TRUE(panel()->activeInHierarchy());
  EXPECT_EQ(t.app.find<engine::Text>(std::string(PANEL) + "text_level")->text(), "Level: 12");
  EXPECT_EQ(t.app.find<engine::Text>(std::string(PANEL) + "btn_goldcoin/num")->text(), "1,234");
}

TEST_F(TestPanelInAGame, PreviousOnTheFirstLevelAndNextOnTheLastKeepTheLevelAndSaySo) {
  open(1);
  EXPECT_TRUE(press("btn_previous"));
  EXPECT_EQ(DataManager::GetGameData().curlevel, 1);
  EXPECT_TRUE(toast("\xE5\xB7\xB2\xE7\xBB\x8F\xE6\x98\xAF\xE7\xAC\xAC\xE4\xB8\x80\xE5\x85\xB3\xE4\xBA\x86\xEF\xBC\x8C"
                    "\xE5\x88\xAB\xE5\x86\x8D\xE7\x82\xB9\xE4\xBA\x86"));  // 已经是第一关了，别再点了
  t.app.advance(2);
  EXPECT_EQ(t.app.app().scenes().currentName(), GameScene::NAME);

  // Changed while the panel is open, so the next button has to read the current level and not the
  // one shown when the panel opened.
  DataManager::GetGameData().curlevel = ConstValue::MaxLevel;
  EXPECT_TRUE(press("btn_next"));
  EXPECT_EQ(DataManager::GetGameData().curlevel, 2400);
  EXPECT_TRUE(toast("\xE5\xB7\xB2\xE7\xBB\x8F\xE6\x98\xAF\xE6\x9C\x80\xE5\x90\x8E\xE4\xB8\x80\xE5\x85\xB3\xE4\xBA\x86"
                    "\xEF\xBC\x8C\xE5\x88\xAB\xE5\x86\x8D\xE7\x82\xB9\xE4\xBA\x86"));  // 已经是最后一关了，别再点了
}

TEST_F(TestPanelInAGame, NextSavesTheLevelSetsTheMapIndexAndOpensTheTableAgain) {
  // Going from 49 to 50 also moves the map index from 1 to 2, so a level stepped without
  // recomputing the index would be noticed.
  open(49);
  EXPECT_TRUE(press("btn_next"));
  EXPECT_EQ(DataManager::GetGameData().curlevel, 50);
  // Read from storage, since the check above would also pass with a level changed only in memory.
  EXPECT_EQ(StorageUtil::LoadData().curlevel, 50);
  EXPECT_EQ(TimeManger::GetTimeInfo().mapIndex, 2);
  t.app.advance(1);
  EXPECT_EQ(t.app.app().scenes().currentName(), GameScene::NAME);
}

TEST_F(TestPanelInAGame, AmountsAreAddedWithinZeroAndTheInt32Limit) {
  Wallet::set(Currency::Coin, 3, WalletSource::Test);
  Wallet::set(Currency::Life, 2, WalletSource::Test);
  // One below the limit, so adding 5 would overflow an int32 sum; the balance has to stop at the
  // maximum.
  Wallet::set(Currency::Wild, std::numeric_limits<int32_t>::max() - 1, WalletSource::Test);
  open(12);
  type("-5");
  EXPECT_TRUE(press("btn_goldcoin"));
  EXPECT_EQ(Wallet::balance(Currency::Coin), 0) << "3 - 5 stops at 0";
  EXPECT_EQ(StorageUtil::LoadData().coin, 0);
  EXPECT_EQ(t.gc().boosterBar().coinNum, 0) << "the table shows it";
  type("");
  EXPECT_TRUE(press("btn_freelives"));
  EXPECT_EQ(Wallet::balance(Currency::Life), 3) << "an empty field adds 1";
  type("5");
  EXPECT_TRUE(press("btn_universal"));
  EXPECT_EQ(Wallet::balance(Currency::Wild), std::numeric_limits<int32_t>::max());
  // The field keeps its text after a press, so the same 7 goes to both buttons. The undo balance
  // ends at 7, which means it started from 0.
  type("7");
  EXPECT_TRUE(press("btn_plus5"));
  EXPECT_TRUE(press("btn_withdraw"));
  EXPECT_EQ(Wallet::balance(Currency::Add5), DataManager::GetGameData().tool_add5);
  EXPECT_EQ(DataManager::GetGameData().tool_back, 7);
  EXPECT_EQ(t.app.find<engine::Text>(std::string(PANEL) + "btn_withdraw/num")->text(), "7");
}

TEST_F(TestPanelInAGame, AnAmountThatIsNoNumberChangesNothing) {
  Wallet::set(Currency::Coin, 40, WalletSource::Test);
  open(12);
  type("-");
  EXPECT_TRUE(press("btn_goldcoin"));
  // Too large for an int32, so the amount itself is refused and the 40 coins stay. That differs
  // from a valid amount whose sum passes the limit, which is cut off there.
  type("99999999999");
  EXPECT_TRUE(press("btn_goldcoin"));
  EXPECT_EQ(Wallet::balance(Currency::Coin), 40);
  type("1a2");
  EXPECT_EQ(t.app.find<engine::InputField>(std::string(PANEL) + "input_text")->text(), "12") << "digits only";
  // The minus comes after a digit and is dropped as it is typed, so the field holds 34.
  type("3-4");
  EXPECT_EQ(t.app.find<engine::InputField>(std::string(PANEL) + "input_text")->text(), "34") << "a minus leads or nothing";
}

TEST_F(TestPanelInAGame, AJumpNeedsALevelOfTheMap) {
  open(12);
  const std::string invalid =
      "\xE8\xBE\x93\xE5\x85\xA5\xE6\x97\xA0\xE6\x95\x88\xEF\xBC\x8C\xE8\xAF\xB7\xE8\xBE\x93\xE5\x85\xA5"
      "1~2400\xE7\x9A\x84\xE5\x85\xB3\xE5\x8D\xA1\xEF\xBC\x81";  // 输入无效，请输入1~2400的关卡！
  EXPECT_EQ(TestLayer::badLevelToast(), invalid);
  type("");
  EXPECT_TRUE(press("btn_jump"));
  EXPECT_TRUE(toast("\xE8\xAF\xB7\xE8\xBE\x93\xE5\x85\xA5\xE4\xB8\x80\xE4\xB8\xAA\xE6\x9C\x89\xE6\x95\x88\xE5\x85\xB3"
                    "\xE5\x8D\xA1"));  // 请输入一个有效关卡
  // A lone minus is no number, and 0 and 2401 lie just outside the valid 1 to 2400. All three
  // share one toast, so one left over from the round before would hide a missing one; an empty
  // field has a toast of its own.
  for (const char* bad : {"-", "0", "2401"}) {
    t.app.advance(2);  // the last toast is gone
    type(bad);
    EXPECT_TRUE(press("btn_jump")) << bad;
    EXPECT_TRUE(toast(invalid)) << bad;
    EXPECT_EQ(DataManager::GetGameData().curlevel, 12) << bad;
  }
  type("50");
  EXPECT_TRUE(press("btn_jump"));
  EXPECT_EQ(DataManager::GetGameData().curlevel, 50);
  EXPECT_EQ(TimeManger::GetTimeInfo().mapIndex, 2);
  t.app.advance(1);
  EXPECT_EQ(t.app.app().scenes().currentName(), GameScene::NAME) << "no home screen open: the table";
}

TEST_F(TestPanelInAGame, WinPaysOnceAndOnlyForALevelInPlay) {
  open(12);
  const int32_t coins = DataManager::GetGameData().coin;
  EXPECT_TRUE(press("btn_winner"));
  EXPECT_TRUE(ConstValue::playNext) << "the win sequence runs at once";
  t.app.advance(0.5f);
  EXPECT_FALSE(panel()->activeInHierarchy()) << "the panel and its menu close";
  auto* layer = panel()->getComponent<TestLayer>();
  ASSERT_TRUE(layer);
  // Called directly because the panel is hidden by now and its button can no longer be tapped.
  layer->OnClickWinner();  // a second press
  // Long enough for the whole win sequence, so a second win would have shown up as level 14 or as
  // another popup.
  t.app.advance(12);
  EXPECT_EQ(DataManager::GetGameData().curlevel, 13) << "one win";
  int popups = 0;
  // The comparison adds 1 for each child named winlayer and 0 for the others.
  for (const auto& child : t.gc().node()->children()) popups += child->name() == "winlayer";
  EXPECT_EQ(popups, 1);
  EXPECT_GT(DataManager::GetGameData().coin, coins);
}

TEST(TestPanel, AWinDuringTheDealIsRefused) {
  TableFixture t;
  ConstValue::isDebug = true;
  GameControl& gc = t.start(twoCards(), 12);
  // start() returns while the cards are still being dealt, so this call comes too early and must
  // change nothing; the same call succeeds once the table is idle.
  EXPECT_FALSE(gc.winAtOnce()) << "still dealing";
  ASSERT_TRUE(t.untilIdle());
  EXPECT_TRUE(gc.winAtOnce());
  EXPECT_FALSE(gc.winAtOnce()) << "its end began";
}

class TestPanelAtHome : public home_test::HomeFixture {
 protected:
  void SetUp() override {
    // The jump to level 50 further down moves the home screen to map index 2, so the lists 0 to 2
    // must all exist.
    for (int scene = 0; scene < 3; ++scene) writeMapList(scene);
    ConstValue::isDebug = true;
    player().curlevel = 5;
    openHome();
    ASSERT_TRUE(app.tap("Scene/Canvas/topBg/setBtn"));
    app.advance(0.6f);
  }
  std::string label(const std::string& path) {
    auto* text = app.find<engine::Text>("Scene/Canvas/setMenu/TestLayer/" + path);
    // A label that is missing gives a readable text in the failed comparison instead of a null
    // access.
    return text ? text->text() : "<missing>";
  }
};

TEST_F(TestPanelAtHome, WithoutAGameTheLevelButtonsRestAndAJumpOpensTheHomeScreenAgain) {
  engine::Node* panel = app.find("Scene/Canvas/setMenu/TestLayer");
  ASSERT_TRUE(panel && panel->activeInHierarchy());
  EXPECT_FALSE(app.find("Scene/Canvas/setMenu/TestLayer/text_level")->active());
  EXPECT_FALSE(app.find<engine::Button>("Scene/Canvas/setMenu/TestLayer/btn_next")->interactable());
  // The button is not interactable but still receives the tap, so this is true while the level
  // stays at 5.
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/TestLayer/btn_next"));
  EXPECT_EQ(player().curlevel, 5);
  // Coins and lives show on the home screen at once.
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/TestLayer/btn_goldcoin"));
  EXPECT_EQ(label("btn_goldcoin/num"), Utils::FormatMoney(player().coin));
  ASSERT_TRUE(app.tap("Scene/Canvas/setMenu/TestLayer/input_text"));
  // Sent as one piece and without deleting first, since nothing has been typed into the field yet.
  app.app().input().textInput("50");
  app.app().input().keyDown(SDLK_RETURN);
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/TestLayer/btn_jump"));
  EXPECT_EQ(player().curlevel, 50);
  EXPECT_EQ(timers().mapIndex, 2);
  app.advance(1.5f);
  // The jump was made from the home screen, so it comes back there; the same jump during a game
  // opens the table.
  EXPECT_EQ(app.app().scenes().currentName(), MainScene::NAME);
}

}  // namespace
