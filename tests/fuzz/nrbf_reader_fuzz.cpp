// libFuzzer target for the save-file reader: any input must give a graph or a
// clear error (never a crash, hang or runaway allocation), a record read from
// it must write and read back unchanged, and bringing a player record into
// range must leave nothing more to repair.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/state/game_data.h"
#include "game/state/nrbf_serializer.h"
#include "game/state/record_ranges.h"
#include "game/state/save_dump.h"
#include "game/state/time_info.h"

namespace {

// A stand-in for the album's sticker record, to reach the grid and record-list codecs.
struct Sticker {
  int32_t id = 0;
  bool have = false;
  std::optional<std::string> note;
  bool operator==(const Sticker&) const = default;
};

}  // namespace

template <>
struct nrbf::Schema<Sticker> {
  static constexpr std::string_view name = "Paster";
  static constexpr auto fields =
      std::make_tuple(field("id", &Sticker::id), field("have", &Sticker::have), field("note", &Sticker::note));
};

namespace {

template <class T>
void roundTrip(std::string_view bytes) {
  auto decoded = nrbf::deserialize<T>(bytes);
  if (!decoded.value) return;
  auto again = nrbf::deserialize<T>(nrbf::serialize(*decoded.value));
  if (!again.value || !(*again.value == *decoded.value)) std::abort();
  if constexpr (std::is_same_v<T, GameData> || std::is_same_v<T, TimeInfo>) {
    repairRanges(*decoded.value);
    if (!repairRanges(*decoded.value).empty()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  nrbf::ReadResult read = nrbf::readStream(bytes);
  if (read.graph) {
    (void)saveGraphToJson(*read.graph).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }
  roundTrip<GameData>(bytes);
  roundTrip<TimeInfo>(bytes);
  roundTrip<std::array<std::array<Sticker, 12>, 5>>(bytes);
  roundTrip<std::vector<Sticker>>(bytes);
  return 0;
}
