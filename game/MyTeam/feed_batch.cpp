/*
 * Holds at most one list of each kind until the feed merges them. Each offer goes through the same
 * age check and stamps the list with a running arrival number. The merge empties the batch,
 * remembers which polls it used so that late answers are refused, and sorts the entries of the
 * three lists into one order.
 */
#include "game/MyTeam/feed_batch.h"

#include <algorithm>

template <class T>
bool FeedBatch::put(Slot<T>& slot, int poll, std::vector<T>&& list) {
  // With poll 3 merged and poll 5 held, lists of polls 3 and 4 are refused, while 5 or 6 replaces
  // the held one. The merged number starts at 0, so polls have to count from 1.
  if (poll <= slot.mergedPoll || (slot.list && poll < slot.poll)) return false;
  slot.list = std::move(list);
  slot.poll = poll;
  slot.arrival = ++arrivals_;
  return true;
}

bool FeedBatch::offer(int poll, std::vector<MyTeam::ChatInfo> list) { return put(chat_, poll, std::move(list)); }

bool FeedBatch::offer(int poll, std::vector<MyTeam::LivesInfo> list) { return put(lives_, poll, std::move(list)); }

bool FeedBatch::offer(int poll, std::vector<MyTeam::OrderInfo> list) {
  // An order is ordered by its creation time.
  for (MyTeam::OrderInfo& order : list) order.time = order.createTime;
  return put(order_, poll, std::move(list));
}

FeedBatch::Merge FeedBatch::take() {
  Merge merge;
  merge.chatPoll = chat_.mergedPoll = chat_.poll;
  merge.livesPoll = lives_.mergedPoll = lives_.poll;
  if (order_.list) order_.mergedPoll = order_.poll;
  merge.chats = std::move(chat_.list).value_or(std::vector<MyTeam::ChatInfo>{});
  merge.lives = std::move(lives_.list).value_or(std::vector<MyTeam::LivesInfo>{});
  merge.orders = std::move(order_.list).value_or(std::vector<MyTeam::OrderInfo>{});
  const uint64_t chatAt = chat_.arrival, livesAt = lives_.arrival, orderAt = order_.arrival;
  // Moving the vector out leaves the optional engaged, so without the resets ready() would stay
  // true.
  chat_.list.reset();
  lives_.list.reset();
  order_.list.reset();

  struct Run {
    uint64_t arrival;
    Kind kind;
    size_t size;
  };
  std::vector<Run> runs = {{chatAt, Kind::Chat, merge.chats.size()},
                           {livesAt, Kind::Lives, merge.lives.size()},
                           {orderAt, Kind::Order, merge.orders.size()}};
  // A kind without a list may carry an old arrival number here, which does no harm because its
  // size is 0.
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.arrival < b.arrival; });
  auto info = [&merge](Kind kind, size_t index) -> const MyTeam::ItemInfo& {
    switch (kind) {
      case Kind::Chat:
        return merge.chats[index];
      case Kind::Lives:
        return merge.lives[index];
      case Kind::Order:
        break;
    }
    return merge.orders[index];
  };
  // Earliest first. Times have whole seconds and the server lists the newest
  // first, so equal times go by the order the lists arrived and, within one
  // list, by id: the order the server made them in.
  struct Entry {
    // Points into the vectors of the merge, which must not change until the sort is done. The
    // result carries indexes instead, so it can be moved.
    const MyTeam::ItemInfo* item;
    size_t run;
    Kind kind;
    size_t index;
  };
  std::vector<Entry> entries;
  for (size_t run = 0; run < runs.size(); ++run)
    for (size_t i = 0; i < runs[run].size; ++i) entries.push_back({&info(runs[run].kind, i), run, runs[run].kind, i});
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (MyTeam::ItemInfo::earlier(*a.item, *b.item)) return true;
    // Neither earlier than the other means equal times. Chats 8 and 7 of the same second come out
    // as 7, 8; a chat and a lives request of the same second follow the arrival of their lists.
    if (MyTeam::ItemInfo::earlier(*b.item, *a.item)) return false;
    return a.run != b.run ? a.run < b.run : a.item->id < b.item->id;
  });
  for (const Entry& entry : entries) merge.ordered.emplace_back(entry.kind, entry.index);
  return merge;
}
