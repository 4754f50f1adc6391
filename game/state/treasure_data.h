#pragma once
// State of the treasure event, kept inside the timers record.
#include <cstdint>
#include <map>
#include <optional>

#include "game/state/nrbf_schema.h"

class TreasureData {
 public:
  int32_t diamondNum = 0;
  bool isOver = false;
  // Exchange item id to times bought; null until the treasure screen first opens.
  std::optional<std::map<int32_t, int32_t>> exchangeDict;

  bool operator==(const TreasureData&) const = default;
};

template <>
struct nrbf::Schema<TreasureData> {
  static constexpr std::string_view name = "TreasureData";
  static constexpr auto fields = std::make_tuple(field("diamondNum", &TreasureData::diamondNum),
                                                 field("isOver", &TreasureData::isOver),
                                                 field("exchangeDict", &TreasureData::exchangeDict));
};
