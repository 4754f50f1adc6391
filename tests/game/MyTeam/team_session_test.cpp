// A whole session of the real program through level 20: with a team server
// it ends up holding the name the player confirmed at level 20 and the
// player's level; without one the session plays on just the same.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/http.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"
#include "support/server_process.h"

namespace {

using testing_support::ChildProcess;
using testing_support::ScratchDir;
using testing_support::ServerProcess;

// It runs past level 20, where the profile is confirmed, so one session covers both the name and
// the later level reports. With 25 levels won the player stands at level 26, hence the LEVELS + 1
// in the checks below.
constexpr int LEVELS = 25;

// Runs the session; the program's summary line, or nothing when it did not end well.
std::optional<nlohmann::json> playSession(const std::vector<std::string>& extra) {
  // The fixed seed makes the played session repeatable; the caller's options go after the common
  // ones.
  std::vector<std::string> args = {"--headless", "--autoplay", "--session", std::to_string(LEVELS), "--seed", "3"};
  args.insert(args.end(), extra.begin(), extra.end());
  ChildProcess game(PG_PATIENCE, args);
  std::string last;
  // Reads the output to its end and keeps the last line that begins with the summary's first key,
  // so other output is passed over. The exit status is asked for only after that.
  while (auto line = game.line(120000))
    if (line->rfind("{\"levels\"", 0) == 0) last = *line;
  if (game.wait() != 0) return std::nullopt;
  // With exceptions turned off, a malformed line gives a discarded JSON value instead of throwing.
  return nlohmann::json::parse(last, nullptr, false);
}

// One answer of the server, without a frame loop.
nlohmann::json ask(const std::string& url, const std::string& body, const std::string& token) {
  // An empty body makes the request a GET and anything else a POST, so the login below posts and
  // the profile query gets.
  engine::Http http;
  engine::HttpRequest request;
  request.method = body.empty() ? "GET" : "POST";
  request.url = url;
  request.body = body;
  request.headers = {{"Content-Type", "application/json"}, {"token", token}};
  std::optional<engine::HttpResponse> answer;
  http.send(nullptr, request, [&](const engine::HttpResponse& r) { answer = r; });
  // Takes the place of the frame loop: wait for activity, then poll, until the callback has filled
  // the answer. After 2000 rounds without one the caller gets a null JSON value.
  for (int i = 0; i < 2000 && !answer; ++i) {
    http.waitForActivity(5);
    http.poll();
  }
  return answer ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
}

// A file that can't be opened reads as empty text.
std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TeamSession, TheServerHoldsTheConfirmedNameAndTheLevelReached) {
  ScratchDir scratch;
  ServerProcess server({"--db", "sqlite:" + (scratch / "team.db"), "--create-db", "--access-log", "off"});
  const std::string base = "http://127.0.0.1:" + std::to_string(server.port()) + "/social_app";
  auto summary = playSession({"--data-dir", scratch / "data", "--server-address", base});
  ASSERT_TRUE(summary);
  ASSERT_EQ((*summary)["won"], LEVELS);

  auto prefs = nlohmann::json::parse(fileText(scratch / "data/prefs.json"), nullptr, false);
  EXPECT_EQ(prefs["first_change_name"], 1) << "the profile was confirmed at level 20";
  // Rebuilds the player's login identity from the device id in the preferences. Signing in with it
  // reaches the same account the game used, and the token from that answer then opens the profile
  // query.
  const std::string identity = "android_Quillby_4_" + prefs["device_id"].get<std::string>();
  auto login = ask(base + "/app/google/login", R"({"googleId":")" + identity + R"("})", "");
  auto me = ask(base + "/app/user/info/me", "", login["data"]["token"].get<std::string>());
  // Only standard output is taken, so that messages on the error stream can't get into the JSON.
  ChildProcess dump(PG_PATIENCE, {"--dump-save", scratch / "data/game_data.fun"}, ChildProcess::Output::StdoutOnly);
  auto saved = nlohmann::json::parse(dump.rest(), nullptr, false);
  ASSERT_EQ(dump.wait(), 0);
  EXPECT_EQ(me["data"]["level"], LEVELS + 1);
  EXPECT_EQ(me["data"]["name"], saved["name"]) << "the name the player confirmed";
  EXPECT_FALSE(me["data"]["name"].get<std::string>().empty());
}

// With no --server-address given, the wins and the next level must come out as they do with a
// server.
TEST(TeamSession, WithoutAServerTheSessionPlaysOn) {
  ScratchDir scratch;
  auto summary = playSession({"--data-dir", scratch / "data"});
  ASSERT_TRUE(summary);
  EXPECT_EQ((*summary)["won"], LEVELS);
  EXPECT_EQ((*summary)["nextLevel"], LEVELS + 1);
}

}  // namespace
