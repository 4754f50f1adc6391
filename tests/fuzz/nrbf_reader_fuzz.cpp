// libFuzzer target for the save-file reader: any input must give a graph or a
// clear error (never a crash, hang or runaway allocation), a record read from
// it and brought into range must leave nothing more to repair and write and
// read back unchanged. The same input, read as the album's JSON
// text, must give an album or an error.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/state/game_data.h"
#include "game/state/nrbf_serializer.h"
#include "game/state/paster.h"
#include "game/state/record_ranges.h"
#include "game/state/save_dump.h"
#include "game/state/task.h"
#include "game/state/time_info.h"

namespace {

// Brought into range first: a stored share may be no number, which equals nothing.
template <class T>
void roundTrip(std::string_view bytes) {
  auto decoded = nrbf::deserialize<T>(bytes);
  if (!decoded.value) return;
  repairRanges(*decoded.value);
  if (!repairRanges(*decoded.value).empty()) std::abort();
  auto again = nrbf::deserialize<T>(nrbf::serialize(*decoded.value));
  if (!again.value || !(*again.value == *decoded.value)) std::abort();
}

// The cloud copy's album: a list or an error, and the album it makes is one the album accepts.
void albumText(std::string_view text) {
  std::string error;
  std::optional<PasterList> list = PasterList::parse(text, error);
  if (!list) return;
  std::vector<std::string> skipped;
  PasterGrid album = list->album(skipped);
  if (!repairRanges(album).empty()) std::abort();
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
  roundTrip<PasterGrid>(bytes);
  roundTrip<TaskList>(bytes);
  albumText(bytes);
  return 0;
}
