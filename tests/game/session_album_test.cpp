// The session's player from a fresh data folder through the daily missions
// and the album: `patience --session 40 --clock ...` claims missions and
// opens sticker packs, the album ends up holding exactly the stickers the
// lines show, and the same seed gives the same lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"

namespace {

using testing_support::ChildProcess;
using testing_support::ScratchDir;

struct SessionRun {
  std::vector<nlohmann::json> lines;
  nlohmann::json album;
};

// Levels from 13 on won in four plays in a row, one card of each suit (the
// hand-made ones stay the game's own), so that the cards, wins, stars, coins
// and the combo meter all count towards missions.
void writeQuickLevels(const ScratchDir& assets) {
  std::filesystem::create_directories(assets / "Maps");
  using namespace table_test;
  const MapData fourInARow = level({card(0, 4, CardColor::Club, -150, 0), card(1, 3, CardColor::Diamond, -50, 0),
                                    card(2, 2, CardColor::Heart, 50, 0), card(3, 1, CardColor::Spade, 150, 0)},
                                   2, {fixedDraw(1, CardColor::Heart, 5)});
  for (int n = 13; n <= 45; ++n) {
    if (n == 15 || n == 30) continue;
    std::ofstream(assets / ("Maps/map" + std::to_string(n) + ".json")) << mapDataToJson(fourInARow).dump();
  }
}

SessionRun play() {
  ScratchDir data, assets;
  writeQuickLevels(assets);
  SessionRun run;
  {
    ChildProcess game(PG_PATIENCE,
                      {"--headless", "--autoplay", "--session", "40", "--seed", "7", "--clock", "2026-03-02T10:00:00",
                       "--region", "US", "--data-dir", data.path(), "--assets", assets.path()},
                      ChildProcess::Output::StdoutOnly);
    EXPECT_TRUE(game.started());
    while (auto line = game.line(120000)) {
      auto j = nlohmann::json::parse(*line, nullptr, false);
      if (j.is_object()) run.lines.push_back(j);
    }
    EXPECT_EQ(game.wait(), 0);
  }
  ChildProcess dump(PG_PATIENCE, {"--dump-save", data / "paster_data.fun"}, ChildProcess::Output::StdoutOnly);
  run.album = nlohmann::json::parse(dump.rest(), nullptr, false);
  EXPECT_EQ(dump.wait(), 0);
  return run;
}

TEST(SessionAlbum, FortyLevelsClaimMissionsAndOpenPacksAndTheAlbumHoldsWhatWasShown) {
  const SessionRun first = play();
  ASSERT_GE(first.lines.size(), 41u);
  EXPECT_EQ(first.lines.back()["nextLevel"], 41) << first.lines.back().dump();
  int claims = 0, packs = 0, stickers = 0;
  for (const auto& line : first.lines) {
    if (!line.contains("claims")) continue;
    claims += line["claims"].get<int>();
    packs += line["packs"].get<int>();
    stickers += line["stickers"].get<int>();
  }
  EXPECT_GT(claims, 0);
  // The level-13 starter pack; the missions' own packs need four claims in a
  // day, which a set holding a booster mission stops (the bot wins these
  // levels without boosters, and there is no video to swap a mission).
  EXPECT_GE(packs, 1);
  int held = 0;
  for (const auto& page : first.album)
    for (const auto& sticker : page) held += sticker["num"].get<int>();
  EXPECT_EQ(held, stickers) << "every sticker in the album came with a pack the lines show";

  const SessionRun again = play();
  EXPECT_EQ(again.lines, first.lines) << "the same seed gives the same lines";
}

}  // namespace
