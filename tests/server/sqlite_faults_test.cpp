// The SQLite file going wrong under a running server: deleted, replaced,
// locked by another process, full, a page damaged. Each is seen by /health
// and the log within a second, no write is acknowledged that is not on disk,
// and a restart never makes an empty database in its place.
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "game/MyTeam/protocol/team_json.h"
#include "support/http_client.h"
#include "support/scratch_dir.h"
#include "support/server_process.h"
#include "support/test_server.h"

namespace {

using namespace server_test;
using namespace std::chrono_literals;
using MyTeam::Json;
using testing_support::runServerProgram;
using testing_support::ServerProcess;
using testing_support::ServerProcessSetup;
using SteadyClock = std::chrono::steady_clock;

// Runs the real server program as a process of its own on a SQLite file, so that a test can spoil
// the file from outside. `scratch` has to stay the first member: `file` and `errorLog` are built
// from it, and since members are destroyed in reverse order, `server` goes before the folder does.
class SqliteFaults : public ::testing::Test {
 protected:
  testing_support::ScratchDir scratch;
  std::string file = scratch / "team.db";
  std::string errorLog = scratch / "errors.log";
  std::unique_ptr<ServerProcess> server;
  std::string token;
  // The last level the server acknowledged. Only `writeLevel` moves it, so a test can compare it
  // with `storedLevel` to find a write that was lost or one that landed although refused.
  int level = 1;

  // Each start uses the same file and the same error log, whatever log path `setup` names, so a
  // restart meets what the previous run left. `create` false leaves out `--create-db`.
  void start(const ServerProcessSetup& setup = {}, bool create = true) {
    ServerProcessSetup withLog = setup;
    withLog.errorLog = errorLog;
    std::vector<std::string> args{"--db", "sqlite:" + file, "--access-log", "off"};
    if (create) args.push_back("--create-db");
    server = std::make_unique<ServerProcess>(args, withLog);
  }
  HttpClient client() const { return HttpClient("127.0.0.1", server->port(), 15); }
  // No answer gives a null value, and a body that is not JSON a discarded one, since parsing is
  // told not to throw.
  Json post(const std::string& path, const std::string& body) {
    auto answer = client().post("/social_app" + path, {{"token", token}}, body);
    return answer ? Json::parse(answer->body, nullptr, false) : Json();
  }
  // A new player's token, "" when the login was refused.
  void signIn() {
    Json answer = post("/app/google/login", MyTeam::toText(MyTeam::Identity{TestServer::newIdentity()}));
    token = answer.is_object() && answer["data"].is_object() ? answer["data"].value("token", "") : "";
  }
  // The next level, written; true when the server acknowledged it.
  bool writeLevel() {
    // With `level` at 1 this sends {"level":2}; only code 0 moves `level` to 2. After a refusal
    // the next call sends the same number again.
    Json answer = post("/app/user/update/level", R"({"level":)" + std::to_string(level + 1) + "}");
    if (answer.value("code", -1) != 0) return false;
    ++level;
    return true;
  }
  int storedLevel() {
    auto answer = client().get("/social_app/app/user/info/me", {{"token", token}});
    return answer ? Json::parse(answer->body)["data"].value("level", 0) : 0;
  }
  // /health's reason ("ok" for 200) once it says `want`, within `millis`; the last one seen otherwise.
  std::string healthWithin(const std::string& want, int millis) {
    // The loop tests the time after asking, so /health is asked at least once. With 1000 ms and a
    // pause of 50 ms there are about twenty tries at most.
    auto deadline = SteadyClock::now() + std::chrono::milliseconds(millis);
    std::string reason;
    do {
      auto answer = client().get("/health");
      Json body = answer ? Json::parse(answer->body, nullptr, false) : Json();
      reason = !answer ? "no answer" : answer->status == 200 ? "ok" : body.value("reason", "?");
      if (reason == want) return reason;
      std::this_thread::sleep_for(50ms);
    } while (SteadyClock::now() < deadline);
    return reason;
  }
  // Read from the start at each call, so lines written since the last look are found too.
  std::string log() const {
    std::ifstream in(errorLog);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void stop() {
    // The process must end with exit code 0 on SIGTERM. The tests also call this before they
    // measure or change the file, so that no running server is writing to it.
    EXPECT_EQ(server->stop(SIGTERM), 0);
    server.reset();
  }
};

TEST_F(SqliteFaults, ADeletedOrReplacedFileStopsTheWritesAndIsNeverMadeAgain) {
  struct Case {
    const char* name;
    void (*change)(const std::string& file);
    const char* restartRefusal;
  };
  const Case cases[] = {
      {"deleted", [](const std::string& f) { std::filesystem::remove(f); }, "there is no database at"},
      {"replaced",
       [](const std::string& f) {
         // The empty file is made beside the database and renamed over it, so the path leads to
         // another file while a server that has the old one open keeps the old one. Writing into
         // the path itself would change the open file instead.
         std::ofstream(f + ".other") << "";
         std::filesystem::rename(f + ".other", f);
       },
       "holds no team data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second case finds the first one's leftovers. An old log would let the search for "gone"
    // succeed on a line from the case before; removing a file that is not there is no error.
    std::filesystem::remove(file);
    std::filesystem::remove(errorLog);
    start();
    signIn();
    ASSERT_TRUE(writeLevel());
    c.change(file);
    // In the first case `level` is 2 by now, so all twenty tries send 3 and each must be refused,
    // not just the first one after the change.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(writeLevel()) << "no write is acknowledged once the file is gone";
    EXPECT_EQ(healthWithin("gone", 1000), "gone");
    EXPECT_NE(log().find("database trouble (gone)"), std::string::npos) << log();
    EXPECT_NE(post("/app/user/update/level", R"({"level":2000})")["msg"].get<std::string>().find("database trouble"),
              std::string::npos);
    stop();
    std::string errors;
    // Started without `--create-db`, the program must refuse the path and exit with 1. Were it to
    // start serving, this check would not get its exit code.
    EXPECT_EQ(runServerProgram({"--db", "sqlite:" + file, "--listen", "127.0.0.1:0"}, &errors), 1);
    EXPECT_NE(errors.find(c.restartRefusal), std::string::npos) << errors;
    // The two cases expect opposite things: a deleted file must still be missing after the
    // restart, while the replacing empty file must still be there.
    EXPECT_EQ(std::filesystem::exists(file), std::string(c.name) == "replaced") << "nothing was made at the path";
  }
}

TEST_F(SqliteFaults, AForeignLockIsReportedAndAWriteGivesUpWithinTenSeconds) {
  start();
  signIn();
  ASSERT_TRUE(writeLevel());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything, and this
  // connection holds it until the ROLLBACK below. A plain BEGIN would take no lock before its
  // first statement.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(healthWithin("locked", 1000), "locked");
  EXPECT_NE(log().find("database trouble (locked)"), std::string::npos) << log();
  // Only the one refused write is timed, on a clock that does not jump when the system time is
  // set.
  auto started = SteadyClock::now();
  Json answer = post("/app/user/update/level", R"({"level":50})");
  double seconds = std::chrono::duration<double>(SteadyClock::now() - started).count();
  EXPECT_EQ(answer.value("code", -1), 503);
  EXPECT_EQ(answer.value("msg", ""), "database trouble: the database is locked by another process");
  EXPECT_LT(seconds, 10.0) << "the game's request waits 10 s";
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The server must recover by itself, without a restart, once the lock is released; waiting for
  // "ok" keeps the next write from meeting the old trouble.
  EXPECT_EQ(healthWithin("ok", 2000), "ok");
  EXPECT_TRUE(writeLevel());
  // The first write made the level 2, the refused one asked for 50, and the last one sent 3, so 3
  // must be stored.
  EXPECT_EQ(storedLevel(), level);
  EXPECT_NE(log().find("the database serves again"), std::string::npos) << log();
}

TEST_F(SqliteFaults, AFullDiskRefusesWritesAndLosesNoAcknowledgedOne) {
  start();
  signIn();
  ASSERT_TRUE(writeLevel());
  stop();
  // Room for a few dozen commits in the write-ahead log, as on a disk about to fill.
  size_t limit = std::filesystem::file_size(file) + 128 * 1024;
  start(ServerProcessSetup{"", limit});
  // Counted from 1, so that 0 can mean "never refused": a refusal at the very first try gives 1.
  // The bound of 2000 ends the test if the limit has no effect.
  int refusedAt = 0;
  for (int i = 0; i < 2000 && !refusedAt; ++i)
    if (!writeLevel()) refusedAt = i + 1;
  ASSERT_GT(refusedAt, 0) << "the disk filled up";
  EXPECT_EQ(post("/app/user/update/level", R"({"level":2000})").value("msg", ""),
            "database trouble: the database's disk is full");
  EXPECT_EQ(healthWithin("full", 1000), "full");
  EXPECT_NE(log().find("database trouble (full)"), std::string::npos) << log();
  stop();
  // Started again without the limit and read with the same token. A refused write that had reached
  // the disk after all would show here as `level` + 1.
  start();
  EXPECT_EQ(storedLevel(), level) << "every acknowledged write is on disk, and nothing else";
}

TEST_F(SqliteFaults, ADamagedPageIsReportedAndStopsTheWrites) {
  start();
  signIn();
  ASSERT_TRUE(writeLevel());
  stop();
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  // SQLite's own table `sqlite_master` holds the number of the page where each table's tree
  // begins. Damaging that page of `users` hits every lookup in the table, while a page picked
  // blindly might never be read.
  sqlite3_prepare_v2(reader, "SELECT rootpage FROM sqlite_master WHERE name = 'users'", -1, &statement, nullptr);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  int64_t page = sqlite3_column_int64(statement, 0);
  sqlite3_finalize(statement);
  sqlite3_close(reader);
  {
    // Opened for reading as well as writing, because writing alone would empty the file. The block
    // closes the stream, and so flushes it, before the server starts.
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite counts pages from 1, so page 3 begins at byte 2 * 4096 = 8192. This holds for a page
    // size of 4096, SQLite's default. The 64 bytes overwrite the page's header, whose first byte
    // gives the page type; 0xEE is not a valid one.
    bytes.seekp((page - 1) * 4096);
    std::string garbage(64, '\xEE');
    bytes.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  start({}, false);
  EXPECT_EQ(post("/app/user/update/level", R"({"level":60})").value("msg", ""),
            "database trouble: the database is damaged");
  EXPECT_EQ(healthWithin("corrupt", 1000), "corrupt");
  EXPECT_NE(log().find("database trouble (corrupt)"), std::string::npos) << log();
  // `token` still holds the value from the first sign-in, and `signIn` overwrites it, so an empty
  // one shows that this second login was refused.
  signIn();
  EXPECT_EQ(token, "") << "no new player is made on a damaged database";
}

}  // namespace
