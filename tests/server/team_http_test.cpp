// The HTTP layer against hostile clients: slow and idle connections hold
// nobody up, every part of a request has its limit, pipelined requests are
// answered in order, framing mistakes are refused, and a client address
// makes new players only so fast.
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/raw_connection.h"
#include "support/test_server.h"

namespace {

using namespace server_test;
using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double millisSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Resident memory of this process (the server runs in it), in bytes.
size_t residentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
  return 0;
}

TestServerSettings hostileSettings() {
  TestServerSettings settings;
  settings.limits.requestDeadline = 1500ms;
  settings.limits.idleTimeout = 700ms;
  settings.limits.connectionsPerAddress = 1000;
  return settings;
}

class TeamHttp : public ::testing::Test {
 protected:
  TestDatabase database;
  TestServer server{database, hostileSettings()};
  Player player = server.login("Rosa");

  std::string infoRequest(const Player& who) const {
    return crlf("GET /social_app/app/user/info/me HTTP/1.1\nHost: t\ntoken: " + who.token + "\n\n");
  }
  // The slowest of `count` requests of a well-behaved client on its own connection, in ms.
  double slowestAnswer(int count) {
    TestClient client(server);
    double slowest = 0;
    for (int i = 0; i < count; ++i) {
      auto start = SteadyClock::now();
      EXPECT_EQ(client.get("/app/user/info/me", player).code(), 0);
      slowest = std::max(slowest, millisSince(start));
    }
    return slowest;
  }
};

TEST_F(TeamHttp, SlowAndIdleClientsHoldNobodyUp) {
  struct Case {
    const char* name;
    int connections;
    bool slowHeader;  // one byte a second; else idle, nothing sent
  };
  for (const Case& c : {Case{"a slow header from 40 clients", 40, true}, Case{"500 idle connections", 500, false}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<RawConnection>> attackers;
    for (int i = 0; i < c.connections; ++i) {
      attackers.push_back(std::make_unique<RawConnection>(server.port(), "127.0.0.2"));
      ASSERT_TRUE(attackers.back()->connected());
    }
    std::atomic<bool> done{false};
    std::thread trickle([&] {
      const std::string opening = "GET /health HTTP/1.1\r\nX-Slow: ";
      for (size_t at = 0; c.slowHeader && !done; ++at) {
        for (auto& attacker : attackers) attacker->send(at < opening.size() ? opening.substr(at, 1) : "a");
        for (int wait = 0; wait < 10 && !done; ++wait) std::this_thread::sleep_for(100ms);
      }
    });
    EXPECT_LT(slowestAnswer(20), 100.0) << "a normal client is answered at once";
    done = true;
    trickle.join();
    // Neither kind holds its connection past its time-out.
    for (auto& attacker : attackers) EXPECT_TRUE(attacker->closedWithin(3000));
  }
}

TEST_F(TeamHttp, AnswersPipelinedRequestsInOrder) {
  Player second = server.login("Ivy"), third = server.login("Moss");
  RawConnection connection(server.port());
  std::string level = R"({"level":7})";
  ASSERT_TRUE(connection.send(infoRequest(player) + infoRequest(second) +
                              crlf("POST /social_app/app/user/update/level HTTP/1.1\nHost: t\ntoken: " + third.token +
                                   "\nContent-Length: " + std::to_string(level.size()) + "\n\n") +
                              level + infoRequest(third)));
  std::vector<RawAnswer> answers = connection.answers(4, 5000);
  ASSERT_EQ(answers.size(), 4u);
  auto json = [](const RawAnswer& a) { return MyTeam::Json::parse(a.body); };
  EXPECT_EQ(json(answers[0])["data"]["name"], "Rosa");
  EXPECT_EQ(json(answers[1])["data"]["name"], "Ivy");
  EXPECT_EQ(json(answers[2])["code"], 0);
  EXPECT_EQ(json(answers[3])["data"]["name"], "Moss");
  EXPECT_EQ(json(answers[3])["data"]["level"], 7) << "the write before it was done first";
}

TEST_F(TeamHttp, RefusesWhatBreaksTheFramingOrALimit) {
  struct Case {
    const char* name;
    std::string request;
    int status;
    int code;  // of the envelope; -1: not looked at
  };
  auto post = [&](const std::string& headers, const std::string& body) {
    return crlf("POST /social_app/app/user/update/level HTTP/1.1\nHost: t\ntoken: " + player.token + "\n" + headers +
                "\n") + body;
  };
  std::string manyFields;
  for (int i = 0; i < 65; ++i) manyFields += "X-Field-" + std::to_string(i) + ": 1\n";
  std::string bigFields;
  for (int i = 0; i < 20; ++i) bigFields += "X-Big-" + std::to_string(i) + ": " + std::string(1000, 'b') + "\n";
  const Case cases[] = {
      {"a number out of every range", post("Content-Length: 15\n", R"({"level":1e400})"), 200, 400},
      {"a length that is not a number", post("Content-Length: abc\n", "{}"), 400, 400},
      {"two lengths", post("Content-Length: 2\nContent-Length: 2\n", "{}"), 400, 400},
      {"a list of lengths", post("Content-Length: 2, 2\n", "{}"), 400, 400},
      {"a length beside chunks", post("Content-Length: 2\nTransfer-Encoding: chunked\n", "2\r\n{}\r\n0\r\n\r\n"), 400, -1},
      {"a request line of 9 KB", crlf("GET /social_app/" + std::string(9000, 'a') + " HTTP/1.1\nHost: t\n\n"), 414, 414},
      {"65 header fields", crlf("GET /health HTTP/1.1\nHost: t\n" + manyFields + "\n"), 431, 431},
      {"a header of 20 KB", crlf("GET /health HTTP/1.1\nHost: t\n" + bigFields + "\n"), 431, 431},
      {"a body of 17 KB", post("Content-Length: 17408\n", std::string(17408, ' ')), 413, 413},
      {"a chunked body past 16 KB", post("Transfer-Encoding: chunked\n", "4001\r\n" + std::string(0x4001, ' ') + "\r\n0\r\n\r\n"), 413, 413},
      {"not HTTP at all", "HELLO THERE\r\n\r\n", 400, 400},
      {"a small chunked body", post("Transfer-Encoding: chunked\n", "c\r\n{\"level\":12}\r\n0\r\n\r\n"), 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawConnection connection(server.port());
    ASSERT_TRUE(connection.send(c.request));
    std::vector<RawAnswer> answers = connection.answers(1, 5000);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, c.status) << answers[0].body;
    MyTeam::Json body = MyTeam::Json::parse(answers[0].body, nullptr, false);
    if (c.code >= 0) {
      EXPECT_EQ(body.value("code", -1), c.code) << answers[0].body;
    }
    if (c.status >= 400) {
      EXPECT_TRUE(answers[0].close) << "a refused request ends its connection";
    }
  }
}

TEST_F(TeamHttp, AnswersHealthToGetAndHead) {
  RawConnection connection(server.port());
  ASSERT_TRUE(connection.send(crlf("HEAD /health HTTP/1.1\nHost: t\n\n")));
  std::vector<RawAnswer> head = connection.answers(1, 5000, true);
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0].status, 200);
  EXPECT_EQ(head[0].body, "") << "HEAD has no body";
  ASSERT_TRUE(connection.send(crlf("GET /health HTTP/1.1\nHost: t\n\n")));
  std::vector<RawAnswer> get = connection.answers(1, 5000);
  ASSERT_EQ(get.size(), 1u);
  EXPECT_EQ(get[0].status, 200);
  EXPECT_EQ(get[0].body, R"({"status":"ok"})");
}

TEST_F(TeamHttp, FloodsAreCutOffWithMemoryBounded) {
  struct Case {
    const char* name;
    std::string opening;
    char filler;
    int status;
  };
  auto post = [&](const std::string& headers) {
    return crlf("POST /social_app/app/user/update/level HTTP/1.1\nHost: t\ntoken: " + player.token + "\n" + headers);
  };
  const Case cases[] = {
      {"a header line of 128 MB", crlf("GET /health HTTP/1.1\nHost: t\nX-Flood: "), 'a', 431},
      {"a chunked body of 20 MB", post("Transfer-Encoding: chunked\n\n"), 'c', 413},
  };
  constexpr size_t FLOOD_BYTES = 128u << 20, CHUNK = 1 << 20;
  size_t before = residentBytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::thread> floods;
    std::vector<size_t> sentBytes(8);
    std::vector<int> statuses(8);
    for (size_t i = 0; i < sentBytes.size(); ++i)
      floods.emplace_back([&, i] {
        RawConnection connection(server.port(), "127.0.0.3");
        bool open = connection.send(c.opening);
        std::string chunk = c.filler == 'c' ? "100000\r\n" + std::string(CHUNK, 'x') + "\r\n" : std::string(CHUNK, 'a');
        while (open && sentBytes[i] < FLOOD_BYTES && (c.filler != 'c' || sentBytes[i] < (20u << 20))) {
          open = connection.send(chunk);
          if (open) sentBytes[i] += chunk.size();
        }
        std::vector<RawAnswer> answers = connection.answers(1, 2000);
        statuses[i] = answers.empty() ? 0 : answers[0].status;
      });
    for (auto& flood : floods) flood.join();
    for (size_t i = 0; i < sentBytes.size(); ++i) {
      EXPECT_LT(sentBytes[i], 24u << 20) << "the server stopped reading early";
      EXPECT_TRUE(statuses[i] == c.status || statuses[i] == 0) << "refused with " << c.status << ", not " << statuses[i];
    }
  }
  EXPECT_LT(residentBytes(), before + (64u << 20)) << "nothing of the floods was kept";
  EXPECT_LT(slowestAnswer(1), 1000.0) << "and the server still answers";
}

TEST_F(TeamHttp, RefusesConnectionsOverTheLimitAtOnce) {
  TestServerSettings settings;
  settings.limits.connectionsPerAddress = 5;
  TestServer small(database, settings);
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 5; ++i) held.push_back(std::make_unique<RawConnection>(small.port(), "127.0.0.4"));
  for (auto& connection : held) ASSERT_TRUE(connection->send(crlf("GET /health HTTP/1.1\nHost: t\n\n")));
  for (auto& connection : held) ASSERT_EQ(connection->answers(1, 5000).size(), 1u) << "five are served and kept";
  RawConnection sixth(small.port(), "127.0.0.4");
  auto start = SteadyClock::now();
  std::vector<RawAnswer> refused = sixth.answers(1, 5000);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].status, 503);
  EXPECT_LT(millisSince(start), 500.0) << "refused at once, not queued";
  EXPECT_TRUE(sixth.closedWithin(2000));
  RawConnection other(small.port(), "127.0.0.5");
  ASSERT_TRUE(other.send(crlf("GET /health HTTP/1.1\nHost: t\n\n")));
  std::vector<RawAnswer> served = other.answers(1, 5000);
  ASSERT_EQ(served.size(), 1u);
  EXPECT_EQ(served[0].status, 200) << "another address is still served";
}

class TeamSignups : public ::testing::Test {
 protected:
  TestDatabase database;
  // Three at once, then one a minute; the test client stands behind a trusted proxy on 127.0.0.1.
  TestServer server{database, [] {
                      TestServerSettings settings;
                      settings.signups = {3, 60};
                      settings.proxies = *TrustedProxies::parse("127.0.0.1");
                      return settings;
                    }()};

  int login(const std::string& identity, const std::string& forwardedFor, int port = 0) {
    HttpClient client("127.0.0.1", port ? port : server.port());
    std::map<std::string, std::string> headers;
    if (!forwardedFor.empty()) headers.emplace("X-Forwarded-For", forwardedFor);
    auto answer = client.post("/social_app/app/google/login", headers, MyTeam::toText(MyTeam::Identity{identity}));
    if (!answer) return -1;
    return MyTeam::Json::parse(answer->body).value("code", -1);
  }
};

TEST_F(TeamSignups, AnAddressMakesNewPlayersOnlySoFast) {
  std::string first = TestServer::newIdentity();
  EXPECT_EQ(login(first, "198.51.100.7"), 0);
  EXPECT_EQ(login(TestServer::newIdentity(), "198.51.100.7"), 0);
  EXPECT_EQ(login(TestServer::newIdentity(), "203.0.113.9, 198.51.100.7"), 0) << "the proxy's own entry counts";
  EXPECT_EQ(login(TestServer::newIdentity(), "198.51.100.7"), 429);
  EXPECT_EQ(login(first, "198.51.100.7"), 0) << "a known player still signs in";
  EXPECT_EQ(login(TestServer::newIdentity(), "198.51.100.8"), 0) << "another address has its own";
  server.clock.advance(60'000);
  EXPECT_EQ(login(TestServer::newIdentity(), "198.51.100.7"), 0) << "one more a minute later";
  EXPECT_EQ(login(TestServer::newIdentity(), "198.51.100.7"), 429);
}

TEST_F(TeamSignups, TheForwardedAddressCountsOnlyFromATrustedProxy) {
  struct Case {
    const char* name;
    std::vector<std::string> forwarded;  // one login each
    int refused;                         // how many of them get 429
  };
  const Case cases[] = {
      {"IPv6 addresses of one /64 share a bucket",
       {"2001:db8:1:2::1", "2001:db8:1:2::2", "2001:db8:1:2:ffff::3", "2001:db8:1:2::4"}, 1},
      {"IPv6 networks apart do not", {"2001:db8:1:3::1", "2001:db8:1:4::1", "2001:db8:1:5::1", "2001:db8:1:6::1"}, 0},
      {"garbage falls back on the proxy's own address", {"not an address", "", "", ""}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDatabase fresh;
    TestServerSettings settings;
    settings.signups = {3, 60};
    settings.proxies = *TrustedProxies::parse("127.0.0.0/8");
    TestServer behind(fresh, settings);
    int refused = 0;
    for (const std::string& forwarded : c.forwarded)
      refused += login(TestServer::newIdentity(), forwarded, behind.port()) == 429;
    EXPECT_EQ(refused, c.refused);
  }
  // Without a trusted proxy the header is the client's own claim, and ignored.
  TestDatabase fresh;
  TestServerSettings settings;
  settings.signups = {3, 60};
  TestServer direct(fresh, settings);
  int refused = 0;
  for (int i = 0; i < 4; ++i)
    refused += login(TestServer::newIdentity(), "198.51.100." + std::to_string(i), direct.port()) == 429;
  EXPECT_EQ(refused, 1);
}

TEST_F(TeamSignups, AShortIdentityIsRefused) {
  EXPECT_EQ(login("android_10", "198.51.100.20"), 400) << "10 characters";
  EXPECT_EQ(login("android_Quillby_", "198.51.100.20"), 0) << "16 characters";
}

}  // namespace
