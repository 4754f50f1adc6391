// The cloud save's JSON tree: a player reads and writes their own node and
// nobody else's, a write replaces a subtree in one step and is refused when
// its rev moved, and hostile paths and values are refused while the server
// keeps serving.
#include <gtest/gtest.h>

#include "support/cloud_user.h"
#include "support/snapshot.h"
#include "support/test_server.h"

namespace {

using namespace server_test;
using MyTeam::Json;

class TeamCloudTree : public ::testing::Test {
 protected:
  TestDatabase database;
  TestServer server{database};
  CloudUser rose = signUp("Rose");
  CloudUser lily = signUp("Lily");

  CloudUser signUp(const std::string& name) { return signUpCloudUser(server, name); }
  Answer read(const CloudUser& user, const std::string& path) { return server.get("/cloud/db?path=" + path, user.token); }
  Answer write(const CloudUser& user, const std::string& path, const Json& value,
               std::optional<int64_t> rev = std::nullopt) {
    Json body = {{"path", path}, {"value", value}};
    if (rev) body["rev"] = *rev;
    return server.post("/cloud/db", body.dump(), user.token);
  }
  void expectStillServing() {
    EXPECT_EQ(server.send("GET", "/health", "", std::nullopt).status, 200);
    EXPECT_EQ(read(rose, rose.node()).code(), 0);
  }
};

TEST_F(TeamCloudTree, AnEmptyNodeReadsNullAtRevZero) {
  Answer answer = read(rose, rose.node());
  EXPECT_EQ(answer.code(), 0) << answer.body;
  EXPECT_TRUE(answer.data()["value"].is_null());
  EXPECT_EQ(answer.data()["rev"], 0);
}

TEST_F(TeamCloudTree, WritesReplaceSubtreesAndCountRevisions) {
  const Json node = {{"gameData", {{"curlevel", 120}, {"coin", 50}}}, {"timeInfo", {{"mapIndex", 3}}}};
  Answer first = write(rose, rose.node(), node, 0);
  ASSERT_EQ(first.code(), 0) << first.body;
  EXPECT_EQ(first.data()["rev"], 1);
  EXPECT_EQ(read(rose, rose.node()).data()["value"], node);

  EXPECT_EQ(write(rose, rose.node() + "/gameData", {{"curlevel", 121}}).data()["rev"], 2);
  EXPECT_EQ(read(rose, rose.node() + "/gameData").data()["value"], Json({{"curlevel", 121}}));
  EXPECT_EQ(read(rose, rose.node() + "/timeInfo/mapIndex").data()["value"], 3) << "the sibling is kept";
  EXPECT_TRUE(read(rose, rose.node() + "/nothing/here").data()["value"].is_null());

  EXPECT_EQ(write(rose, rose.node() + "/timeInfo", nullptr).code(), 0) << "null deletes";
  EXPECT_EQ(read(rose, rose.node()).data()["value"], Json({{"gameData", {{"curlevel", 121}}}}));
  EXPECT_EQ(read(rose, rose.node()).data()["rev"], 3);
}

TEST_F(TeamCloudTree, AWriteWhoseRevMovedIsRefusedWith409) {
  ASSERT_EQ(write(rose, rose.node(), {{"gameData", {{"curlevel", 5}}}}, 0).code(), 0);
  ASSERT_EQ(write(rose, rose.node(), {{"gameData", {{"curlevel", 7}}}}, 1).code(), 0);
  const std::string before = snapshot(server.database());
  Answer stale = write(rose, rose.node(), {{"gameData", {{"curlevel", 6}}}}, 1);
  EXPECT_EQ(stale.code(), 409) << stale.body;
  EXPECT_EQ(snapshot(server.database()), before);
  EXPECT_EQ(write(rose, rose.node(), {{"gameData", {{"curlevel", 8}}}}).code(), 0) << "without a rev it just writes";
}

TEST_F(TeamCloudTree, OnlyTheOwnNodeIsReadOrWritten) {
  ASSERT_EQ(write(lily, lily.node(), {{"gameData", {{"curlevel", 9}}}}).code(), 0);
  const std::string before = snapshot(server.database());
  const struct {
    std::string path;
    bool readable;
  } cases[] = {
      {lily.node(), false},
      {lily.node() + "/gameData", false},
      {"users", false},
      {"other/place", false},
      {"ExchangeCode", true},
      {"ExchangeCode/SPRING", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read(rose, c.path).code(), c.readable ? 0 : 403) << c.path;
    EXPECT_EQ(write(rose, c.path, {{"x", 1}}).code(), 403) << c.path;
  }
  EXPECT_EQ(snapshot(server.database()), before);
}

TEST_F(TeamCloudTree, HostileRequestsAreRefusedAndTheServerKeepsServing) {
  const std::string own = rose.node();
  auto body = [&](const std::string& valueText) { return R"({"path":")" + own + R"(","value":)" + valueText + "}"; };
  const struct {
    std::string why;
    std::string body;
    int code;
  } cases[] = {
      {"an empty segment", R"({"path":")" + own + R"(//a","value":1})", 400},
      {"a 65-character segment", R"({"path":")" + own + "/" + std::string(65, 'a') + R"(","value":1})", 400},
      {"a dot segment", R"({"path":")" + own + R"(/..","value":1})", 400},
      {"10,000-deep nesting", body(std::string(10000, '[') + std::string(10000, ']')), 400},
      {"33-deep nesting", body(std::string(33, '[') + std::string(33, ']')), 400},
      {"a 300 KB value", body("\"" + std::string(300 * 1024, 'x') + "\""), 413},
      {"invalid UTF-8", body("\"M\xC3\""), 400},
      {"broken JSON", body("{\"a\":"), 400},
      {"no value", R"({"path":")" + own + R"("})", 400},
      {"a rev that is no number", R"({"path":")" + own + R"(","value":1,"rev":"1"})", 400},
  };
  const std::string before = snapshot(server.database());
  for (const auto& c : cases) {
    Answer answer = server.post("/cloud/db", c.body, rose.token);
    EXPECT_EQ(answer.code(), c.code) << c.why << ": " << answer.body.substr(0, 200);
  }
  EXPECT_EQ(read(rose, own + "/" + std::string(65, 'a')).code(), 400);
  EXPECT_EQ(read(rose, "").code(), 400);
  EXPECT_EQ(snapshot(server.database()), before);
  expectStillServing();
}

TEST_F(TeamCloudTree, ANodeGrowsToOneMegabyteAtMost) {
  const std::string chunk(200 * 1024, 'x');
  for (int i = 0; i < 5; ++i)
    ASSERT_EQ(write(rose, rose.node() + "/part" + std::to_string(i), chunk).code(), 0) << "part " << i;
  Answer over = write(rose, rose.node() + "/part5", chunk);
  EXPECT_EQ(over.code(), 413) << over.body.substr(0, 200);
  EXPECT_TRUE(read(rose, rose.node() + "/part5").data()["value"].is_null());
  EXPECT_EQ(read(rose, rose.node()).data()["rev"], 5);
}

}  // namespace
