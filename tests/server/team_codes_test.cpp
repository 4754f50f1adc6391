// Redeem codes on the server: a redemption takes one use for one account
// and answers the reward; each refusal says why and changes nothing; a claim
// sent again answers the same yes; "ExchangeCode" is the list drawn from the
// table, which no client writes; the races are decided by the database, in
// one server and across two processes; `codes add` refuses a bad code or
// reward and stores nothing.
#include <algorithm>
#include <latch>
#include <thread>

#include <gtest/gtest.h>

#include "server/redeem_codes.h"
#include "support/cloud_user.h"
#include "support/http_client.h"
#include "support/server_process.h"
#include "support/snapshot.h"
#include "support/test_server.h"

namespace {

using namespace server_test;
using MyTeam::Json;
using testing_support::runServerProgram;
using testing_support::ServerProcess;

Json redeemBody(const std::string& code, const std::string& claim) {
  return Json{{"code", code}, {"claim", claim}};
}

// `count` calls released together; their answers' codes.
std::vector<int> race(int count, const std::function<int(int)>& request) {
  std::vector<int> codes(static_cast<size_t>(count));
  std::latch start(count);
  std::vector<std::thread> threads;
  for (int i = 0; i < count; ++i)
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      codes[static_cast<size_t>(i)] = request(i);
    });
  for (auto& thread : threads) thread.join();
  return codes;
}

class TeamCodes : public ::testing::Test {
 protected:
  TestDatabase database;
  TestServer server{database};
  CloudUser rose = signUp("Rose");
  CloudUser lily = signUp("Lily");

  CloudUser signUp(const std::string& name) { return signUpCloudUser(server, name); }
  void add(const std::string& ids, int64_t times, std::vector<CodeReward> reward = {{1, 100}}) {
    ASSERT_TRUE(server.database().write([&](db::Connection& c) { return addCode(c, {ids, times, reward}, 0); }));
  }
  Answer redeem(const CloudUser& user, const std::string& code, const std::string& claim) {
    return server.post("/cloud/codes/redeem", redeemBody(code, claim).dump(), user.token);
  }
  int64_t timesOf(const std::string& ids) {
    Json list = server.get("/cloud/db?path=ExchangeCode", rose.token).data()["value"]["exchange_code_list"];
    for (const Json& code : list)
      if (code["ids"] == ids) return code["times"].get<int64_t>();
    return -1;
  }
};

TEST_F(TeamCodes, ARedemptionTakesOneUseAndAnswersEveryRewardItem) {
  add("SPRING", 3, {{1, 100}, {3, 2}});
  Answer yes = redeem(rose, "SPRING", "claim-1");
  ASSERT_EQ(yes.code(), 0) << yes.body;
  EXPECT_EQ(yes.data()["code"], "SPRING");
  EXPECT_EQ(yes.data()["reward"], Json::parse(R"([{"type":1,"num":100},{"type":3,"num":2}])"));
  EXPECT_EQ(timesOf("SPRING"), 2);
  EXPECT_EQ(redeem(lily, "SPRING", "claim-1").code(), 0) << "claim ids are the account's own";
  EXPECT_EQ(timesOf("SPRING"), 1);
}

TEST_F(TeamCodes, RefusalsSayWhyAndChangeNothing) {
  add("ONCE", 1);
  add("TWICE", 5);
  add("GONE", 5);
  ASSERT_EQ(redeem(rose, "ONCE", "a").code(), 0);
  ASSERT_EQ(redeem(rose, "TWICE", "b").code(), 0);
  ASSERT_TRUE(server.database().write([](db::Connection& c) { return disableCode(c, "GONE"); }));
  const std::string before = snapshot(server.database());
  const struct {
    std::string why;
    const CloudUser& user;
    std::string code;
    int status;
    std::string msg;
  } cases[] = {
      {"a trailing space", lily, "TWICE ", 404, "not found"},
      {"another case", lily, "twice", 404, "not found"},
      {"no such code", lily, "AUTUMN", 404, "not found"},
      {"a disabled code", lily, "GONE", 404, "not found"},
      {"times 1 taken by another", lily, "ONCE", 409, "exhausted"},
      {"the same player twice, uses left", rose, "TWICE", 409, "used"},
      {"a 10 KB code", lily, std::string(10 * 1024, 'x'), 404, "not found"},
  };
  for (const auto& c : cases) {
    Answer answer = redeem(c.user, c.code, "fresh-claim");
    EXPECT_EQ(answer.code(), c.status) << c.why << ": " << answer.body.substr(0, 200);
    EXPECT_EQ(answer.msg(), c.msg) << c.why;
  }
  EXPECT_EQ(snapshot(server.database()), before);
  EXPECT_EQ(timesOf("TWICE"), 4);
  EXPECT_EQ(timesOf("GONE"), -1) << "a disabled code is not listed";
}

TEST_F(TeamCodes, AClaimSentAgainAnswersTheSameYesOnce) {
  add("DEW", 5, {{2, 3}});
  Answer first = redeem(rose, "DEW", "lost-answer");
  ASSERT_EQ(first.code(), 0) << first.body;
  Answer again = redeem(rose, "DEW", "lost-answer");
  EXPECT_EQ(again.code(), 0) << again.body;
  EXPECT_EQ(again.data(), first.data());
  EXPECT_EQ(timesOf("DEW"), 4) << "one use, however often the claim comes";
  EXPECT_EQ(redeem(rose, "DEW", "new-tap").msg(), "used");
}

TEST_F(TeamCodes, MalformedRequestsAreRefused) {
  add("DEW", 5);
  const std::string before = snapshot(server.database());
  const struct {
    std::string why;
    std::string body;
    int status;
  } cases[] = {
      {"no code", R"({"claim":"a"})", 400},
      {"a code that is a number", R"({"code":5,"claim":"a"})", 400},
      {"no claim", R"({"code":"DEW"})", 400},
      {"a claim with a slash", R"({"code":"DEW","claim":"a/b"})", 400},
      {"a 65-character claim", R"({"code":"DEW","claim":")" + std::string(65, 'c') + R"("})", 400},
      {"an empty code", R"({"code":"","claim":"a"})", 404},
      {"a control character", R"({"code":"DE\u0007W","claim":"a"})", 404},
      {"broken JSON", R"({"code":)", 400},
  };
  for (const auto& c : cases) {
    Answer answer = server.post("/cloud/codes/redeem", c.body, rose.token);
    EXPECT_EQ(answer.code(), c.status) << c.why << ": " << answer.body;
  }
  EXPECT_EQ(server.post("/cloud/codes/redeem", redeemBody("DEW", "a").dump()).code(), 401) << "no token";
  ASSERT_EQ(redeem(rose, "DEW", "first").code(), 0);
  EXPECT_EQ(redeem(rose, "OTHER", "first").code(), 400) << "a claim id of another code";
  EXPECT_NE(snapshot(server.database()), before);
}

TEST_F(TeamCodes, ExchangeCodeIsTheListOfTheTableAndNoClientWritesIt) {
  add("B-CODE", 2, {{4, 1}});
  add("A CODE", 7, {{5, 2}, {1, 50}});
  Answer read = server.get("/cloud/db?path=ExchangeCode", lily.token);
  ASSERT_EQ(read.code(), 0) << read.body;
  EXPECT_EQ(read.data()["value"], Json::parse(R"({"exchange_code_list":[
      {"ids":"A CODE","times":7,"reward":[{"type":5,"num":2},{"type":1,"num":50}]},
      {"ids":"B-CODE","times":2,"reward":[{"type":4,"num":1}]}]})"));
  const std::string before = snapshot(server.database());
  Answer write = server.post("/cloud/db", Json{{"path", "ExchangeCode"}, {"value", read.data()["value"]}}.dump(), lily.token);
  EXPECT_EQ(write.code(), 403) << write.body;
  EXPECT_EQ(snapshot(server.database()), before);
}

TEST_F(TeamCodes, OnePlayersTwentyRacingClaimsGetOne) {
  add("RUSH", 50);
  std::vector<int> codes = race(20, [&](int i) {
    HttpClient client("127.0.0.1", server.port());
    auto answer = client.post("/social_app/cloud/codes/redeem", {{"token", rose.token}},
                              redeemBody("RUSH", "tap-" + std::to_string(i)).dump());
    return answer ? Json::parse(answer->body, nullptr, false).value("code", -1) : -1;
  });
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 1);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 409), 19);
  EXPECT_EQ(timesOf("RUSH"), 49);
}

// Two server processes on one database, as behind a load balancer.
class TeamCodesInstances : public ::testing::Test {
 protected:
  TestDatabase database;
  ServerProcess first{{"--db", database.url(), "--create-db", "--access-log", "off", "--new-player-burst", "1000"}};
  ServerProcess second{{"--db", database.url(), "--access-log", "off", "--new-player-burst", "1000"}};

  Json call(int instance, const std::string& path, const Json& body, const std::string& token = "") {
    HttpClient client("127.0.0.1", instance % 2 ? second.port() : first.port());
    auto answer = client.post("/social_app" + path, {{"token", token}}, body.dump());
    return answer ? Json::parse(answer->body, nullptr, false) : Json();
  }
};

TEST_F(TeamCodesInstances, AHundredPlayersRacingForTenUsesGetExactlyTen) {
  ASSERT_EQ(runServerProgram({"codes", "add", "--db", database.url(), "--code", "TEN", "--times", "10", "--reward", "1:500"}), 0);
  std::vector<std::string> tokens;
  for (int i = 0; i < 100; ++i) {
    Json account = call(i, "/cloud/auth/register", {{"name", "racer" + std::to_string(i)}, {"password", "garden path"}});
    ASSERT_EQ(account["code"], 0) << account;
    tokens.push_back(account["data"]["token"]);
  }
  std::vector<int> codes = race(100, [&](int i) {
    return call(i, "/cloud/codes/redeem", redeemBody("TEN", "claim"), tokens[static_cast<size_t>(i)]).value("code", -1);
  });
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 10);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 409), 90);
  HttpClient client("127.0.0.1", first.port());
  auto list = client.get("/social_app/cloud/db?path=ExchangeCode", {{"token", tokens[0]}});
  ASSERT_TRUE(list);
  EXPECT_EQ(Json::parse(list->body)["data"]["value"]["exchange_code_list"][0]["times"], 0);
}

// The operator's command: it runs on the database and exits.
class TeamCodesCommand : public ::testing::Test {
 protected:
  TestDatabase database;
  int codes(std::vector<std::string> args, std::string* errors = nullptr) {
    args.insert(args.begin(), "codes");
    args.insert(args.begin() + 2, {"--db", database.url()});
    return runServerProgram(args, errors);
  }
  std::vector<RedeemCode> stored() {
    return database.database().read([](db::Connection& c) { return listCodes(c); });
  }
};

TEST_F(TeamCodesCommand, AddsListsAndDisablesCodes) {
  database.database();  // made and migrated
  ASSERT_EQ(codes({"add", "--code", "SUN RISE", "--times", "3", "--reward", "1:100", "--reward", "2:1"}), 0);
  std::string errors;
  EXPECT_EQ(codes({"add", "--code", "SUN RISE", "--times", "9", "--reward", "1:1"}, &errors), 1);
  EXPECT_NE(errors.find("exists already"), std::string::npos) << errors;
  ASSERT_EQ(codes({"disable", "--code", "SUN RISE"}), 0);
  EXPECT_EQ(codes({"disable", "--code", "MOON"}, &errors), 1);
  std::vector<RedeemCode> all = stored();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].ids, "SUN RISE");
  EXPECT_EQ(all[0].times, 3);
  EXPECT_TRUE(all[0].disabled);
  EXPECT_EQ(rewardJson(all[0].reward), Json::parse(R"([{"type":1,"num":100},{"type":2,"num":1}])"));
  EXPECT_EQ(codes({"list"}), 0);
}

TEST_F(TeamCodesCommand, ABadCodeOrRewardExitsNonZeroAndStoresNothing) {
  database.database();
  const struct {
    std::string why;
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {"type 9", {"--times", "1", "--reward", "9:100"}, "type"},
      {"type 0", {"--times", "1", "--reward", "0:100"}, "type"},
      {"num 0", {"--times", "1", "--reward", "1:0"}, "num"},
      {"num over a million", {"--times", "1", "--reward", "1:1000001"}, "num"},
      {"one bad item of two", {"--times", "1", "--reward", "1:5", "--reward", "6:5"}, "type"},
      {"no reward", {"--times", "1"}, "1 to 16 items"},
      {"not TYPE:NUM", {"--times", "1", "--reward", "coins"}, "TYPE:NUM"},
      {"times 0", {"--times", "0", "--reward", "1:5"}, "--times"},
      {"no times", {"--reward", "1:5"}, "--times is required"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"add", "--code", "BAD"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string errors;
    EXPECT_NE(codes(args, &errors), 0) << c.why;
    EXPECT_NE(errors.find(c.says), std::string::npos) << c.why << ": " << errors;
  }
  std::string errors;
  EXPECT_NE(codes({"add", "--code", std::string(65, 'x'), "--times", "1", "--reward", "1:5"}, &errors), 0);
  EXPECT_NE(errors.find("1 to 64 bytes"), std::string::npos) << errors;
  EXPECT_TRUE(stored().empty());
}

}  // namespace
