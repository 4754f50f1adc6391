#pragma once
// The treasure event's exchange list "data/diamond_data": {"list": [{"id",
// "limit", "price", "reward": [{"type", "num"}], "detail"}, ...]}, in display
// order. A list the game cannot honour (an `id` off its position, a limit or
// price below 1, a reward it cannot pay, more items than row icons) is
// refused whole, naming the file and the item, and the event stays closed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One reward of an exchange: `type` 1-5 a resource (reward kind type - 1),
// 21-25 a sticker pack of level type - 21, above 30 ten minutes of
// discounted level starts (`num` unused); `num` of a pack is its number of packs.
struct TreasureReward {
  int32_t type = 0;
  int32_t num = 0;
  bool operator==(const TreasureReward&) const = default;
};

struct TereasureCofig {
  int32_t id = 0;  // the item's key in TreasureData.exchangeDict: its position
  int32_t limit = 0;
  int32_t price = 0;
  std::vector<TreasureReward> reward;
  std::string detail;  // not used
  bool operator==(const TereasureCofig&) const = default;
};

struct ParsedTreasureList;

struct TreasureList {
  static constexpr const char* NAME = "data/diamond_data";
  // The rows' icons by position.
  static const std::vector<std::string>& icons();

  std::vector<TereasureCofig> list;

  static ParsedTreasureList parse(const std::string& text, const std::string& name = NAME);
  // The packaged list; errors are logged.
  static std::optional<TreasureList> load();
};

struct ParsedTreasureList {
  std::optional<TreasureList> config;
  std::string error;  // "data/diamond_data: item 3, price is below 1" when refused
};
