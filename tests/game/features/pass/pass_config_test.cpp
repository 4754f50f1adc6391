// The season's configuration: the packaged one is whole and finished by five
// wins a day within a month; one the game cannot pay is refused, naming the
// file and the entry.
#include "game/features/pass/pass_config.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "game/features/pass/pass_home.h"
#include "support/temp_assets.h"

namespace {

using Json = nlohmann::json;

// Thirty levels of 10 experience, each gold 100 coins and free one life.
Json validConfig() {
  // The outer array's first element is the level list. A level is its number, its experience, the
  // gold reward and the free reward; a reward is a gift box and a list of code and amount pairs.
  // So `config[0][2][3][1][0][1]` is the amount of level 3's first free item.
  Json levels = Json::array();
  // The pairs start with a number and not a string, so the JSON library builds arrays from these
  // braces and not objects.
  for (int i = 1; i <= 30; ++i) levels.push_back({i, 10, {0, {{1, 100}}}, {0, {{2, 1}}}});
  return Json::array({levels});
}

// The game's built assets, where card backs have their art.
class PassConfigTest : public ::testing::Test {
 protected:
  // The resource roots are global to the test program, so the former ones are kept before they are
  // replaced. The destructor puts them back even when a test has set roots of its own.
  PassConfigTest() : roots_(engine::Resources::global().roots()) {
    engine::Resources::global().setRoots({PG_DEFAULT_ASSETS, PG_SOURCE_ASSETS});
  }
  ~PassConfigTest() override { engine::Resources::global().setRoots(roots_); }

 private:
  std::vector<std::string> roots_;
};

TEST_F(PassConfigTest, ThePackagedSeasonIsWholeAndFiveWinsADayFinishItInAMonth) {
  const std::optional<std::string> text = engine::Resources::global().text(PassConfig::NAME);
  ASSERT_TRUE(text);
  const ParsedPassConfig parsed = PassConfig::parse(*text);
  ASSERT_TRUE(parsed.config) << parsed.error;
  ASSERT_EQ(parsed.config->levels.size(), 30u);
  int32_t total = 0;
  for (const PassLevel& level : parsed.config->levels) total += level.exp;
  // At 3 experience a win, five wins a day make 15, so the total must lie above 300 and at or
  // below 420.
  EXPECT_LE(total, 5 * PassHome::EXP_PER_WIN * 28) << "within the shortest month";
  EXPECT_GT(total, 5 * PassHome::EXP_PER_WIN * 20) << "not in a fortnight";
}

TEST_F(PassConfigTest, ItemsKeepTheirCodesAndAmounts) {
  Json config = validConfig();
  // Replaces level 3's gold reward with gift box 2 holding three items; their order, codes and
  // amounts must all survive parsing.
  config[0][2][2] = {2, {{13, 1}, {22, 2}, {1, 1000}}};
  const ParsedPassConfig parsed = PassConfig::parse(config.dump());
  ASSERT_TRUE(parsed.config) << parsed.error;
  EXPECT_EQ(parsed.config->levels[2].gold, (PassReward{2, {{13, 1}, {22, 2}, {1, 1000}}}));
  // `expOf` takes the number of levels finished: 0 asks for the first level's cost, and 30 has no
  // level after it, so it costs 0.
  EXPECT_EQ(parsed.config->expOf(0), 10);
  EXPECT_EQ(parsed.config->expOf(30), 0);
}

TEST_F(PassConfigTest, AConfigurationTheGameCannotPayIsRefusedNamingTheEntry) {
  struct Case {
    const char* name;
    std::function<void(Json&)> spoil;
    const char* error;
  };
  // Each case breaks one thing. Indices count from 0 while the messages count from 1:
  // `c[0][6][3][1][0][0]` is the code of the first free item of level 7. Code 26 is reported as
  // pack level 5, one above the highest allowed.
  const Case cases[] = {
      {"a level missing", [](Json& c) { c[0].erase(29); }, "data/skiseason: 29 level entries, the pass has 30"},
      {"not JSON", [](Json& c) { c = "{"; }, "data/skiseason: not JSON"},
      {"not a list", [](Json& c) { c = Json::object(); }, "data/skiseason: no list of pass levels first"},
      {"an unknown code", [](Json& c) { c[0][6][3][1][0][0] = 7; }, "data/skiseason: level 7, free reward item 1 unknown reward code 7"},
      {"a pack level above 4", [](Json& c) { c[0][3][2][1][0][0] = 26; },
       "data/skiseason: level 4, gold reward item 1 pack level 5 is above 4"},
      {"an amount below 1", [](Json& c) { c[0][9][3][1][0][1] = 0; }, "data/skiseason: level 10, free reward item 1 amount 0 is below 1"},
      {"no experience", [](Json& c) { c[0][1][1] = 0; }, "data/skiseason: level 2, experience 0 is below 1"},
      {"an unknown gift box", [](Json& c) { c[0][4][2][0] = 9; }, "data/skiseason: level 5, gold reward gift box 9 is not 0 to 3"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so one case's damage cannot cause the next one's error.
    Json config = validConfig();
    c.spoil(config);
    // The case that is not JSON holds its text as a JSON string. `dump` would put quotes around it
    // and make it valid JSON, so the bare `{` is taken out instead.
    const std::string text = config.is_string() ? config.get<std::string>() : config.dump();
    const ParsedPassConfig parsed = PassConfig::parse(text);
    EXPECT_FALSE(parsed.config) << c.name;
    // The whole message is compared, so a change of wording in the parser has to be made here as
    // well.
    EXPECT_EQ(parsed.error, c.error) << c.name;
  }
}

TEST_F(PassConfigTest, ACardBackWithoutArtIsRefused) {
  Json config = validConfig();
  config[0][0][2] = {0, {{20, 1}}};
  // The same text is accepted with the built assets first, so the refusal below can come only from
  // the missing art and not from a mistake in the configuration.
  ASSERT_TRUE(PassConfig::parse(config.dump()).config) << "design 10 has its art";
  TempAssets bare;
  engine::Resources::global().setRoots({bare.root()});
  const ParsedPassConfig parsed = PassConfig::parse(config.dump());
  EXPECT_FALSE(parsed.config);
  EXPECT_EQ(parsed.error, "data/skiseason: level 1, gold reward item 1 card back 10 has no art");
}

}  // namespace
