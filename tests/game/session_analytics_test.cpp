// The real game through five levels (`patience --session 5`) writes its event
// log: the start's user properties first, then "level_start" and
// "level_success" of each level in play order, each with its level.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/child_process.h"
#include "support/scratch_dir.h"

namespace {

using testing_support::ChildProcess;
using testing_support::ScratchDir;

TEST(SessionAnalytics, FiveLevelsWriteTheirStartsAndSuccessesInOrder) {
  ScratchDir data;
  {
    ChildProcess game(PG_PATIENCE,
                      {"--headless", "--autoplay", "--session", "5", "--seed", "7", "--clock", "2026-03-02T10:00:00",
                       "--region", "US", "--data-dir", data.path()},
                      ChildProcess::Output::StdoutOnly);
    ASSERT_TRUE(game.started());
    game.rest(120000);
    ASSERT_EQ(game.wait(), 0);
  }
  std::ifstream in(data / "analytics.jsonl");
  std::vector<nlohmann::json> records;
  for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line, nullptr, false));
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(records[0]["name"], "isNew");
  EXPECT_EQ(records[1]["name"], "days");

  int64_t lastSeq = 0;
  std::string started;  // the level of the last "level_start" not yet won
  std::vector<std::string> won;
  for (const auto& record : records) {
    ASSERT_TRUE(record.is_object());
    EXPECT_GT(record["seq"].get<int64_t>(), lastSeq);
    lastSeq = record["seq"];
    if (record["kind"] != "event") continue;
    const std::string level = record["params"].value("level", "");
    if (record["name"] == "level_start") {
      EXPECT_TRUE(started.empty()) << "level " << started << " started twice without an end";
      started = level;
    } else if (record["name"] == "level_success") {
      EXPECT_EQ(level, started) << "a level won that was not the one started";
      won.push_back(level);
      started.clear();
    } else if (record["name"] == "level_lose") {
      started.clear();
    }
  }
  EXPECT_EQ(won, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

}  // namespace
