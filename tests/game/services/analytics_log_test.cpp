// The event log on disk: what a record carries, nothing before the service is
// ready, ids and sequence across restarts, a torn last line cut, a damaged
// cursor recovered, oversized records refused, rotation keeping one old file,
// and no log at all in a test run.
#include "game/services/analytics_log.h"

#include <filesystem>
#include <fstream>

#include "analytics_fixture.h"
#include "game/services/stats_sdk.h"
#include "game/services/user_event_sdk.h"
#include "game/state/run_values.h"

namespace {

using analytics_test::AnalyticsTest;
using analytics_test::FIRST_START;
using analytics_test::readRecords;
using Strings = std::vector<std::string>;

using AnalyticsLogFile = AnalyticsTest;

TEST_F(AnalyticsLogFile, ARecordCarriesTimeSequenceRunInstallKindNameAndParameters) {
  // start() itself writes two user-property records, so the event below is the third record and
  // carries sequence number 3.
  start();
  // The start's one frame and these five seconds put the clock slightly past 10:00:05, and the
  // expected text has no fraction of a second.
  app->advance(5);
  CloudServices::AnalyticsEvent("level_start", "level", 12);
  const auto all = records();
  ASSERT_EQ(all.size(), 3u);  // the two user properties of the start, then the event
  const auto& event = all.back();
  EXPECT_EQ(event["time"], "2026-03-02T10:00:05");
  EXPECT_EQ(event["seq"], 3);
  EXPECT_EQ(event["kind"], "event");
  EXPECT_EQ(event["name"], "level_start");
  EXPECT_EQ(event["params"], (nlohmann::ordered_json{{"level", "12"}})) << "values are decimal text";
  // Only the lengths are checked, because the run id changes with a restart: 16 characters for the
  // run, 32 for the install.
  EXPECT_EQ(event["run"].get<std::string>().size(), 16u);
  EXPECT_EQ(event["install"].get<std::string>().size(), 32u);
  for (const auto& record : all) EXPECT_EQ(record["run"], event["run"]);
}

TEST_F(AnalyticsLogFile, EventsAndPropertiesBeforeTheServiceIsReadyAreLostButStatsAreKept) {
  open();
  CloudServices::initServices();
  // These three calls fall between initServices() and the frame in which the service becomes
  // ready, which is why the test uses open() and not start().
  CloudServices::AnalyticsEvent("level_start", "level", 1);
  CloudServices::SetUserProperty("isNew", "true");
  StatsSdk::StartLevel(1);
  EXPECT_FALSE(CloudServices::servicesInitialized) << "the check answers in a later frame";
  app->advanceFrames(1);
  EXPECT_TRUE(CloudServices::servicesInitialized);
  EXPECT_EQ(named("event"), Strings{});
  EXPECT_EQ(named("stats"), Strings{"start:level=1"});
  // The lost property has the same name and value as the start's own, so if it had been kept, a
  // second isNew:value=true would show here.
  EXPECT_EQ(named("property"), (Strings{"isNew:value=true", "days:value=0"})) << "only the start's own";
}

TEST_F(AnalyticsLogFile, TheStatisticsHooksWriteTheirEventsWithTheirParameters) {
  start();
  StatsSdk::StartLevel(4);
  StatsSdk::FinishLevel(4);
  StatsSdk::FailLevel(5);
  StatsSdk::Event("goldpass", "level", "3");
  // An event without a parameter has empty params, so named() returns the bare name with no colon
  // part.
  StatsSdk::Event("free_1000_ad_get");
  EXPECT_EQ(named("stats"),
            (Strings{"start:level=4", "success:level=4", "fail:level=5", "goldpass:level=3", "free_1000_ad_get"}));
}

TEST_F(AnalyticsLogFile, ARestartKeepsTheInstallAndCountsOnWithANewRun) {
  start();
  // open() destroys the running app before it builds the next one on the same folder, so this is a
  // restart and not two games at once.
  start();
  const auto all = records();
  ASSERT_EQ(all.size(), 4u);
  // Two records come from each start: 1 and 2 from the first run, 3 and 4 from the second. Indexes
  // 1 and 2 therefore sit on either side of the restart in the run checks below.
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]["seq"], i + 1);
  EXPECT_EQ(all[0]["install"], all[3]["install"]);
  EXPECT_EQ(all[0]["run"], all[1]["run"]);
  EXPECT_NE(all[1]["run"], all[2]["run"]);
}

TEST_F(AnalyticsLogFile, ALineAKillLeftUnfinishedIsCutAndTheSequenceGoesOn) {
  start();
  // The text has no closing brace and no newline. If it stayed in the file, the next record would
  // be joined to it and read back as a null record.
  std::ofstream(logPath(), std::ios::app) << R"({"time":"2026-03-02T10:00:00","seq":3,"run":"x","ins)";
  start();
  const auto all = records();
  ASSERT_EQ(all.size(), 4u);
  for (const auto& record : all) ASSERT_TRUE(record.is_object());
  // The torn line claimed number 3 but was never a whole record, so the first record of the second
  // start takes 3 again: two old records and two new ones make four.
  EXPECT_EQ(all[2]["seq"], 3);
}

TEST_F(AnalyticsLogFile, ADamagedCursorIsKeptAsideAndTheInstallIsReadBackFromTheLog) {
  start();
  const std::string install = records()[0]["install"];
  // Opening the stream without append mode empties the cursor file first, so nothing of the valid
  // cursor is left to read the install id from.
  std::ofstream(data / AnalyticsLog::CURSOR_NAME) << "{not json";
  open();
  // Statistics are written even before the service is ready, so open() is enough, and this record
  // directly follows the two of the first start as number 3.
  StatsSdk::Event("after");
  EXPECT_NE(engine::log::lastLine().find("cannot be read"), std::string::npos);
  EXPECT_EQ(records().back()["install"], install);
  EXPECT_EQ(records().back()["seq"], 3);
  size_t kept = 0;
  // rfind with position 0 matches only at the front of the name, so this counts the files whose
  // name starts with the cursor's name, whatever suffix the set-aside one has.
  for (const auto& name : data.names()) kept += name.rfind(AnalyticsLog::CURSOR_NAME, 0) == 0;
  EXPECT_EQ(kept, 2u) << "a fresh cursor and the damaged one kept aside";
}

TEST_F(AnalyticsLogFile, ARecordTooLongForAReaderIsDroppedWithAnErrorLine) {
  start();
  // 10 << 10 is 10240 characters of text, which already puts the record over the limit before its
  // other fields are added.
  StatsSdk::Event("typed", "text", std::string(10 << 10, 'x'));
  EXPECT_NE(engine::log::lastLine().find("too long"), std::string::npos);
  StatsSdk::Event("next");
  EXPECT_EQ(named("stats"), Strings{"next"});
}

TEST_F(AnalyticsLogFile, AFullFileBecomesTheOldOneAndOnlyOneOldFileIsKept) {
  start();
  const std::string padding(4000, 'p');
  const auto fill = [&](int records) {
    for (int i = 0; i < records; ++i) StatsSdk::Event("padded", "text", padding);
  };
  fill(1100);  // about 4.4 MB: one rotation
  const std::string old = logPath() + ".1";
  ASSERT_TRUE(std::filesystem::exists(old));
  // The numbers must run on across the two files: if the current file starts at n, the old one has
  // to end at n - 1.
  const int64_t firstOfCurrent = records().front()["seq"];
  EXPECT_EQ(readRecords(old).back()["seq"], firstOfCurrent - 1) << "no record lost at the turn";
  fill(1100);
  // The very first file began with number 1. A higher first number in the old file shows that the
  // second rotation replaced it.
  EXPECT_GT(readRecords(old).front()["seq"], 2) << "the oldest file was dropped";
  EXPECT_LE(std::filesystem::file_size(logPath()), AnalyticsFile::ROTATE_BYTES);
  EXPECT_LE(std::filesystem::file_size(old), AnalyticsFile::ROTATE_BYTES);
  for (const auto& name : data.names()) EXPECT_NE(name, std::string(AnalyticsLog::FILE_NAME) + ".2");
}

TEST_F(AnalyticsLogFile, AFileThatCannotTurnDropsRecordsInsteadOfGrowingAndTurnsOnceItCan) {
  start();
  const std::string old = logPath() + ".1";
  // A directory with something in it stands at the old file's path, so neither renaming a file
  // onto it nor a plain remove can succeed.
  std::filesystem::create_directories(old + "/in_the_way");
  const std::string padding(4000, 'p');
  const uint64_t linesBefore = engine::log::lineCount();
  for (int i = 0; i < 1100; ++i) StatsSdk::Event("padded", "text", padding);
  EXPECT_LE(std::filesystem::file_size(logPath()), AnalyticsFile::ROTATE_BYTES);
  // Many of the 1100 records are refused once the file is full, yet the error is logged once and
  // not for each dropped record.
  EXPECT_EQ(engine::log::lineCount(), linesBefore + 1100 + 1) << "one line per event and one error line";
  std::filesystem::remove_all(old);
  // The padding matters: a record as long as the refused ones does not fit in the full file, so it
  // forces the turn. A short one might still fit. After the turn it is alone in the new file.
  StatsSdk::Event("after", "text", padding);
  EXPECT_TRUE(std::filesystem::is_regular_file(old));
  const auto current = records();
  ASSERT_EQ(current.size(), 1u);
  EXPECT_EQ(current[0]["name"], "after");
}

TEST_F(AnalyticsLogFile, ATestRunWritesNoLogAndSaysTheServiceIsNotThere) {
  open();
  RunState::values.dryRun = true;
  CloudServices::initServices();
  app->advanceFrames(1);
  EXPECT_FALSE(CloudServices::servicesInitialized);
  EXPECT_NE(engine::log::lastLine().find("the analytics service is not available"), std::string::npos);
  // A statistics call is the strict check here, since in a normal run it reaches the log even
  // before the service is ready.
  StatsSdk::StartLevel(1);
  EXPECT_FALSE(std::filesystem::exists(logPath()));
}

}  // namespace
