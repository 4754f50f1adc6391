// The pass popup: level-ups chained while the experience lasts, the end of
// the track, claims paid in full before anything shows (each sticker pack in
// the album, then its popup), the gold pass offer after a free claim, the
// purchase celebrated while the popup is open and a failed purchase.
#include "game/features/pass/gold_pass.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/features/album/paster_manager.h"
#include "game/features/pass/buy_gold_pass.h"
#include "game/frame/event_manager.h"
#include "game/frame/utils.h"
#include "pass_fixture.h"

namespace {

using pass_test::PassFixture;

// The offer that follows a free claim; the popup's own upgrade button opens `BuyGoldPass` instead,
// so the tests tell the two apart by name.
constexpr const char* OFFER = "BuyGoldPass2";

class GoldPassTest : public PassFixture {
 protected:
  // The pass timers must be set before `openAt`, which saves them and opens the home screen. Level
  // 25 is the lowest at which the pass button shows. The popup comes back two frames old, so a due
  // level-up is still ahead.
  GoldPass& openOn(int32_t passLv, int32_t passExp = 0, bool bought = false) {
    timers().passLv = passLv;
    timers().passExp = passExp;
    timers().buyGoldPass = bought;
    openAt(25);
    return openPass();
  }
  std::string shownText(const engine::NodeRef& label) { return label.as<engine::Text>()->text(); }
  float barFill(GoldPass& pass) { return pass.imgExpBar.as<engine::Image>()->fillAmount(); }
  // Adds up every sticker's count and not the number of different stickers, so a pack that deals
  // only duplicates still raises the total.
  int32_t copies() {
    int32_t held = 0;
    for (const auto& page : PasterManager::GetPasters())
      for (const Paster& p : page) held += p.num;
    return held;
  }
  // Gives the pack 6 s to play before its button is tapped and 2 s for the next one to appear. A
  // failed ASSERT here leaves only this helper; the calling test goes on.
  void closePack() {
    app.advance(6);
    ASSERT_TRUE(app.tap("Scene/Canvas/pasterReward/root/okBtn"));
    app.advance(2);
  }
};

TEST_F(GoldPassTest, ExperienceForThreeLevelsChainsThreeLevelUpsEachSaved) {
  // 18 experience pays for exactly three levels of 6, leaving 12, 6 and then 0.
  GoldPass& pass = openOn(0, 18);  // the packaged first three levels need 6 each
  EXPECT_TRUE(pass.levelingUp());
  EXPECT_EQ(shownText(pass.textExp), "18/6");
  app.advance(0.6f + 5.2f);
  // Forgetting the timers makes the next `timers()` read the save, so the checks cannot pass on
  // values held only in memory.
  TimeManger::forget();
  EXPECT_EQ(timers().passLv, 1) << "saved at the end of the first";
  EXPECT_EQ(timers().passExp, 12);
  // Each further level-up is given a 0.5 s gap and 5.2 s of its own; two of them take the level
  // from 1 to 3.
  app.advance(0.5f + 5.2f + 0.5f + 5.2f);
  TimeManger::forget();
  EXPECT_EQ(timers().passLv, 3);
  EXPECT_EQ(timers().passExp, 0);
  EXPECT_FALSE(pass.levelingUp()) << "the chain ends without experience";
  // The label shows the level being worked on, one above `passLv`: 3 finished levels read 4.
  // `passList` counts from 0, so index 3 is that fourth level's entry.
  EXPECT_EQ(shownText(pass.textLv), "4");
  EXPECT_EQ(shownText(pass.textExp), "0/" + std::to_string(pass.passList[3].exp));
  for (int32_t level = 1; level <= 3; ++level) EXPECT_TRUE(shown(freeCell(pass, level).btnClaim)) << level;
  EXPECT_FALSE(shown(freeCell(pass, 4).btnClaim));
  EXPECT_FALSE(shown(goldCell(pass, 1).btnClaim)) << "no gold claims without the gold pass";
}

TEST_F(GoldPassTest, TheLastLevelShowsAnEmptyBar) {
  // With all 30 levels finished there is no next one to pay for, so the 40 experience left over
  // must neither fill the bar nor start a level-up.
  GoldPass& pass = openOn(30, 40);
  EXPECT_EQ(shownText(pass.textExp), "0/0");
  EXPECT_EQ(shownText(pass.textLv), "31");
  EXPECT_FLOAT_EQ(barFill(pass), 0);
  EXPECT_FALSE(pass.levelingUp());
}

TEST_F(GoldPassTest, AFreeClaimIsPaidAndSavedFirstThenOffersTheGoldPassUnlessBought) {
  for (const bool bought : {false, true}) {
    SCOPED_TRACE(bought ? "bought" : "not bought");
    player().coin = 50;
    // The 50 coins are saved before the claim, so the 150 read back later can only be 50 plus the
    // reward's 100.
    DataManager::SetGameData();
    GoldPass& pass = openOn(1, 0, bought);
    ASSERT_TRUE(app.tap(freeCell(pass, 1).btnClaim->path()));
    // Both stores are forgotten before the reward popup is claimed, so the checks below see what
    // the tap itself saved. A payout left to the popup would still read 50 here.
    DataManager::forget();
    TimeManger::forget();
    EXPECT_EQ(player().coin, 150) << "the packaged level 1's 100 coins";
    EXPECT_EQ(timers().passFreeClaimList, std::vector<int32_t>{1});
    EXPECT_TRUE(shown(freeCell(pass, 1).spGou));
    EXPECT_FALSE(shown(freeCell(pass, 1).btnClaim));
    claimReward();
    EXPECT_EQ(opened(OFFER), bought ? 0 : 1);
    // A second payment by the popup would read 250.
    EXPECT_EQ(player().coin, 150) << "the popup only showed it";
    // Only the round without the gold pass has an offer to remove; left in place it could be
    // counted in the next round, which expects none.
    if (auto* offer = app.find("Scene/Canvas/" + std::string(OFFER))) offer->destroy();
    // Clears the claim list, without which level 1 would already be claimed in the second round.
    TimeManger::startFresh();
  }
}

TEST_F(GoldPassTest, EveryPackOfAClaimIsInTheAlbumBeforeTheFirstShows) {
  writeSeason({0, {{21, 1}, {22, 1}}});
  // The gold pass counts as bought, so no offer follows the claim and only the pack popups are
  // left to count.
  GoldPass& pass = openOn(1, 0, true);
  const int32_t before = copies();
  ASSERT_TRUE(app.tap(freeCell(pass, 1).btnClaim->path()));
  // Puts the saved album in place of the one in memory, so `drawn` counts only stickers that were
  // on disk before the first pack is closed.
  PasterManager::GetPasters() = PasterManager::LoadData();
  const int32_t drawn = copies() - before;
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(opened("pasterReward"), 1);
  closePack();
  EXPECT_EQ(opened("pasterReward"), 1) << "the second pack";
  closePack();
  EXPECT_EQ(opened("pasterReward"), 0);
  EXPECT_EQ(copies() - before, drawn) << "showing draws nothing more";
}

TEST_F(GoldPassTest, ACardBackIsOwnedOnceAndWorn) {
  // Code 13 is card back 3, as code 20 is card back 10. The player already owns 3, so the claim
  // must leave the list at 0 and 3 without a second 3, and still put the design on.
  writeSeason({0, {{13, 1}}});
  player().haveCardbgList = std::vector<int32_t>{0, 3};
  DataManager::SetGameData();
  GoldPass& pass = openOn(1, 0, true);
  ASSERT_TRUE(app.tap(freeCell(pass, 1).btnClaim->path()));
  DataManager::forget();
  EXPECT_EQ(player().haveCardbgList, (std::vector<int32_t>{0, 3}));
  EXPECT_EQ(player().cardBgId, 3);
  app.advanceFrames(2);
  EXPECT_EQ(opened("name_seting"), 1) << "the profile shows the new design";
}

TEST_F(GoldPassTest, BuyingWhileOpenUnlocksTheReachedGoldClaimsAfterTwoAndAHalfSeconds) {
  GoldPass& pass = openOn(2);
  ASSERT_TRUE(shown(goldCell(pass, 1).objLock));
  // The flag is set and saved before the event is raised; the popup is told of a purchase that is
  // already stored.
  timers().buyGoldPass = true;  // as the store's grant saves it
  TimeManger::SetTimeInfo();
  EventManager::Instance().TriggerEvent(EventManager::ON_BUY_GOLDPASS);
  EXPECT_FALSE(pass.btnUpgrade.as<engine::Button>()->interactable());
  // 2.4 s and then 0.2 s more bracket the 2.5 s delay: nothing can be claimed just before it and
  // the reached levels can just after.
  app.advance(2.4f);
  EXPECT_FALSE(shown(goldCell(pass, 1).btnClaim));
  app.advance(0.2f);
  for (int32_t level = 1; level <= 2; ++level) EXPECT_TRUE(shown(goldCell(pass, level).btnClaim)) << level;
  // With `passLv` at 2, level 3 loses its lock like the others but gets no claim button, so a
  // missing lock alone does not mean a reward is ready.
  EXPECT_FALSE(shown(goldCell(pass, 3).btnClaim)) << "not reached";
  EXPECT_FALSE(goldCell(pass, 3).objLock->active()) << "every lock shrank away";
}

TEST_F(GoldPassTest, AFailedPurchaseLogsTellsThePlayerAndChangesNothing) {
  GoldPass& pass = openOn(2);
  ASSERT_TRUE(app.tap(pass.btnUpgrade->path()));
  app.advanceFrames(2);
  ASSERT_EQ(opened("BuyGoldPass"), 1);
  EXPECT_FALSE(pass.node()->active()) << "the pass waits behind the offer";
  app.advance(0.6f);
  const TimeInfo before = timers();
  ASSERT_TRUE(app.tap("Scene/Canvas/BuyGoldPass/bg/buyBtn"));
  app.advanceFrames(2);
  // Searches within the last log line, so text before the message does not matter, but nothing may
  // be logged after it.
  EXPECT_NE(engine::log::lastLine().find("-----内购失败:PurchasingUnavailable"), std::string::npos) << engine::log::lastLine();
  EXPECT_EQ(text("Scene/Canvas/noadtxt/Text"), BuyGoldPass::failureText(PurchaseFailureReason::PurchasingUnavailable));
  // Reads the flag back from the save, so a purchase wrongly stored by the failure would show.
  TimeManger::forget();
  EXPECT_FALSE(timers().buyGoldPass);
  EXPECT_EQ(opened("BuyGoldPass"), 1) << "the offer stays for another try";
  ASSERT_TRUE(app.tap("Scene/Canvas/BuyGoldPass/bg/closeBtn"));
  app.advanceFrames(2);
  EXPECT_TRUE(pass.node()->active());
}

}  // namespace
