#pragma once
// One active daily mission, as "/task_data.fun" keeps it: a list of the
// three missions in slot order. The list keeps its capacity and version as
// the standard list does (see nrbf::List), since the day's sets clear it and
// fill it again.
#include <cstdint>

#include "game/state/nrbf_collections.h"
#include "game/state/nrbf_schema.h"

class Task {
 public:
  int32_t id = 0;               // the mission kind
  bool withoutLosing = false;   // a variant flag; every mission is made without it
  int32_t gold = 0;             // always 0
  int32_t targetNum = 0;
  int32_t completeNum = 0;      // keeps growing past the target
  float percent = 0;            // completeNum / targetNum, may pass 1
  bool finish = false;          // claimed

  bool operator==(const Task&) const = default;
};

template <>
struct nrbf::Schema<Task> {
  static constexpr std::string_view name = "Task";
  static constexpr auto fields = std::make_tuple(
      field("id", &Task::id), field("withoutLosing", &Task::withoutLosing), field("gold", &Task::gold),
      field("targetNum", &Task::targetNum), field("completeNum", &Task::completeNum),
      field("percent", &Task::percent), field("finish", &Task::finish));
};

using TaskList = nrbf::List<Task>;

// The share of a mission done, as a float division (it may pass 1).
inline float taskPercent(int32_t completeNum, int32_t targetNum) {
  return static_cast<float>(completeNum) / static_cast<float>(targetNum);
}
