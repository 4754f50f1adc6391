// The app globals and the choice of the shop configuration.
#include "game/state/const_value.h"

#include <gtest/gtest.h>

#include "engine/resources.h"
#include "game/state/data_manager.h"
#include "state_fixture.h"

namespace {

// Fixture for the tests that load shop records from the packaged assets. The base set-up runs
// first, so the resource roots set after it are the ones in force when the test body starts.
class ShopConfig : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    engine::Resources::global().setRoots({PG_SOURCE_ASSETS});
  }
};

// Pins the start values that other code and tests build on. MaxLevel, for one, is the upper bound
// to which the record repair cuts a stored curlevel.
TEST(ConstValue, StartValues) {
  GameSession session;
  EXPECT_FALSE(ConstValue::hasInitSdk);
  EXPECT_EQ(ConstValue::gameControl, nullptr);
  EXPECT_EQ(ConstValue::curLevel, 1);
  EXPECT_EQ(ConstValue::starNum, 3);
  EXPECT_EQ(ConstValue::HARVEST_TIME, 3600);
  EXPECT_TRUE(ConstValue::freePasterWatch);
  EXPECT_EQ(ConstValue::MaxLevel, 2400);
  EXPECT_EQ(ConstValue::TeamMaxLevel, 2400);
  EXPECT_EQ(ConstValue::MaxMapIndex, 27);
  EXPECT_EQ(ConstValue::OpenStreakLv, 31);
  EXPECT_EQ(ConstValue::OpenPassLv, 24);
  EXPECT_EQ(ConstValue::netDateTime, engine::DateTime{});
  EXPECT_TRUE(ConstValue::firstEnterMain);
  // The configuration is an optional that stays empty until LoadShopConfig has run, so it must be
  // checked before use.
  EXPECT_EQ(ConstValue::m_productConfig, std::nullopt);
  EXPECT_EQ(ConstValue::team_prefix_string, "android_Quillby_4");
  EXPECT_EQ(ConstValue::coinPos, Vec3{});
}

// The flags and counts are copied into arrays and checked in a loop. A failure therefore shows the
// value but not which static held it.
TEST(ConstValue, TheRemainingStaticsStartOffEmptyOrZero) {
  GameSession session;
  EXPECT_EQ(ConstValue::main, nullptr);
  EXPECT_EQ(ConstValue::pageView, nullptr);
  EXPECT_EQ(ConstValue::challengeData, nullptr);
  const bool offFlags[] = {ConstValue::playNext,       ConstValue::isChamption,     ConstValue::isChallenge,
                           ConstValue::isDebug,        ConstValue::OpenPassSwitch,  ConstValue::OpenDiamondGame,
                           ConstValue::loseBackMain,   ConstValue::isShowDot,       ConstValue::isGaming};
  for (bool v : offFlags) EXPECT_FALSE(v);
  const int32_t zeroCounts[] = {ConstValue::windCost,      ConstValue::undoCost,  ConstValue::add5Cost,
                                ConstValue::netDayOfYear,  ConstValue::GetDiamondNum, ConstValue::winCount,
                                ConstValue::loseCount,     ConstValue::showPackCount};
  for (int32_t v : zeroCounts) EXPECT_EQ(v, 0);
}

// Statics outlive a test, so a changed one would leak into the next test unless RunState::end put
// it back. An integer, a flag, a string and a vector are changed here to cover different types.
TEST(ConstValue, ResetRestoresEveryStatic) {
  ConstValue::winCount = 4;
  ConstValue::isChallenge = true;
  ConstValue::team_prefix_string = "x";
  ConstValue::coinPos = {1, 2, 3};
  RunState::end();
  EXPECT_EQ(ConstValue::winCount, 0);
  EXPECT_FALSE(ConstValue::isChallenge);
  EXPECT_EQ(ConstValue::team_prefix_string, "android_Quillby_4");
  EXPECT_EQ(ConstValue::coinPos, Vec3{});
}

// Each upper limit belongs to the lower configuration: 1900 still gets the first and 1901 the
// second, with further steps after 2100 and 2300. There is no upper end, so 9999 gets the fourth
// even though it lies above MaxLevel.
TEST(ConstValue, ShopConfigurationByLevel) {
  struct Case {
    int32_t level;
    const char* name;
  };
  const Case cases[] = {{1, "data/ProductConfig_1"},    {1900, "data/ProductConfig_1"}, {1901, "data/ProductConfig_2"},
                        {2100, "data/ProductConfig_2"}, {2101, "data/ProductConfig_3"}, {2300, "data/ProductConfig_3"},
                        {2301, "data/ProductConfig_4"}, {9999, "data/ProductConfig_4"}};
  for (const Case& c : cases) EXPECT_EQ(ConstValue::shopConfigName(c.level), c.name) << c.level;
}

// LoadShopConfig takes no argument and reads curlevel from the game data, so the level has to be
// set before the call. Each further call chooses again and replaces the record loaded before.
TEST_F(ShopConfig, LoadShopConfigReadsThePackagedRecordOfThePlayersLevel) {
  struct Case {
    int32_t level;
    const char* name;
  };
  const Case cases[] = {{1900, "data/ProductConfig_1"}, {1901, "data/ProductConfig_2"},
                        {2300, "data/ProductConfig_3"}, {2301, "data/ProductConfig_4"}};
  for (const Case& c : cases) {
    DataManager::GetGameData().curlevel = c.level;
    ConstValue::LoadShopConfig();
    // Checked first, so that the comparison below is about a loaded record and not an empty
    // optional.
    ASSERT_TRUE(ConstValue::m_productConfig) << c.level;
    EXPECT_EQ(ConstValue::m_productConfig, ProductConfig::load(c.name)) << c.level;
  }
  // The four differ, so each threshold picks a different record.
  EXPECT_NE(ProductConfig::load("data/ProductConfig_1"), ProductConfig::load("data/ProductConfig_2"));
  EXPECT_NE(ProductConfig::load("data/ProductConfig_3"), ProductConfig::load("data/ProductConfig_4"));
}

// Level 1950 selects the second configuration. Moving to 2200, which lies in the range of the
// third, changes nothing by itself, because the choice is made only inside LoadShopConfig.
TEST_F(ShopConfig, TheConfigurationIsNotReChosenDuringTheRun) {
  DataManager::GetGameData().curlevel = 1950;
  ConstValue::LoadShopConfig();
  // This is a copy, so a later change of the static would show up as a difference.
  auto chosen = ConstValue::m_productConfig;
  DataManager::GetGameData().curlevel = 2200;
  EXPECT_EQ(ConstValue::m_productConfig, chosen);
  EXPECT_EQ(chosen, ProductConfig::load("data/ProductConfig_2"));
}

// The amounts run from 1 to 11 without repeats, so a member filled from the wrong key would show a
// wrong number.
TEST(ProductConfig, ParsesEveryAmountAndRejectsIncompleteRecords) {
  std::string error;
  auto config = ProductConfig::parse(
      R"({"coinxxs":1,"coinxs":2,"coins":3,"coinm":4,"coinl":5,"coinxl":6,"luxury_coin":7,)"
      R"("welcome_coin":8,"removead_coin":9,"christmas_coin":10,"limite_coin":11})",
      error);
  ASSERT_TRUE(config) << error;
  EXPECT_EQ(config->coinxxs, 1);
  EXPECT_EQ(config->coinxl, 6);
  EXPECT_EQ(config->limite_coin, 11);
  struct Case {
    const char* json;
    const char* error;
  };
  // A key that is absent, holds text or holds a negative number gets the same "is missing"
  // message. With only coinxxs given, the error names coinxs, the next key expected.
  const Case cases[] = {{"[1]", "not a JSON object"},
                        {"{", "not a JSON object"},
                        {R"({"coinxxs":1})", "\"coinxs\" is missing"},
                        {R"({"coinxxs":"many"})", "\"coinxxs\" is missing"},
                        {R"({"coinxxs":-1})", "\"coinxxs\" is missing"}};
  for (const Case& c : cases) {
    // Cleared so that the message of the case before cannot satisfy the search below.
    error.clear();
    EXPECT_FALSE(ProductConfig::parse(c.json, error)) << c.json;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.json << ": " << error;
  }
}

}  // namespace
