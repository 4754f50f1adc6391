// What TeamManager sends: method, URL, headers and body of each kind of
// request, seen by a one-connection loopback server.
#include "game/MyTeam/team_manager.h"

#include "support/loopback_server.h"
#include "team_client_fixture.h"

namespace {

using testing_support::LoopbackServer;
using testing_support::reply;

// Members are initialised in the order they are declared, so the server must stand above the
// client, whose initialiser asks it for its URL.
class TeamManagerRequests : public TeamClientTest {
 protected:
  LoopbackServer server{reply("200 OK", R"({"msg":"success","code":0,"data":null})")};
  TeamManager& manager = client(server.url("/social_app"));

  // The request line, headers and body the server received.
  std::string sent() {
    // The frames have to run here, because a call on the manager returns before its request has
    // reached the server. EXPECT is used since ASSERT cannot leave a function that returns a
    // value.
    EXPECT_TRUE(runUntil([&] { return server.requestSeen(); }));
    return server.request();
  }
  std::string requestLine() {
    std::string request = sent();
    return request.substr(0, request.find("\r\n"));
  }
  // The 4 skips the blank line's \r\n\r\n itself, so a request without a body gives an empty
  // string.
  static std::string bodyOf(const std::string& request) { return request.substr(request.find("\r\n\r\n") + 4); }
};

TEST_F(TeamManagerRequests, APostWithoutATokenGoesOutAtOnceWithAnEmptyToken) {
  manager.ActivationTheRobot();
  std::string request = sent();
  // rfind with start position 0 can match at the very beginning or not at all, which makes it a
  // starts-with test.
  EXPECT_EQ(request.rfind("POST /social_app/app/user/help_by_robot/ HTTP/1.1\r\n", 0), 0u) << request;
  EXPECT_NE(request.find("\r\nContent-Type: application/json\r\n"), std::string::npos);
  // The header must be present even while the token is empty, so its name is matched without a
  // value.
  EXPECT_NE(request.find("\r\ntoken:"), std::string::npos);
  EXPECT_EQ(bodyOf(request), "123");
}

TEST_F(TeamManagerRequests, AGetCarriesTheTokenHeader) {
  // A token set by hand stands in for a login, so the GET is not held back.
  manager.token = "t0k3n";
  manager.GetUserInfo(nullptr, nullptr, nullptr);
  std::string request = sent();
  EXPECT_EQ(request.rfind("GET /social_app/app/user/info/me HTTP/1.1\r\n", 0), 0u) << request;
  EXPECT_NE(request.find("\r\ntoken: t0k3n\r\n"), std::string::npos);
  EXPECT_NE(request.find("\r\nContent-Type: application/json\r\n"), std::string::npos);
}

TEST_F(TeamManagerRequests, AGetWithoutATokenStartsTheLoginItWaitsFor) {
  manager.GetUserInfo(nullptr, nullptr, nullptr);
  // Checked before a frame has run: the call itself must set the flag, not a later answer.
  EXPECT_TRUE(manager.isConnect) << "no login was in flight: one starts";
  // The first request to arrive is the login, which shows that the GET was held and not sent with
  // an empty token.
  EXPECT_EQ(requestLine(), "POST /social_app/app/google/login HTTP/1.1");
}

TEST_F(TeamManagerRequests, ASearchKeywordIsPercentEncoded) {
  manager.token = "t";
  manager.GetTeamListRequest(nullptr, nullptr, 50, "red roses&co");
  // The space becomes %20 and the ampersand %26. A bare ampersand would end keyWord after "red
  // roses" and start another parameter.
  EXPECT_EQ(requestLine(), "GET /social_app/app/team/list?pageNo=0&limit=50&keyWord=red%20roses%26co HTTP/1.1");
}

TEST_F(TeamManagerRequests, TheFeedListsAskForTheirPageSizes) {
  struct Case {
    std::function<void(TeamManager&)> call;
    std::string line;
  };
  // The id 7 goes into the path for chats and orders but into the query for lives and users. The
  // comma between the ids 3 and 4 is encoded as %2C.
  const Case cases[] = {
      {[](TeamManager& m) { m.GetTeamChatList(nullptr, 7, nullptr); },
       "GET /social_app/app/chat/list/team/7?pageNo=1&limit=30 HTTP/1.1"},
      {[](TeamManager& m) { m.GetTeamLivesList(nullptr, 7, nullptr); },
       "GET /social_app/app/lives/list?pageNo=1&limit=30&teamId=7 HTTP/1.1"},
      {[](TeamManager& m) { m.GetTeamOrderList(nullptr, 7, nullptr); },
       "GET /social_app/app/order/list/teams/7?pageNo=1&limit=30 HTTP/1.1"},
      {[](TeamManager& m) { m.GetTeamUserList(nullptr, 7, nullptr); },
       "GET /social_app/app/user/teams/list?teamId=7&pageNo=1&limit=50 HTTP/1.1"},
      {[](TeamManager& m) { m.GetLivesHelps(nullptr, 42, nullptr); }, "GET /social_app/app/lives/42/helps HTTP/1.1"},
      {[](TeamManager& m) { m.GetUsersByIds(nullptr, "3,4", nullptr, nullptr); },
       "GET /social_app/app/user/list/by_ids?userIds=3%2C4 HTTP/1.1"},
  };
  for (const Case& c : cases) {
    // The loopback server takes one connection, so a case cannot share it with the next. An empty
    // object is answer enough, as just the request line is compared.
    LoopbackServer one(reply("200 OK", "{}"));
    restartApp();  // a fresh client for the new address
    TeamManager& fresh = client(one.url("/social_app"));
    fresh.token = "t";
    c.call(fresh);
    ASSERT_TRUE(runUntil([&] { return one.requestSeen(); })) << c.line;
    std::string request = one.request();
    EXPECT_EQ(request.substr(0, request.find("\r\n")), c.line);
  }
}

TEST_F(TeamManagerRequests, BodiesAreTheRecordsWithEveryMember) {
  manager.CreateOrderInfo(nullptr, "for you", nullptr, nullptr);
  std::string request = sent();
  EXPECT_EQ(request.rfind("POST /social_app/app/order/save ", 0), 0u);
  // The call gives nothing but the remark. The id 0, the amount 1, the order type and the empty
  // time are filled in by the client, and empty members are still written out.
  EXPECT_EQ(bodyOf(request), R"({"id":0,"amount":1,"orderType":"GIFT_BAG","remark":"for you","createTime":""})");
}

TEST_F(TeamManagerRequests, UpdateGoldenPassSavesTheMarkAndSendsTheProfile) {
  MyTeam::UserInfo& me = UserManager::Instance().GetUserInfo();
  me.name = "Rosa";
  manager.UpdateGoldenPass(1);
  std::string request = sent();
  EXPECT_EQ(bodyOf(request), R"({"country":"","name":"Rosa","isGoldenPass":1})");
  // Forgetting the copy in memory makes the next GetUserInfo read what was saved. The reference
  // taken above is not used after this.
  UserManager::Instance().forget();
  EXPECT_EQ(UserManager::Instance().GetUserInfo().isGoldenPass, 1) << "saved before sending";
}

TEST_F(TeamManagerRequests, AJoinAnswerOfSuccessHandsOverTheMember) {
  LoopbackServer joined(reply("200 OK", R"({"msg":"success","code":0,"data":{"id":4,"teamId":5,"joinTeamTime":"t"}})"));
  restartApp();
  TeamManager& m = client(joined.url("/social_app"));
  std::optional<MyTeam::UserInfo> member;
  // The time "t" occurs in the answer but not in the request, so finding it in the member shows
  // that the record was read from the answer's data.
  m.UserJoinTeam(m.service(), MyTeam::JoinTeamInfo{5}, [&](const MyTeam::UserInfo& info) { member = info; }, nullptr);
  ASSERT_TRUE(runUntil([&] { return member.has_value(); }));
  EXPECT_EQ(member->teamId, 5);
  EXPECT_EQ(member->joinTeamTime, "t");
  EXPECT_EQ(m.reqdata.msg, "success");
}

TEST(TeamManagerQuery, KeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(queryValue("Az09-._~"), "Az09-._~");
  // The plus must be encoded too, since a form-decoding server reads a bare one as a space.
  EXPECT_EQ(queryValue("a b+c/d?e=f"), "a%20b%2Bc%2Fd%3Fe%3Df");
  // Encoding goes byte by byte: one accented letter of two UTF-8 bytes gives two escapes. Bytes
  // above 7F must be handled as unsigned for these digits to come out.
  EXPECT_EQ(queryValue("\xC3\xA9"), "%C3%A9");
}

}  // namespace
