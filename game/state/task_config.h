#pragma once
// The packaged configuration of the daily missions ("taskConfig"): one entry
// per mission kind, the entry of kind k at index k - 1, since kinds are looked
// up by position. JSON keys are the member names.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TaskData {
 public:
  int32_t id = 0;
  std::string name;    // the sentence shown on the mission's slot
  std::string detail;  // not used
  int32_t normal = 0;  // the mission's target
  int32_t without = 0; // not used

  bool operator==(const TaskData&) const = default;
};

class TaskConfig {
 public:
  // The kinds the game counts (see MissionCode): 1 to 13, of which 6 counts
  // nothing and is never offered.
  static constexpr int32_t KIND_COUNT = 13;
  static constexpr int32_t UNOFFERED_KIND = 6;

  std::vector<TaskData> task;

  // Whether the entry at `index` (kind index + 1) can be offered: a kind the
  // game counts, standing at its own position with a target above 0.
  bool offers(int32_t index) const;

  // Reads the configuration's JSON text. An entry that cannot be offered
  // keeps its place (a missing one is added empty) and is named in `errors`;
  // nullopt when the text is no configuration at all.
  static std::optional<TaskConfig> parse(std::string_view json, std::vector<std::string>& errors);

  bool operator==(const TaskConfig&) const = default;
};

// Whether `kind` is one the game offers as a mission (1 to 13, not 6).
bool isOfferedTaskKind(int32_t kind);
