#pragma once
// The season's configuration "data/skiseason": the first element of its root
// lists the 30 pass levels in order, each [unused, experience, gold reward,
// free reward], a reward being [gift box, [[code, amount], ...]]. A
// configuration that is not exactly that (a level missing, a code the game
// cannot pay, a pack level above 4, a card back without art, an amount below
// 1) is refused whole, naming the file and the entry, and the pass stays
// closed: a half-read season would pay the wrong rewards for good.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/state/reward_kinds.h"

// A reward of the pass: its items as (reward code, amount) pairs; a gift box
// number above 0 shows the box "Reward/lihe" + number instead of the first item.
struct PassReward {
  int32_t box = 0;
  RewardList items;
  bool operator==(const PassReward&) const = default;
};

struct PassLevel {
  int32_t exp = 0;  // experience from the level before to this one
  PassReward gold;
  PassReward free;
  bool operator==(const PassLevel&) const = default;
};

struct ParsedPassConfig;

struct PassConfig {
  static constexpr const char* NAME = "data/skiseason";
  static constexpr int32_t GIFT_BOXES = 3;  // "Reward/lihe1" to "Reward/lihe3"

  std::vector<PassLevel> levels;  // pass levels 1 to 30 at indices 0 to 29

  // The experience that completes level index `passLv` (0-based), 0 past the last.
  int32_t expOf(int32_t passLv) const;

  static ParsedPassConfig parse(const std::string& text, const std::string& name = NAME);
  // The packaged configuration, read each time it is asked for; errors are logged.
  static std::optional<PassConfig> load();
};

struct ParsedPassConfig {
  std::optional<PassConfig> config;
  std::string error;  // "data/skiseason: level 7, gold reward ..." when refused
};
