/*
 * Runs the service and its HTTP server on a thread of the test process and talks to them over real
 * connections. Requests from `TestServer` and `TestClient` alike end in `answerOf`, which parses
 * the body and searches it for the identities `signIn` has recorded. Tests may send from several
 * threads, so a mutex guards that set. The helpers at the end go through the same routes as a
 * player would.
 */
#include "support/test_server.h"

#include <random>

#include <gtest/gtest.h>

namespace server_test {

// -1 stands for an answer without a code, so a check for code 0 fails on it.
int Answer::code() const { return json.is_object() && json.contains("code") ? json["code"].get<int>() : -1; }

std::string Answer::msg() const {
  return json.is_object() && json.contains("msg") && json["msg"].is_string() ? json["msg"].get<std::string>() : "";
}

const MyTeam::Json& Answer::data() const {
  // Static, because a reference is returned and must outlive the call.
  static const MyTeam::Json none;
  return json.is_object() && json.contains("data") ? json["data"] : none;
}

TestServer::TestServer(TestDatabase& database, TestServerSettings settings) : database_(database) {
  service_ = std::make_unique<TeamService>(database.database(), clock, settings.signups);
  HttpServerOptions options;
  options.threads = 24;
  options.limits = settings.limits;
  options.proxies = settings.proxies;
  options.accessLog = settings.accessLog;
  http_ = std::make_unique<HttpServer>(*service_, clock, options);
  // Bound here and not on the thread, so the port is known, and a failure thrown, before the
  // constructor returns.
  port_ = http_->bind();
  if (port_ < 0) throw std::runtime_error("cannot bind a loopback port");
  thread_ = std::thread([this] { http_->run(); });
}

TestServer::~TestServer() {
  // `run` has to return before the join can end, and the thread must be joined before it is
  // destroyed, or the program terminates.
  http_->stop();
  thread_.join();
}

Answer TestServer::send(const std::string& method, const std::string& fullPath, const std::string& body,
                        const std::optional<std::string>& token) {
  // A new client, and so a new connection, for each request; `TestClient` is the one that keeps
  // its connection.
  HttpClient client("127.0.0.1", port_);
  std::map<std::string, std::string> headers;
  if (token) headers.emplace("token", *token);
  auto result = client.send(method, fullPath, headers, body);
  if (!result) {
    ADD_FAILURE() << method << " " << fullPath << ": no answer";
    return Answer{};
  }
  return answerOf(result->status, result->body);
}

Answer TestServer::answerOf(int status, std::string body) {
  Answer answer;
  answer.status = status;
  answer.body = std::move(body);
  answer.json = MyTeam::Json::parse(answer.body, nullptr, false);
  // A body that is not JSON becomes null, which `code`, `msg` and `data` handle like an answer
  // without members.
  if (answer.json.is_discarded()) answer.json = nullptr;
  checkNoIdentity(answer);
  return answer;
}

TestClient::TestClient(TestServer& server)
    : server_(server), client_(std::make_unique<HttpClient>("127.0.0.1", server.port())) {
  // This first request opens the connection, so that later ones do not spend time on connecting.
  client_->get("/health");
}

TestClient::~TestClient() = default;

Answer TestClient::post(const std::string& path, const std::string& body, const Player& player) {
  auto result = client_->post("/social_app" + path, {{"token", player.token}}, body);
  if (!result) {
    ADD_FAILURE() << "POST " << path << ": no answer";
    return Answer{};
  }
  return server_.answerOf(result->status, result->body);
}

Answer TestClient::get(const std::string& path, const Player& player) {
  auto result = client_->get("/social_app" + path, {{"token", player.token}});
  if (!result) {
    ADD_FAILURE() << "GET " << path << ": no answer";
    return Answer{};
  }
  return server_.answerOf(result->status, result->body);
}

Answer TestServer::get(const std::string& path, const std::optional<std::string>& token) {
  return send("GET", "/social_app" + path, "", token);
}

Answer TestServer::post(const std::string& path, const std::string& body, const std::optional<std::string>& token) {
  return send("POST", "/social_app" + path, body, token);
}

std::string TestServer::newIdentity() {
  static std::mt19937_64 random{std::random_device{}()};
  static std::mutex mutex;
  // The generator is shared by all callers and is not made for use from several threads at once.
  std::lock_guard lock(mutex);
  // Two numbers of 16 hex digits each, and the closing zero.
  char hex[33];
  std::snprintf(hex, sizeof hex, "%016llx%016llx", static_cast<unsigned long long>(random()),
                static_cast<unsigned long long>(random()));
  return std::string("android_Quillby_4_") + hex;
}

Player TestServer::signIn(const std::string& identity) {
  {
    // The identity is recorded before the login, so that the login's own answer is searched for it
    // too. The lock must end with this block: `post` reaches `checkNoIdentity`, which takes the
    // same mutex, and holding it here would block forever.
    std::lock_guard lock(mutex_);
    identities_.insert(identity);
  }
  Answer answer = post("/app/google/login", MyTeam::toText(MyTeam::Identity{identity}));
  EXPECT_EQ(answer.code(), 0) << answer.body;
  Player signedIn;
  signedIn.identity = identity;
  signedIn.token = answer.data().value("token", "");
  // The id and the name are not taken from the login's answer but asked for with the new token,
  // which also shows that the token works.
  Answer me = get("/app/user/info/me", signedIn);
  signedIn.id = me.data().value("id", 0);
  signedIn.name = me.data().value("name", "");
  return signedIn;
}

Player TestServer::login(const std::string& name) {
  Player player = signIn(newIdentity());
  if (!name.empty()) {
    // A second request names the player, and the local copy is changed to match.
    MyTeam::UpdateUserInfo update;
    update.name = name;
    EXPECT_EQ(post("/app/user/update", MyTeam::toText(update), player).code(), 0);
    player.name = name;
  }
  return player;
}

void TestServer::checkNoIdentity(const Answer& answer) {
  std::lock_guard lock(mutex_);
  // Every identity recorded so far is searched for, not just the asking player's, so a leak of one
  // player's identity to another is found.
  for (const std::string& identity : identities_)
    EXPECT_EQ(answer.body.find(identity), std::string::npos) << "an answer carries a login identity: " << answer.body;
}

int64_t makeTeam(TestServer& server, const Player& leader, const std::string& teamName, const std::string& type,
                 int requiredLevel) {
  MyTeam::TeamData team;
  team.teamName = teamName;
  team.teamType = type;
  team.requiredLevel = requiredLevel;
  team.image = "teamlogo_pattern_sun02";
  team.teamDescribe = "A team for tests";
  // Saved with the leader's token; the id from the answer is what `joinTeam` takes.
  Answer answer = server.post("/app/team/save", MyTeam::toText(team), leader);
  EXPECT_EQ(answer.code(), 0) << answer.body;
  return answer.data().value("id", 0);
}

void joinTeam(TestServer& server, const Player& player, int64_t teamId) {
  MyTeam::JoinTeamInfo join;
  // The record's field has 32 bits, so the id is narrowed; ids in a test's new database stay far
  // below that limit.
  join.teamId = static_cast<int32_t>(teamId);
  Answer answer = server.post("/app/user/team/save", MyTeam::toText(join), player);
  EXPECT_EQ(answer.code(), 0) << answer.body;
}

}  // namespace server_test
