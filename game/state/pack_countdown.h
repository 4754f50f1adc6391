#pragma once
// The countdown of a timed offer (the remove-adverts offer): a start and a length.
#include <cstdint>

#include "engine/core/date_time.h"
#include "game/state/nrbf_schema.h"

class PackCountdown {
 public:
  PackCountdown() = default;
  PackCountdown(engine::DateTime start, int32_t length) : dateTime(start), continueTime(length) {}

  engine::DateTime dateTime;
  int32_t continueTime = 0;  // seconds; 0 ends the countdown

  bool operator==(const PackCountdown&) const = default;
};

template <>
struct nrbf::Schema<PackCountdown> {
  static constexpr std::string_view name = "PackCountdown";
  static constexpr auto fields = std::make_tuple(field("dateTime", &PackCountdown::dateTime),
                                                 field("continueTime", &PackCountdown::continueTime));
};
