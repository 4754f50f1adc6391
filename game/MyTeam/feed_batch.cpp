#include "game/MyTeam/feed_batch.h"

#include <algorithm>

template <class T>
bool FeedBatch::put(Slot<T>& slot, int poll, std::vector<T>&& list) {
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
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.arrival < b.arrival; });
  for (const Run& run : runs)
    for (size_t i = 0; i < run.size; ++i) merge.ordered.emplace_back(run.kind, i);
  auto info = [&merge](const std::pair<Kind, size_t>& entry) -> const MyTeam::ItemInfo& {
    switch (entry.first) {
      case Kind::Chat:
        return merge.chats[entry.second];
      case Kind::Lives:
        return merge.lives[entry.second];
      case Kind::Order:
        break;
    }
    return merge.orders[entry.second];
  };
  std::stable_sort(merge.ordered.begin(), merge.ordered.end(),
                   [&info](const auto& a, const auto& b) { return MyTeam::ItemInfo::earlier(info(a), info(b)); });
  return merge;
}
