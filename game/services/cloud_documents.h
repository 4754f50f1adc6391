#pragma once
// A player's node in the cloud copy: "gameData" and "timeInfo" (the two
// records as the JSON object mapper writes them) and "pasterData" (the album
// as the text of a PasterList: 60 stickers in row order). A downloaded node
// is not trusted: each document is taken only when it maps whole and every
// value is already in range (an album only with 60 good cells); the others
// are passed over, with the reason noted for the log.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "game/state/game_data.h"
#include "game/state/paster.h"
#include "game/state/time_info.h"

namespace CloudDocuments {

using Json = nlohmann::ordered_json;

// The node to upload. `time` carries its pasterStartDateStr already.
Json node(const GameData& data, const TimeInfo& time, const PasterGrid& album);

struct Copy {
  bool hasGameData = false;
  std::optional<GameData> gameData;  // present and trusted
  std::optional<TimeInfo> timeInfo;  // present and trusted, its pasterStartDate from its text when that reads
  std::optional<PasterGrid> album;   // present and trusted
  std::vector<std::string> notes;    // what was passed over, and why
};
Copy read(const Json& node);

// The cloud's timers as the device adopts them: what the copy does not carry
// (the album season's start when its text does not read, the daily offer's
// date and the discounted-start window) stays the device's.
TimeInfo adopted(const TimeInfo& cloud, const TimeInfo& device);

// "yyyy-MM-ddTHH:mm:ss".
std::string dateText(const engine::DateTime& date);
// That form, or the "M/d/yyyy h:mm:ss AM" form of copies made by older phone builds; nothing otherwise.
std::optional<engine::DateTime> parseDateText(const std::string& text);

}  // namespace CloudDocuments
