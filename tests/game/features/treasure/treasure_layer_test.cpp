// The treasure event on the home screen: its 28-day window of every 30 days,
// the exchange popup (limits, too few balloons, every reward of an item paid
// before it shows), the discounted starts on the start button, and the
// settlement of the balloons left.
#include "game/features/treasure/treasure_layer.h"

#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "game/features/album/paster_manager.h"
#include "game/features/treasure/cost_off.h"
#include "game/features/treasure/treasure_home.h"
#include "game/features/treasure/treasure_item.h"
#include "game/features/treasure/treasure_rules.h"
#include "game/frame/utils.h"
#include "game/screens/home_fixture.h"
#include "game/screens/my_reward.h"

namespace {

// Runs the treasure event on a real home screen with a clock set to a chosen day of the cycle. The
// fixture stores level, balloons and round before the home opens, because opening decides whether
// the event runs, is closed or must be settled first. Exchange tests then open the popup, tap an
// item and read the balances, often after `forget()` so that they come from the save. The last
// tests move the day or the stored round to reach the settlement.
constexpr const char* LAYER = "Scene/Canvas/Treasure";

// 9 February 2026 is day 0 of the event's 51st cycle since 1 January 2022.
HeadlessOptions cycleDay(int day) {
  HeadlessOptions options;
  // 1 January 2022 to 9 February 2026 is 1461 + 39 = 1500 days, and 1500 / 30 = 50 exactly, so day
  // 0 here opens round 50, the 51st counted from 0.
  options.start = engine::DateTime::fromDate(2026, 2, 9, 10, 0, 0, engine::DateTimeKind::Local).addDays(day);
  return options;
}

class TreasureTest : public home_test::HomeFixture {
 protected:
  // The start time goes to the base fixture, so the clock is set before anything below runs. Day 5
  // is well inside the 28 days.
  explicit TreasureTest(HeadlessOptions options = cycleDay(5)) : HomeFixture(options) {
    for (int scene = 0; scene < 3; ++scene) writeMapList(scene);
    ConstValue::firstEnterMain = false;
    engine::Prefs::global().setInt("new_active", 1);  // the check has run before
    // Equal to the round the clock falls in, so opening the home sees no new cycle; a test below
    // sets 49 to force one.
    engine::Prefs::global().setInt(TreasureRules::ROUND_PREF, 50);
  }
  // Looks the data up at each call, so it stays right after `TimeManger::forget()`; a reference
  // kept across that call might not.
  TreasureData& store() { return *timers().treasureData; }
  // Saves both records before opening the home. The balloon count is overwritten each time, with 0
  // when none is given, so a count set earlier does not survive this call.
  MainScene& openAt(int level, int32_t diamonds = 0) {
    player().curlevel = level;
    player().life = 0;
    DataManager::SetGameData();
    store().diamondNum = diamonds;
    TimeManger::SetTimeInfo();
    StartScene::ReSetMapIndex();
    return openHome();
  }
  engine::Node* button() { return ConstValue::main->featureButton(TreasureHome::BUTTON); }
  // Creates the popup directly, past the button and its level check, which is how a test at level
  // 5 can use it. The wait lets it pop in before a tap.
  TreasureLayer& openLayer() {
    Utils::instantiateOnCanvas(TreasureLayer::TEMPLATE);
    app.advance(0.6f);
    return *app.find(LAYER)->getComponent<TreasureLayer>();
  }
  TreasureItem& row(TreasureLayer& layer, size_t p) { return *layer.itemList[p]; }
  bool buy(TreasureItem& item) { return app.tap(item.buyBtn->path()); }
  std::string label(const engine::NodeRef& node) { return node.as<engine::Text>()->text(); }
  void claimReward() {
    app.advance(1);
    auto* popup = app.find("Scene/Canvas/reward");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(app.tap(popup->getComponent<MyReward>()->claimBtn->path()));
    app.advance(3);
  }
  // A list of one item of each given rewards, limit 3, price 10.
  void writeList(const nlohmann::json& rewards) {
    // The id must be 0, the item's position, or the list would be refused and the event stay
    // closed. Tests write the list before they open the home.
    nlohmann::json list = nlohmann::json::array();
    list.push_back({{"id", 0}, {"limit", 3}, {"price", 10}, {"reward", rewards}, {"detail", ""}});
    write("data/diamond_data.json", nlohmann::json{{"list", list}}.dump());
  }
};

TEST_F(TreasureTest, TheButtonOpensTheEventAboveLevel40) {
  openAt(40);
  // Level 40 is the last one locked: the button is there to tap, but it brings up a notice and no
  // popup.
  ASSERT_TRUE(app.tap(button()->path()));
  app.advanceFrames(2);
  EXPECT_EQ(opened("Treasure"), 0);
  EXPECT_EQ(text("Scene/Canvas/noadtxt/Text"), "Reach level 41 to Unlock!");
  EXPECT_FALSE(ConstValue::OpenDiamondGame);
  openAt(41, 12);
  EXPECT_TRUE(ConstValue::OpenDiamondGame);
  ASSERT_TRUE(app.tap(button()->path()));
  app.advance(0.6f);
  ASSERT_EQ(opened("Treasure"), 1);
  TreasureLayer& layer = *app.find(LAYER)->getComponent<TreasureLayer>();
  EXPECT_EQ(label(layer.diamondText), "12");
  // Day 5 has 28 - 5 = 23 days left.
  EXPECT_EQ(label(layer.timeText), "23 days");
  EXPECT_EQ(layer.itemList.size(), TreasureList::icons().size());
}

TEST_F(TreasureTest, TheBalloonsOfAWonLevelFlyToTheButton) {
  ConstValue::GetDiamondNum = 3;
  openAt(41, 3);
  app.advance(0.5f + 0.05f);  // the map is in place
  EXPECT_EQ(opened("diamond"), 3);
  EXPECT_EQ(ConstValue::GetDiamondNum, 0);
  // Adds up the stages of the flight, 1.1 s in all, after which no balloon may be left on screen.
  app.advance(0.2f + 0.1f + 0.6f + 0.1f + 0.1f);
  EXPECT_EQ(opened("diamond"), 0) << "each landed on the button";
  // The store held 3 before the flight and still does, so the animation must not credit them
  // again.
  EXPECT_EQ(store().diamondNum, 3) << "the win popup credited them";
}

TEST_F(TreasureTest, AListTheGameCannotHonourKeepsTheEventClosed) {
  // A single item with id 1 stands at position 0, which the parser refuses.
  write("data/diamond_data.json", R"({"list": [{"id": 1, "limit": 1, "price": 1, "reward": [{"type": 1, "num": 1}]}]})");
  openAt(41, 5);
  EXPECT_FALSE(button()->activeInHierarchy());
  EXPECT_FALSE(ConstValue::OpenDiamondGame) << "no balloons on the cards";
}

TEST_F(TreasureTest, AnItemCountsItsExchangesAndStopsAtItsLimit) {
  writeList({{{"type", 1}, {"num", 100}}});
  openAt(41, 100);
  TreasureLayer& layer = openLayer();
  TreasureItem& item = row(layer, 0);
  EXPECT_EQ(label(item.limitText), "0/3");
  for (int n = 1; n <= 2; ++n) {
    ASSERT_TRUE(buy(item));
    claimReward();
  }
  EXPECT_EQ(label(item.limitText), "2/3");
  // Two exchanges at 10 each leave 100 - 20 = 80; the third leaves the 70 read back from the save
  // below.
  EXPECT_EQ(label(layer.diamondText), "80");
  ASSERT_TRUE(buy(item));
  claimReward();
  EXPECT_EQ(label(item.limitText), "3/3");
  // At the limit the button is disabled, so a fourth exchange cannot be started although 70
  // balloons would pay for it.
  EXPECT_FALSE(item.buyBtn.as<engine::Button>()->interactable());
  EXPECT_EQ(label(item.diamondText), "");
  TimeManger::forget();
  EXPECT_EQ(store().diamondNum, 70);
  EXPECT_EQ(store().exchangeDict->at(0), 3);
}

TEST_F(TreasureTest, TooFewBalloonsSpendNothingAndOfferToGoPlay) {
  writeList({{{"type", 1}, {"num", 100}}});
  // One balloon short of the price of 10, the nearest count that must be refused.
  openAt(41, 9);
  TreasureLayer& layer = openLayer();
  const GameData before = player();
  ASSERT_TRUE(buy(row(layer, 0)));
  app.advanceFrames(2);
  EXPECT_EQ(opened("TreasureLow"), 1);
  TimeManger::forget();
  EXPECT_EQ(store().diamondNum, 9);
  EXPECT_EQ(TreasureRules::exchanged(0), 0);
  EXPECT_EQ(player(), before);
  app.advance(1);
  ASSERT_TRUE(app.tap("Scene/Canvas/TreasureLow/bg/goBtn"));
  app.advanceFrames(2);
  EXPECT_EQ(opened("TreasureLow"), 0);
  EXPECT_EQ(opened("Treasure"), 0) << "go closes the exchange too";
}

TEST_F(TreasureTest, ASeveralItemExchangePaysEveryItemBeforeItShows) {
  writeList({{{"type", 1}, {"num", 300}}, {{"type", 3}, {"num", 2}}, {{"type", 22}, {"num", 2}}});
  // Set before `openAt`, which saves the record, so the reload further down starts from zero and
  // not from an older balance.
  player().coin = 0;
  player().tool_wild = 0;
  openAt(41, 10);
  TreasureLayer& layer = openLayer();
  int32_t before = 0;
  for (const auto& page : PasterManager::GetPasters())
    for (const Paster& p : page) before += p.num;
  ASSERT_TRUE(buy(row(layer, 0)));
  DataManager::forget();
  // Replaces the album in memory with the saved one before the popup is claimed, so stickers
  // counted below were on disk by then.
  PasterManager::GetPasters() = PasterManager::LoadData();
  EXPECT_EQ(player().coin, 300);
  EXPECT_EQ(player().tool_wild, 2);
  int32_t after = 0;
  for (const auto& page : PasterManager::GetPasters())
    for (const Paster& p : page) after += p.num;
  // Only a rise is checked, not an exact number of stickers.
  EXPECT_GT(after, before) << "both packs in the album";
  claimReward();
  EXPECT_EQ(opened("pasterReward"), 1) << "then the packs show";
}

TEST_F(TreasureTest, TwoDiscountedStartsMakeOneWindowOnTheStartButton) {
  writeList({{{"type", 31}, {"num", 0}}});
  openAt(5);  // a start costs 1000 coins here
  TreasureLayer& layer = openLayer();
  // Set after opening, because `openAt(5)` put the count to 0; 20 pays for exactly two exchanges
  // at 10.
  store().diamondNum = 20;
  ASSERT_TRUE(buy(row(layer, 0)));
  app.advanceFrames(2);
  EXPECT_EQ(opened("CostOffTip"), 1);
  app.advance(0.6f);
  ASSERT_TRUE(app.tap("Scene/Canvas/CostOffTip/bg/okbtn"));
  // With the 0.6 s above this makes 100 s between the two exchanges, which the countdown must show
  // as already spent.
  app.advance(99.4f);
  ASSERT_TRUE(buy(row(layer, 0)));
  app.advanceFrames(1);
  engine::Node* start = ConstValue::main->startButton();
  ASSERT_TRUE(start->find("costOffNode")->activeInHierarchy());
  EXPECT_FALSE(start->find("costNode")->activeInHierarchy());
  EXPECT_EQ(start->find<engine::Text>("costOffNode/old")->text(), "1,000");
  // 850 is the 1000 coins less 15 percent.
  EXPECT_EQ(start->find<engine::Text>("costOffNode/cost")->text(), "850");
  auto* countdown = start->find("costOffNode")->getComponent<CostOff>();
  ASSERT_NE(countdown, nullptr);
  // 18:20 is 1100 s; with the 100 s already gone the two exchanges make 1200 s, so the second
  // lengthens the running window.
  EXPECT_EQ(countdown->timeText.as<engine::Text>()->text(), "18:20");
  app.advance(1100);
  EXPECT_TRUE(countdown->isStop);
  EXPECT_TRUE(start->find("costNode")->activeInHierarchy()) << "the full price again";
}

TEST_F(TreasureTest, TheSettlementPaysTwentyCoinsABalloonAndClearsTheCounts) {
  openAt(41, 37);
  store().exchangeDict = std::map<int32_t, int32_t>{{0, 2}, {3, 1}};
  // Changed after `openAt`, so it has to be saved again or the reload below would bring back the
  // old balance.
  player().coin = 5;
  DataManager::SetGameData();
  Utils::instantiateOnCanvas("Treasure/TreasureEnd");
  app.advance(0.6f);
  EXPECT_EQ(text("Scene/Canvas/TreasureEnd/bg/coinText"), "x740");
  ASSERT_TRUE(app.tap("Scene/Canvas/TreasureEnd/bg/okbtn"));
  // Both records are dropped straight after the tap, so the checks show that payment and clearing
  // were saved without waiting for a reward popup.
  DataManager::forget();
  TimeManger::forget();
  // 37 balloons at 20 coins are 740, and 740 + 5 = 745.
  EXPECT_EQ(player().coin, 745);
  EXPECT_EQ(store().diamondNum, 0);
  EXPECT_TRUE(store().isOver);
  EXPECT_TRUE(store().exchangeDict->empty());
}

// `buttonText` is compared only when the event runs, so a pause day leaves it empty.
struct CycleCase {
  int day;
  bool running;
  const char* buttonText;
};

class TreasureCycleTest : public TreasureTest, public ::testing::WithParamInterface<CycleCase> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so `GetParam()` can already
  // choose the clock here.
  TreasureCycleTest() : TreasureTest(cycleDay(GetParam().day)) {}
};

TEST_P(TreasureCycleTest, TheEventRunsItsDaysThenSettlesAndANewOneStartsClean) {
  const CycleCase& c = GetParam();
  // Set before `openAt`, whose save then carries the old exchanges along with the 15 balloons.
  store().exchangeDict = std::map<int32_t, int32_t>{{0, 2}};
  openAt(41, 15);
  EXPECT_EQ(ConstValue::OpenDiamondGame, c.running);
  EXPECT_EQ(button()->activeInHierarchy(), c.running);
  if (c.running) {
    EXPECT_EQ(button()->find<engine::Text>("Text")->text(), c.buttonText);
    EXPECT_EQ(opened("TreasureEnd2"), 0);
    return;
  }
  EXPECT_EQ(opened("TreasureEnd2"), 1) << "the balloons left are settled";
}

// The first day, the last running day and the first day of the pause: the edges where an error of
// one day would show.
INSTANTIATE_TEST_SUITE_P(Days, TreasureCycleTest,
                         ::testing::Values(CycleCase{0, true, "28 days"}, CycleCase{27, true, "1 days"},
                                           CycleCase{28, false, ""}));

TEST_F(TreasureTest, ANewCycleSettlesTheStoreOfTheOldOneBeforeItStarts) {
  // One round behind the clock's 50, so the home finds balloons and exchanges left from a cycle
  // that has ended.
  engine::Prefs::global().setInt(TreasureRules::ROUND_PREF, 49);
  store().exchangeDict = std::map<int32_t, int32_t>{{0, 2}};
  openAt(41, 15);
  EXPECT_EQ(opened("TreasureEnd2"), 1);
  // Although the clock is inside a running window, the event stays closed until the old balloons
  // are settled.
  EXPECT_FALSE(ConstValue::OpenDiamondGame);
  app.advance(0.6f);
  ASSERT_TRUE(app.tap("Scene/Canvas/TreasureEnd2/bg/okbtn"));
  claimReward();
  // The home must be opened again for the new cycle to begin; only then are the old exchanges gone
  // and the stored round 50.
  openAt(41);
  EXPECT_TRUE(ConstValue::OpenDiamondGame) << "the new cycle runs";
  EXPECT_TRUE(store().exchangeDict->empty());
  EXPECT_EQ(engine::Prefs::global().getInt(TreasureRules::ROUND_PREF), 50);
}

}  // namespace
