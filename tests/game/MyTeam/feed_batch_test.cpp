// The feed's batch: which lists it keeps, and the order of their entries.
#include "game/MyTeam/feed_batch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hands FeedBatch numbered chat, lives and order lists and checks when a merge is ready, how its
// entries are sorted and which lists are turned down. The builders set just an id and a time, the
// two entry fields the sort goes by, and names() turns a merge into short tags so one comparison
// covers order and content. The first argument of offer is the poll number that decides which list
// of a kind is newer.
MyTeam::ChatInfo chat(int32_t id, const std::string& time) {
  MyTeam::ChatInfo c;
  c.id = id;
  c.time = time;
  return c;
}
MyTeam::LivesInfo lives(int32_t id, const std::string& time) {
  MyTeam::LivesInfo l;
  l.id = id;
  l.time = time;
  return l;
}
// "c3" for chat 3, "l7" for lives request 7, "o2" for order 2, in merge order.
std::vector<std::string> names(const FeedBatch::Merge& merge) {
  std::vector<std::string> out;
  // The index counts within the list of its own kind, so the kind has to pick chats, lives or
  // orders first.
  for (const auto& [kind, index] : merge.ordered) {
    switch (kind) {
      case FeedBatch::Kind::Chat:
        out.push_back("c" + std::to_string(merge.chats[index].id));
        break;
      case FeedBatch::Kind::Lives:
        out.push_back("l" + std::to_string(merge.lives[index].id));
        break;
      case FeedBatch::Kind::Order:
        out.push_back("o" + std::to_string(merge.orders[index].id));
        break;
    }
  }
  return out;
}

TEST(FeedBatch, MergesOnceAChatListAndALivesListAreIn) {
  FeedBatch batch;
  // An empty list still counts as arrived, so the batch gets ready below with no lives and no
  // chats in it.
  EXPECT_TRUE(batch.offer(1, std::vector<MyTeam::LivesInfo>{}));
  EXPECT_FALSE(batch.ready());
  MyTeam::OrderInfo order;
  order.id = 2;
  order.createTime = "2026-03-02 09:00:00";
  EXPECT_TRUE(batch.offer(1, std::vector<MyTeam::OrderInfo>{order}));
  EXPECT_FALSE(batch.ready()) << "orders are not waited for";
  EXPECT_TRUE(batch.offer(1, std::vector<MyTeam::ChatInfo>{}));
  ASSERT_TRUE(batch.ready());
  const FeedBatch::Merge merge = batch.take();
  EXPECT_EQ(names(merge), (std::vector<std::string>{"o2"})) << "an order goes by its creation time";
  // The test sets just createTime; the merge filled in time from it.
  EXPECT_EQ(merge.orders[0].time, "2026-03-02 09:00:00");
  EXPECT_FALSE(batch.ready()) << "taken";
}

TEST(FeedBatch, OrdersEntriesByTimeThenByTheListsArrivalThenById) {
  FeedBatch batch;
  // Three entries share 09:00:05. Lives arrived first, so l7 precedes both chats although 4 is a
  // smaller id than 7; the chats then go by id, 4 before 9, against their order in the list.
  batch.offer(1, std::vector<MyTeam::LivesInfo>{lives(7, "2026-03-02 09:00:05"), lives(6, "2026-03-02 09:00:01")});
  batch.offer(1, std::vector<MyTeam::ChatInfo>{chat(9, "2026-03-02 09:00:05"), chat(4, "2026-03-02 09:00:05"),
                                               chat(3, "2026-03-02 09:00:02")});
  EXPECT_EQ(names(batch.take()), (std::vector<std::string>{"l6", "c3", "l7", "c4", "c9"}));
}

TEST(FeedBatch, KeepsEachKindsNewestListAndDropsOnesOlderThanTheMerged) {
  FeedBatch batch;
  EXPECT_TRUE(batch.offer(2, std::vector<MyTeam::ChatInfo>{chat(2, "b")}));
  EXPECT_FALSE(batch.offer(1, std::vector<MyTeam::ChatInfo>{chat(1, "a")})) << "older than the one held";
  EXPECT_TRUE(batch.offer(3, std::vector<MyTeam::ChatInfo>{chat(3, "c")})) << "newer replaces it";
  EXPECT_TRUE(batch.offer(1, std::vector<MyTeam::LivesInfo>{lives(1, "a")}));
  FeedBatch::Merge merge = batch.take();
  EXPECT_EQ(names(merge), (std::vector<std::string>{"l1", "c3"}));
  EXPECT_EQ(merge.chatPoll, 3);
  EXPECT_EQ(merge.livesPoll, 1);
  // The merged poll numbers outlast take() and are kept per kind: chat 3 is refused for not being
  // newer than 3, while lives 2 passes.
  EXPECT_FALSE(batch.offer(3, std::vector<MyTeam::ChatInfo>{chat(9, "z")})) << "chat 3 was merged";
  EXPECT_TRUE(batch.offer(2, std::vector<MyTeam::LivesInfo>{lives(2, "b")})) << "newer than lives 1";
  EXPECT_FALSE(batch.ready());
}

}  // namespace
