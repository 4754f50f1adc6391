// The event log sent to a loopback receiver: which addresses may receive it,
// batches at 100 waiting or every 30 s, every line taken exactly once across
// a refused batch and a restart, the back-off after failures, and a dead
// receiver that holds one batch in memory while the files stay capped.
#include "game/services/analytics_uploader.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "analytics_fixture.h"
#include "engine/http.h"
#include "game/services/app_settings.h"
#include "game/services/stats_sdk.h"
#include "support/scripted_server.h"

namespace {

using analytics_test::AnalyticsTest;
using analytics_test::readRecords;
using testing_support::reply;
using testing_support::ScriptedServer;

TEST(AnalyticsUploaderAddress, OnlyHttpsOrPlainHttpToThisMachineMayReceiveTheLog) {
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://events.example/in", true},   {"http://127.0.0.1:8080/in", true},
      {"http://localhost/in", true},          {"http://[::1]:9/in", true},
      {"http://events.example/in", false},    {"http://127.0.0.1@events.example/in", false},
      {"http://127.0.0.1.events.example/", false}, {"ftp://events.example/in", false},
      {"https://", false},                    {"events.example/in", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // refusal() returns the reason as text, so an empty result means the address is allowed.
    EXPECT_EQ(AnalyticsUploader::refusal(c.url).empty(), c.allowed);
  }
}

TEST(AnalyticsUploaderBackOff, TheWaitStartsAtFiveSecondsAndDoublesUpToTenMinutes) {
  const struct {
    int failures;
    float seconds;
  } cases[] = {{1, 5}, {2, 10}, {3, 20}, {7, 320}, {8, 600}, {40, 600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failures);
    EXPECT_FLOAT_EQ(AnalyticsUploader::retryDelay(c.failures), c.seconds);
  }
}

class AnalyticsUpload : public AnalyticsTest {
 protected:
  // Requests get 200 unless a test queues another answer with then().
  ScriptedServer receiver{reply("200 OK", "")};

  // The endpoint is set as a preference inside open(), before initServices() runs, so it is in
  // place when the service starts.
  void startSending() { start(analytics_test::FIRST_START, false, {{AppSettings::ANALYTICS_ENDPOINT, receiver.url("/in")}}); }
  // Frames (each 1/60 s of game time) while the network answers, until `done`; false after 10 s of real time.
  bool runUntil(const std::function<bool()>& done) {
    // The deadline is in real time while the frames move game time, so a test can wait out a 30 s
    // period quickly and still end if the network never answers.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine::Http::global().waitForActivity(2);
      app->advanceFrames(1);
    }
    return true;
  }
  // Game time passes with the network answering along the way.
  void pass(float seconds) {
    const double until = app->app().gameTime() + seconds;
    while (app->app().gameTime() < until) {
      engine::Http::global().waitForActivity(1);
      app->advanceFrames(1);
    }
  }
  const AnalyticsUploader& uploader() { return *AnalyticsLog::Instance().uploader(); }
  static void events(int count) {
    for (int i = 0; i < count; ++i) StatsSdk::Event("tap");
  }
  // The sequence numbers a request carried.
  std::vector<int64_t> seqsOf(size_t request) const {
    // The body begins after the blank line that ends the headers, hence the 4 characters skipped.
    // It holds one JSON record per line.
    const std::string whole = receiver.requests().at(request);
    std::istringstream body(whole.substr(whole.find("\r\n\r\n") + 4));
    std::vector<int64_t> seqs;
    for (std::string line; std::getline(body, line);) seqs.push_back(nlohmann::json::parse(line)["seq"]);
    return seqs;
  }
  static std::vector<int64_t> oneTo(int64_t last) {
    std::vector<int64_t> seqs;
    for (int64_t seq = 1; seq <= last; ++seq) seqs.push_back(seq);
    return seqs;
  }
};

TEST_F(AnalyticsUpload, AHundredWaitingLinesGoAtOnceAndFewerEveryThirtySeconds) {
  startSending();  // the start's two user properties
  // 2 + 97 = 99 lines, one short of a full batch. The single event further down makes it 100.
  events(97);
  pass(1);
  EXPECT_TRUE(receiver.requests().empty()) << "99 lines wait for the period";
  events(1);
  ASSERT_TRUE(runUntil([&] { return receiver.requests().size() == 1; }));
  EXPECT_EQ(receiver.line(0), "POST /in HTTP/1.1");
  EXPECT_EQ(receiver.header(0, "Content-Type"), AnalyticsUploader::CONTENT_TYPE);
  EXPECT_EQ(seqsOf(0), oneTo(100));
  events(5);
  // About one second of game time passed before the first batch, so 28 more stay just short of 30
  // s.
  pass(28);
  EXPECT_EQ(receiver.requests().size(), 1u);
  ASSERT_TRUE(runUntil([&] { return receiver.requests().size() == 2; }));
  EXPECT_GE(app->app().gameTime(), 30);
  EXPECT_EQ(seqsOf(1), (std::vector<int64_t>{101, 102, 103, 104, 105}));
}

TEST_F(AnalyticsUpload, EveryLineIsTakenOnceAcrossARefusedBatchAndARestart) {
  // Only the first request is refused; later ones fall back to the receiver's 200.
  receiver.then("/in", reply("500 Internal Server Error", ""));
  startSending();
  events(120);
  // Waiting until nothing is in flight means the refusal has reached the uploader, so refusedAt
  // marks the moment from which its back-off runs.
  ASSERT_TRUE(runUntil([&] { return receiver.requests().size() == 1 && uploader().attempts() == 1 && !uploader().inFlight(); }));
  const double refusedAt = app->app().gameTime();
  pass(4.5f);
  EXPECT_EQ(receiver.requests().size(), 1u) << "the first retry waits 5 s";
  ASSERT_TRUE(runUntil([&] { return receiver.requests().size() == 2 && !uploader().inFlight(); }));
  EXPECT_NEAR(app->app().gameTime() - refusedAt, AnalyticsUploader::FIRST_RETRY_SECONDS, 0.5);
  EXPECT_EQ(seqsOf(1), seqsOf(0)) << "the same batch again";
  EXPECT_EQ(uploader().sentSeq(), 100);

  startSending();  // 22 lines were still waiting; the start adds two
  EXPECT_EQ(uploader().sentSeq(), 100) << "resumed from the cursor";
  pass(29);
  ASSERT_TRUE(runUntil([&] { return receiver.requests().size() == 3; }));
  // Request 0 was refused and is left out. The two accepted requests together must give 1 to 124
  // with no gap and no repeat.
  std::vector<int64_t> taken = seqsOf(1);
  for (int64_t seq : seqsOf(2)) taken.push_back(seq);
  EXPECT_EQ(taken, oneTo(124));
}

TEST_F(AnalyticsUpload, FailuresInARowWaitTwiceAsLongEachTime) {
  ScriptedServer failing{reply("503 Service Unavailable", "")};
  start(analytics_test::FIRST_START, false, {{AppSettings::ANALYTICS_ENDPOINT, failing.url("/in")}});
  events(98);  // with the start's two: a batch goes at once
  // No frame has been stepped since the events, so the hundredth line starts the send within the
  // event call itself.
  ASSERT_EQ(uploader().attempts(), 1);
  std::vector<double> at = {app->app().gameTime()};
  while (at.size() < 4) {
    const int before = uploader().attempts();
    ASSERT_TRUE(runUntil([&] {
      // The attempt must also have arrived at the server, otherwise the request count checked at
      // the end could lag behind.
      return uploader().attempts() > before && failing.requests().size() == static_cast<size_t>(uploader().attempts());
    }));
    at.push_back(app->app().gameTime());
  }
  EXPECT_NEAR(at[1] - at[0], 5, 0.5);
  EXPECT_NEAR(at[2] - at[1], 10, 0.5);
  EXPECT_NEAR(at[3] - at[2], 20, 0.5);
  // The four attempts span about 35 s, longer than the 30 s period, so the period adds no extra
  // request during a back-off.
  EXPECT_EQ(failing.requests().size(), 4u) << "one batch in flight at a time";
}

TEST_F(AnalyticsUpload, ADeadReceiverHoldsOneBatchWhileTheFilesStayCappedAndTheLossIsCounted) {
  std::string deadUrl;
  {
    // The server lives only for this block. It yields an address with a real port on which nothing
    // listens afterwards, so connections fail.
    ScriptedServer gone;
    deadUrl = gone.url("/in");
  }
  start(analytics_test::FIRST_START, false, {{AppSettings::ANALYTICS_ENDPOINT, deadUrl}});
  const std::string padding(1000, 'p');  // about 12 MB in all: two rotations
  size_t mostHeld = 0;
  for (int i = 0; i < 10000; ++i) {
    StatsSdk::Event("padded", "text", padding);
    // One second of game time passes after every 500 events, 20 s in all, so that failures are
    // noticed and retries happen while the log fills.
    if (i % 500 == 0) pass(1);
    mostHeld = std::max(mostHeld, uploader().heldBytes());
  }
  const std::string old = logPath() + ".1";
  ASSERT_TRUE(std::filesystem::exists(old));
  EXPECT_LE(std::filesystem::file_size(logPath()), AnalyticsFile::ROTATE_BYTES);
  EXPECT_LE(std::filesystem::file_size(old), AnalyticsFile::ROTATE_BYTES);
  // A record is a little over 1000 bytes, so 2048 per line leaves room for its other fields, while
  // holding all 10000 lines would go far beyond the limit.
  EXPECT_LE(mostHeld, AnalyticsUploader::BATCH_LINES * 2048) << "only the batch in flight is in memory";
  EXPECT_GT(mostHeld, 0u);
  std::vector<std::string> losses;
  for (const auto& record : records())
    if (record["kind"] == "log") losses.push_back(record["params"]["lines"]);
  // The first rotation only moves unsent lines into the old file. They are lost when the second
  // one replaces that file, so one loss record is expected, with its count as decimal text.
  ASSERT_EQ(losses.size(), 1u);
  EXPECT_GT(std::stoi(losses[0]), 3000) << "the first file's lines, dropped at the second rotation";
}

}  // namespace
