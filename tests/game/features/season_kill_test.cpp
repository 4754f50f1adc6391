// Nothing the season pass or the treasure event pays is lost to a game closed
// while it is shown: a child run of this test program claims, buys, exchanges
// or settles, lets the popup start, tells where its save is and is killed
// with SIGKILL. The files, read back with `patience --dump-save`, hold the
// payout and what it paid for.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/prefs.h"
#include "game/features/album/paster_manager.h"
#include "game/features/treasure/treasure_layer.h"
#include "game/frame/event_manager.h"
#include "game/frame/utils.h"
#include "pass/pass_fixture.h"
#include "support/child_process.h"

namespace {

using pass_test::PassFixture;
using testing_support::ChildProcess;

constexpr const char* SAVE_DIR_LINE = "season kill save: ";
constexpr const char* COPIES_LINE = "season kill copies: ";
constexpr const char* MOMENT = "PG_SEASON_KILL_MOMENT";
constexpr int32_t COINS = 700;

int32_t copiesHeld() {
  int32_t held = 0;
  for (const auto& page : PasterManager::GetPasters())
    for (const Paster& p : page) held += p.num;
  return held;
}

class SeasonKillChild : public PassFixture {
 protected:
  void holdStill() {
    std::cout << COPIES_LINE << copiesHeld() << std::endl;
    std::cout << SAVE_DIR_LINE << app.dataDir() << std::endl;
    for (;;) pause();
  }
};

// The child half (disabled, so that it runs only when the parent asks for it).
TEST_F(SeasonKillChild, DISABLED_PaysAndWaitsToBeKilled) {
  const char* moment = std::getenv(MOMENT);
  if (!moment) GTEST_SKIP() << "run by the kill test only";
  const std::string at = moment;
  engine::Prefs::global().setInt("new_active", 1);  // no first-run settlement in front
  player().coin = COINS;
  DataManager::SetGameData();
  if (at == "claim") {
    writeSeason({0, {{1, 100}, {21, 1}, {22, 1}}});
    timers().passLv = 1;
    openAt(25);
    GoldPass& pass = openPass();
    ASSERT_TRUE(app.tap(freeCell(pass, 1).btnClaim->path()));
    app.advance(0.3f);  // the reward popup pops in
    ASSERT_EQ(opened("reward"), 1);
  } else if (at == "purchase") {
    openAt(25);
    openPass();
    timers().buyGoldPass = true;  // the store's grant, before it confirms the receipt
    TimeManger::SetTimeInfo();
    EventManager::Instance().TriggerEvent(EventManager::ON_BUY_GOLDPASS);
    app.advance(1);  // inside the celebration
  } else if (at == "exchange") {
    timers().treasureData->diamondNum = 100;
    openAt(41);
    Utils::instantiateOnCanvas(TreasureLayer::TEMPLATE);
    app.advance(0.6f);
    ASSERT_TRUE(app.tap("Scene/Canvas/Treasure/bg/scroll/content/item0/buyBtn"));
    app.advance(0.3f);
    ASSERT_EQ(opened("reward"), 1);
  } else {
    timers().treasureData->diamondNum = 37;
    timers().treasureData->exchangeDict = std::map<int32_t, int32_t>{{0, 2}};
    openAt(41);
    Utils::instantiateOnCanvas("Treasure/TreasureEnd");
    app.advance(0.6f);
    ASSERT_TRUE(app.tap("Scene/Canvas/TreasureEnd/bg/okbtn"));
    app.advance(0.3f);
    ASSERT_EQ(opened("reward"), 1);
  }
  holdStill();
}

struct Killed {
  std::string dir;     // "" when the child did not get there
  int32_t copies = 0;  // the album's stickers as the child held them
};

Killed killedAt(const std::string& moment) {
  setenv(MOMENT, moment.c_str(), 1);
  ChildProcess child("/proc/self/exe",
                     {"--gtest_filter=SeasonKillChild.DISABLED_PaysAndWaitsToBeKilled", "--gtest_also_run_disabled_tests"},
                     ChildProcess::Output::StdoutOnly);
  unsetenv(MOMENT);
  Killed killed;
  while (auto line = child.line()) {
    if (line->rfind(COPIES_LINE, 0) == 0) killed.copies = std::stoi(line->substr(std::string(COPIES_LINE).size()));
    if (line->rfind(SAVE_DIR_LINE, 0) != 0) continue;
    killed.dir = line->substr(std::string(SAVE_DIR_LINE).size());
    break;
  }
  if (child.killNow() != -SIGKILL) killed.dir.clear();
  return killed;
}

nlohmann::json dumped(const std::string& path) {
  ChildProcess dump(PG_PATIENCE, {"--dump-save", path}, ChildProcess::Output::StdoutOnly);
  const std::string out = dump.rest();
  EXPECT_EQ(dump.wait(), 0) << path;
  return nlohmann::json::parse(out, nullptr, false);
}

int32_t copiesIn(const nlohmann::json& album) {
  int32_t held = 0;
  for (const auto& page : album)
    for (const auto& sticker : page) held += sticker["num"].get<int32_t>();
  return held;
}

TEST(SeasonKill, EveryPayoutOutlivesAGameKilledWhileItIsShown) {
  {
    SCOPED_TRACE("a claim of coins and two packs, its reward popup up");
    const Killed killed = killedAt("claim");
    ASSERT_FALSE(killed.dir.empty());
    EXPECT_EQ(dumped(killed.dir + "/game_data.fun")["coin"], COINS + 100);
    const nlohmann::json claims = dumped(killed.dir + "/time_info_data.fun")["passFreeClaimList"];
    EXPECT_EQ(claims["_size"], 1) << claims.dump();
    EXPECT_EQ(claims["_items"][0], 1) << claims.dump();
    EXPECT_GT(killed.copies, 0);
    EXPECT_EQ(copiesIn(dumped(killed.dir + "/paster_data.fun")), killed.copies) << "both packs, before either shows";
    std::filesystem::remove_all(killed.dir);
  }
  {
    SCOPED_TRACE("the gold pass's celebration");
    const Killed killed = killedAt("purchase");
    ASSERT_FALSE(killed.dir.empty());
    EXPECT_EQ(dumped(killed.dir + "/time_info_data.fun")["buyGoldPass"], true);
    std::filesystem::remove_all(killed.dir);
  }
  {
    SCOPED_TRACE("an exchange's reward popup");
    const Killed killed = killedAt("exchange");
    ASSERT_FALSE(killed.dir.empty());
    EXPECT_EQ(dumped(killed.dir + "/game_data.fun")["coin"], COINS + 500);
    const nlohmann::json treasure = dumped(killed.dir + "/time_info_data.fun")["treasureData"];
    EXPECT_EQ(treasure["diamondNum"], 90) << treasure.dump();
    std::filesystem::remove_all(killed.dir);
  }
  {
    SCOPED_TRACE("the settlement's reward popup");
    const Killed killed = killedAt("settle");
    ASSERT_FALSE(killed.dir.empty());
    EXPECT_EQ(dumped(killed.dir + "/game_data.fun")["coin"], COINS + 740);
    const nlohmann::json treasure = dumped(killed.dir + "/time_info_data.fun")["treasureData"];
    EXPECT_EQ(treasure["diamondNum"], 0) << treasure.dump();
    EXPECT_EQ(treasure["isOver"], true);
    std::filesystem::remove_all(killed.dir);
  }
}

}  // namespace
