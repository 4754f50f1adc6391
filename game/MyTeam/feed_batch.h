#pragma once
// What the feed has received since its last merge: the newest chat list,
// lives list and order list, each with the number of the poll that asked for
// it. A list is dropped when the batch holds a newer one of its kind or a
// newer one of its kind was merged already, so a server slower than the
// polls neither grows the batch nor brings back entries a newer list left
// out. The merge waits for a chat list and a lives list; orders are taken
// along when they are there. Main thread only.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/MyTeam/protocol/team_records.h"

class FeedBatch {
 public:
  enum class Kind { Chat = 1, Lives = 2, Order = 3 };

  // The lists of one merge, and every entry of them earliest first (equal
  // times in the order the lists arrived, and within a list by id): the
  // kind and the index in its list.
  struct Merge {
    std::vector<MyTeam::ChatInfo> chats;
    std::vector<MyTeam::LivesInfo> lives;
    std::vector<MyTeam::OrderInfo> orders;
    int chatPoll = 0;
    int livesPoll = 0;
    std::vector<std::pair<Kind, size_t>> ordered;
  };

  // False when the list was dropped as older than what the batch has or had.
  bool offer(int poll, std::vector<MyTeam::ChatInfo> list);
  bool offer(int poll, std::vector<MyTeam::LivesInfo> list);
  bool offer(int poll, std::vector<MyTeam::OrderInfo> list);
  // A chat list and a lives list are in.
  bool ready() const { return chat_.list && lives_.list; }
  // Takes every list out of the batch; call when ready().
  Merge take();

 private:
  template <class T>
  struct Slot {
    std::optional<std::vector<T>> list;
    int poll = 0;          // of the list held
    int mergedPoll = 0;    // of the last list of this kind merged
    uint64_t arrival = 0;  // when the list held came in
  };
  template <class T>
  bool put(Slot<T>& slot, int poll, std::vector<T>&& list);

  Slot<MyTeam::ChatInfo> chat_;
  Slot<MyTeam::LivesInfo> lives_;
  Slot<MyTeam::OrderInfo> order_;
  uint64_t arrivals_ = 0;
};
