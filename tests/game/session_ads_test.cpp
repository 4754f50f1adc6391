// The whole loop with the ads on, as the program plays it: at the packaged
// fill rates the interstitials show only where the policy allows them, and
// without fill none shows while both chains log their 60 s retries; the same
// seed plays the same session.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/screens/level_result_rules.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"

namespace {

using testing_support::ChildProcess;
using testing_support::ScratchDir;

// Runs the game as a child process for a session of thirty levels and sorts its output into
// records and log text. A line that begins with a brace is JSON: the one with a "levels" key is
// the totals, any other is one level played. Lost levels have records too, so the tests look at
// "won" in each record and take the final progress from the totals.
struct SessionRun {
  std::vector<nlohmann::json> levels;  // one per level played
  nlohmann::json totals;
  std::string log;
};

SessionRun playThirty(const std::vector<std::string>& extra = {}) {
  // A new folder for every call, so that a second run starts from the same empty state as the
  // first.
  ScratchDir data;
  std::vector<std::string> args = {"--headless", "--autoplay", "--session", "30",  "--seed", "3", "--region",
                                   "US",         "--clock",    "2026-03-02T10:00:00", "--data-dir", data.path()};
  args.insert(args.end(), extra.begin(), extra.end());
  ChildProcess game(PG_PATIENCE, args);
  SessionRun run;
  // The output is read before waiting for the exit, as a child with a full output pipe could not
  // finish.
  std::istringstream out(game.rest(120000));
  EXPECT_EQ(game.wait(), 0);
  for (std::string line; std::getline(out, line);) {
    if (line.empty() || line[0] != '{') {
      run.log += line + "\n";
      continue;
    }
    // With exceptions turned off, a malformed line gives a discarded value instead of throwing.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.contains("levels"))
      run.totals = j;
    else
      run.levels.push_back(j);
  }
  return run;
}

int interstitials(const SessionRun& run) {
  int n = 0;
  for (const auto& level : run.levels) n += level["interstitials"].get<int>();
  return n;
}

TEST(SessionAds, AtThePackagedFillInterstitialsShowOnlyWhereThePolicyAllowsThem) {
  const SessionRun run = playThirty();
  ASSERT_FALSE(run.levels.empty()) << run.log;
  EXPECT_EQ(run.totals["won"], 30);
  EXPECT_EQ(run.totals["nextLevel"], 31);
  for (const auto& level : run.levels) {
    // The rule is asked about the level that comes next: a win on level 9 is checked with 10.
    const int n = level["level"];
    const int shown = level["interstitials"];
    EXPECT_LE(shown, 1) << level.dump();
    if (shown == 0) continue;
    if (level["won"])
      EXPECT_TRUE(interstitialAfterWin(n + 1, false)) << level.dump();
    else
      EXPECT_GT(n, 5) << "a lost level's popup or give-up shows one above level 5 only: " << level.dump();
  }
  // The loop above would also pass if no interstitial showed at all; this lower bound rules that
  // out.
  EXPECT_GE(interstitials(run), 8) << "most of the levels that allow one show one";

  const SessionRun again = playThirty();
  EXPECT_EQ(again.levels, run.levels) << "the same seed gives the same lines";
}

TEST(SessionAds, WithoutFillNoInterstitialShowsAndBothChainsRetryEverySixtySeconds) {
  const SessionRun run = playThirty({"--ad-fill", "0"});
  ASSERT_FALSE(run.levels.empty()) << run.log;
  EXPECT_EQ(run.totals["nextLevel"], 31);
  EXPECT_EQ(interstitials(run), 0);
  // The log is matched by its exact text, including the 60 seconds and the container and unit
  // numbers.
  EXPECT_NE(run.log.find("插屏广告60秒后重新加载：容器1单元:0"), std::string::npos);
  EXPECT_NE(run.log.find("激励视频60后重新加载：容器1单元:2"), std::string::npos);
}

}  // namespace
