// The team feed through the real server: chat messages and gift-bag orders,
// their paging and limits, and who may read them.
#include <gtest/gtest.h>

#include "support/members.h"
#include "support/test_server.h"

namespace {

using namespace server_test;
using MyTeam::Json;

// teamId is set by a request that needs the server and the leader's token, so it stays below both.
// The leader is in the team from its creation; the member joins in SetUp.
class TeamFeed : public ::testing::Test {
 protected:
  TestDatabase database;
  TestServer server{database};
  Player leader = server.login("Lea");
  Player member = server.login("Max");
  int64_t teamId = makeTeam(server, leader, "Herbs");

  void SetUp() override { joinTeam(server, member, teamId); }

  // Always addresses the fixture's team, whoever speaks, so a player from outside who calls this
  // tries to write into a team that is not theirs.
  Answer say(const Player& who, const std::string& text) {
    MyTeam::ChatInfo chat;
    chat.teamId = static_cast<int32_t>(teamId);
    chat.userId = 999;  // the server takes the author from the token, not from here
    chat.userName = "Someone Else";
    chat.descn = text;
    return server.post("/app/chat/save", MyTeam::toText(chat), who);
  }
  std::string chatPath(int limit = 30) {
    return "/app/chat/list/team/" + std::to_string(teamId) + "?pageNo=1&limit=" + std::to_string(limit);
  }
};

TEST_F(TeamFeed, AMessageIsSavedUnderItsAuthorsServerRecord) {
  Answer saved = say(member, "Hello garden");
  ASSERT_EQ(saved.code(), 0) << saved.body;
  // Compares the answer's field names with the members of the protocol struct, so the two can't
  // drift apart unnoticed.
  EXPECT_EQ(keysOf(saved.data()), membersOf<MyTeam::ChatInfo>());
  EXPECT_GT(saved.data()["id"].get<int>(), 0);
  // The clock's start time in UTC, as no test step has moved it yet.
  EXPECT_EQ(saved.data()["time"], "2026-03-02 10:00:00");
  EXPECT_EQ(saved.data()["userId"], member.id);
  EXPECT_EQ(saved.data()["userName"], "Max");
  EXPECT_EQ(saved.data()["descn"], "Hello garden");

  Json page = server.get(chatPath(), leader).data();
  ASSERT_EQ(page["list"].size(), 1u);
  // The whole entry is compared, so the list must show exactly what saving returned.
  EXPECT_EQ(page["list"][0], saved.data());
}

TEST_F(TeamFeed, ListsGiveTheNewestEntriesFirst) {
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(say(i % 2 ? leader : member, "message " + std::to_string(i)).code(), 0);
    // 1.5 seconds, more than the one second a player has to wait between messages.
    server.clock.advance(1500);
  }
  Json page = server.get(chatPath(3), member).data();
  EXPECT_EQ(page["totalCount"], 5);
  EXPECT_EQ(page["pageSize"], 3);
  // 5 messages at 3 a page make 2 pages. The first holds messages 4, 3 and 2, the second 1 and 0,
  // which puts "message 0" at index 1 there.
  EXPECT_EQ(page["totalPage"], 2);
  EXPECT_EQ(page["currPage"], 1);
  ASSERT_EQ(page["list"].size(), 3u);
  EXPECT_EQ(page["list"][0]["descn"], "message 4");
  EXPECT_EQ(page["list"][2]["descn"], "message 2");
  Json zero = server.get("/app/chat/list/team/" + std::to_string(teamId) + "?pageNo=0&limit=3", member).data();
  EXPECT_EQ(zero["list"], page["list"]) << "page 0 is the first page too";
  Json second = server.get("/app/chat/list/team/" + std::to_string(teamId) + "?pageNo=2&limit=3", member).data();
  ASSERT_EQ(second["list"].size(), 2u);
  EXPECT_EQ(second["list"][1]["descn"], "message 0");
}

TEST_F(TeamFeed, MessagesAreLimitedToOneASecondAndSixtyAnHour) {
  ASSERT_EQ(say(member, "one").code(), 0);
  // At 999 ms the message is refused; the single millisecond added below makes a full second,
  // which is enough. The refused attempt does not start the wait again.
  server.clock.advance(999);
  EXPECT_EQ(say(member, "too soon").code(), 429);
  // The limit counts per player: the leader may write while the member has to wait.
  EXPECT_EQ(say(leader, "another player may").code(), 0);
  server.clock.advance(1);
  EXPECT_EQ(say(member, "two").code(), 0);
  // "one" and "two" are in, so the 58 rounds from 2 to 59 bring the member to 60 messages in under
  // a minute.
  for (int i = 2; i < 60; ++i) {
    server.clock.advance(1000);
    ASSERT_EQ(say(member, "more").code(), 0) << i;
  }
  // The full second rules out the short limit, so the 429 that follows comes from the hourly one.
  server.clock.advance(1000);
  Answer over = say(member, "the sixty-first");
  EXPECT_EQ(over.code(), 429);
  // The member's 60 and the leader's one; the refused messages were not stored.
  EXPECT_EQ(server.get(chatPath(100), leader).data()["totalCount"], 61);
  // The member's last accepted message is now more than an hour old, so none of the 60 counts any
  // longer.
  server.clock.advance(3600 * 1000);
  EXPECT_EQ(say(member, "an hour later").code(), 0);
}

TEST_F(TeamFeed, MessagesAreOneToTwoHundredCharacters) {
  EXPECT_EQ(say(member, std::string(200, 'a')).code(), 0);
  // Satisfies the one-second limit for the last message too: the refused ones in between don't use
  // it up.
  server.clock.advance(1000);
  EXPECT_EQ(say(member, std::string(201, 'a')).code(), 400);
  EXPECT_EQ(say(member, "").code(), 400);
  EXPECT_EQ(say(member, "   ").code(), 400);
  std::string twoHundredRoses;
  // One character of four UTF-8 bytes, so the text is 800 bytes long but only 200 characters.
  for (int i = 0; i < 200; ++i) twoHundredRoses += "\xF0\x9F\x8C\xB9";
  EXPECT_EQ(say(member, twoHundredRoses).code(), 0) << "characters, not bytes";
}

TEST_F(TeamFeed, OnlyMembersReadOrWriteTheFeed) {
  Player outsider = server.login("Out");
  Player otherLeader = server.login();
  makeTeam(server, otherLeader, "Elsewhere");
  ASSERT_EQ(say(member, "members only").code(), 0);
  std::string team = std::to_string(teamId);
  for (const Player* reader : {&outsider, &otherLeader}) {
    EXPECT_EQ(server.get(chatPath(), *reader).code(), 403);
    EXPECT_EQ(server.get("/app/order/list/teams/" + team + "?pageNo=1&limit=30", *reader).code(), 403);
    EXPECT_EQ(server.get("/app/lives/list?pageNo=1&limit=30&teamId=" + team, *reader).code(), 403);
    EXPECT_EQ(say(*reader, "let me in").code(), 403);
    auto members = server.get("/app/user/teams/list?teamId=" + team + "&pageNo=1&limit=50", *reader);
    EXPECT_EQ(members.code(), 0) << "a team's members are shown to players choosing a team";
    EXPECT_EQ(members.data()["list"].size(), 2u);
  }
  EXPECT_EQ(server.post("/app/chat/save", R"({"descn":"no team"})", outsider).code(), 403);
}

TEST_F(TeamFeed, OrdersAreSavedAndListedForTheTeam) {
  MyTeam::OrderCreateData order;
  order.amount = 1;
  order.orderType = "GIFT_BAG";
  order.remark = "for everyone";
  Answer saved = server.post("/app/order/save", MyTeam::toText(order), member);
  ASSERT_EQ(saved.code(), 0) << saved.body;
  EXPECT_EQ(keysOf(saved.data()), membersOf<MyTeam::OrderInfo>());
  EXPECT_EQ(saved.data()["createTime"], "2026-03-02 10:00:00");
  EXPECT_EQ(saved.data()["teamnName"], "Herbs");
  EXPECT_EQ(saved.data()["type"], "GIFT_BAG");
  Json page = server.get("/app/order/list/teams/" + std::to_string(teamId) + "?pageNo=1&limit=30", leader).data();
  ASSERT_EQ(page["list"].size(), 1u);
  EXPECT_EQ(page["list"][0], saved.data());

  // Only the type differs from the order accepted above, so the type is what gets 400.
  order.orderType = "FREE_COINS";
  server.clock.advance(1000);
  EXPECT_EQ(server.post("/app/order/save", MyTeam::toText(order), member).code(), 400);
}

}  // namespace
