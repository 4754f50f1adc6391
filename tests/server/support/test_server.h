#pragma once
// The team service on 127.0.0.1 at a free port, inside the test process, on a
// test database, with a clock the test moves; and a small client for it.
// Every answer is checked on arrival: no answer may carry the login identity
// of any player who signed in, whoever asked.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "game/MyTeam/protocol/team_json.h"
#include "server/clock.h"
#include "server/http_server.h"
#include "server/team_service.h"
#include "support/http_client.h"
#include "support/test_database.h"

namespace server_test {

struct Answer {
  int status = 0;
  std::string body;
  MyTeam::Json json;  // null when the body is not JSON

  int code() const;
  std::string msg() const;
  const MyTeam::Json& data() const;
};

struct Player {
  std::string identity;
  std::string token;
  int64_t id = 0;
  std::string name;
};

// 2026-03-02 10:00:00 UTC, a Monday.
inline constexpr int64_t START_MILLIS = 1772445600000;

// Tests make many players from one address: a limit only a test of it sets lower.
struct TestServerSettings {
  SignupLimitSettings signups{1'000'000, 1'000'000};
  HttpLimits limits;
  TrustedProxies proxies;
  AccessLog* accessLog = nullptr;
};

class TestServer {
 public:
  explicit TestServer(TestDatabase& database, TestServerSettings settings = {});
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  ManualClock clock{START_MILLIS};

  int port() const { return port_; }
  const TeamService& service() const { return *service_; }
  db::Database& database() { return database_.database(); }

  // `path` is below "/social_app" and may carry a query; the token is sent
  // as the "token" header when given.
  Answer get(const std::string& path, const std::optional<std::string>& token = std::nullopt);
  Answer post(const std::string& path, const std::string& body, const std::optional<std::string>& token = std::nullopt);
  Answer get(const std::string& path, const Player& player) { return get(path, player.token); }
  Answer post(const std::string& path, const std::string& body, const Player& player) {
    return post(path, body, player.token);
  }
  // Any method and full path (not below the base), raw body.
  Answer send(const std::string& method, const std::string& fullPath, const std::string& body,
              const std::optional<std::string>& token);

  // Reads an answer and checks it.
  Answer answerOf(int status, std::string body);

  // A new player (a fresh identity) signed in; named `name` when given.
  Player login(const std::string& name = "");
  // Signs `identity` in (again): a fresh token for the same player.
  Player signIn(const std::string& identity);
  // The fresh identity of a device, as the game makes it.
  static std::string newIdentity();

 private:
  void checkNoIdentity(const Answer& answer);

  TestDatabase& database_;
  std::unique_ptr<TeamService> service_;
  std::unique_ptr<HttpServer> http_;
  std::thread thread_;
  int port_ = -1;
  std::mutex mutex_;
  std::set<std::string> identities_;
};

// A client that keeps its connection open (a warm one starts a request at
// once: racing requests then really meet at the server).
class TestClient {
 public:
  explicit TestClient(TestServer& server);
  ~TestClient();
  Answer post(const std::string& path, const std::string& body, const Player& player);
  Answer get(const std::string& path, const Player& player);

 private:
  TestServer& server_;
  std::unique_ptr<HttpClient> client_;
};

// A player made and placed: `leader` creates a team named `teamName`, each of
// `members` joins it. Returns the team's id.
int64_t makeTeam(TestServer& server, const Player& leader, const std::string& teamName,
                 const std::string& type = "Open", int requiredLevel = 0);
void joinTeam(TestServer& server, const Player& player, int64_t teamId);

}  // namespace server_test
