// The editor's live checks say what the level designer's tool says of the
// saved file: the same faults as `levelgen check --file`, the same rating as
// `levelgen rate` with its defaults; an edit cancels a verdict under way.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/game_session.h"
#include "game/table/editor/editor_control.h"
#include "game/table/editor/editor_verdicts.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"

namespace {

using testing_support::ChildProcess;
using testing_support::ScratchDir;

// Level 393 of the build, opened in the editor and saved as it is.
std::string savedLevel(const ScratchDir& dir) {
  EditorControl board;
  EXPECT_TRUE(board.open(std::string(PG_DEFAULT_ASSETS) + "/Maps/map393.json"));
  const std::string path = dir / "map393.json";
  EXPECT_TRUE(board.saveAs(path));
  return path;
}

TEST(EditorVerdicts, TheRatingIsLevelgenRatesOnTheSavedFile) {
  GameSession session;
  ScratchDir dir;
  const std::string path = savedLevel(dir);
  const auto map = readMapDataFile(path);
  ASSERT_TRUE(map) << map.error;
  const EditorVerdict v = judgeLevel(*map.value, 1);

  ChildProcess rate(PG_LEVELGEN, {"rate", path}, ChildProcess::Output::StdoutOnly);
  const nlohmann::json out = nlohmann::json::parse(rate.rest(), nullptr, false);
  ASSERT_EQ(rate.wait(), 0);
  ASSERT_TRUE(out.is_object());
  EXPECT_EQ(out["deals"].get<int>(), v.rating.deals);
  EXPECT_EQ(out["winRate"].get<double>(), v.rating.winRate);
  EXPECT_EQ(out["interval"][0].get<double>(), v.rating.low);
  EXPECT_EQ(out["interval"][1].get<double>(), v.rating.high);

  ChildProcess check(PG_LEVELGEN, {"check", "--file", path}, ChildProcess::Output::StdoutAndStderr);
  const std::string said = check.rest();
  EXPECT_EQ(check.wait(), v.check.faults.empty() ? 0 : 1) << said;
  for (const std::string& fault : v.check.faults) EXPECT_NE(said.find(fault), std::string::npos) << fault;
  EXPECT_TRUE(v.check.proof.won());
  EXPECT_GT(v.band.high, v.band.low);
}

TEST(EditorVerdicts, TheWorkerDeliversTheVerdictOfTheLastRequestOnly) {
  GameSession session;
  ScratchDir dir;
  const auto map = readMapDataFile(savedLevel(dir));
  ASSERT_TRUE(map);
  VerdictWorker worker;
  worker.request(*map.value, 7);
  worker.request(*map.value, 8);  // an edit came: the first is cancelled
  worker.waitIdle();
  const auto v = worker.take();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->revision, 8u);
  EXPECT_FALSE(worker.take()) << "once";
  worker.request(*map.value, 9);
  worker.cancel();
  worker.waitIdle();
  EXPECT_FALSE(worker.take()) << "a cancelled request shows nothing";
}

}  // namespace
