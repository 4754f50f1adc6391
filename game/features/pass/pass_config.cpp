/*
 * Reads the season's JSON into a PassConfig or into an error text. parse checks the outer shape,
 * then hands each entry to levelProblem, which calls rewardProblem for both tracks, and that calls
 * codeProblem for each item. The helpers return "" for good input and otherwise a phrase that each
 * caller prefixes with its own place. The first problem ends the parse, and the partly filled
 * config is dropped with it. load adds the packaged text and the logging.
 */
#include "game/features/pass/pass_config.h"

#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "game/services/debug_mgr.h"
#include "game/state/record_ranges.h"

namespace {

using Json = nlohmann::json;

constexpr int32_t RESOURCE_CODE_LAST = 5;

// Also false for 3.0, which JSON reads as a floating-point number. It has to come before asInt,
// because get throws on a value of a non-numeric type such as a string.
bool isInt(const Json& value) { return value.is_number_integer(); }

int32_t asInt(const Json& value) { return static_cast<int32_t>(value.get<int64_t>()); }

// Design 0 and designs from CARD_BACK_COUNT up are refused before the art is looked up.
bool hasCardBackArt(int32_t design) {
  return design > 0 && design < RecordRanges::CARD_BACK_COUNT &&
         !engine::Resources::global().locate("sprites/card/pai_bg" + std::to_string(design) + ".png").empty();
}

// Why the game cannot pay `code`, or "" when it can.
std::string codeProblem(int32_t code) {
  const Rewards::Code decoded = Rewards::decode(code);
  switch (decoded.type) {
    case Rewards::Code::Type::Kind:
      // A kind code above the limit leaves the switch and is reported as unknown, just like None.
      if (code <= RESOURCE_CODE_LAST) return "";
      break;
    case Rewards::Code::Type::CardBack:
      if (hasCardBackArt(decoded.value)) return "";
      return "card back " + std::to_string(decoded.value) + " has no art";
    case Rewards::Code::Type::StickerPack:
      if (decoded.value <= 4) return "";
      return "pack level " + std::to_string(decoded.value) + " is above 4";
    case Rewards::Code::Type::None:
      break;
  }
  return "unknown reward code " + std::to_string(code);
}

std::string rewardProblem(const Json& reward, PassReward& out) {
  // The size test has to stand before the indexing: reading a const JSON array past its end is
  // undefined. Extra elements are let through.
  if (!reward.is_array() || reward.size() < 2 || !isInt(reward[0]) || !reward[1].is_array())
    return "is not [gift box, [[code, amount], ...]]";
  out.box = asInt(reward[0]);
  if (out.box < 0 || out.box > PassConfig::GIFT_BOXES)
    return "gift box " + std::to_string(out.box) + " is not 0 to " + std::to_string(PassConfig::GIFT_BOXES);
  // A cell without a gift box takes its picture from the first item, so an empty list would leave
  // it blank.
  if (reward[1].empty()) return "has no items";
  for (size_t i = 0; i < reward[1].size(); ++i) {
    const Json& item = reward[1][i];
    const std::string where = "item " + std::to_string(i + 1) + " ";
    if (!item.is_array() || item.size() < 2 || !isInt(item[0]) || !isInt(item[1])) return where + "is not [code, amount]";
    const int32_t code = asInt(item[0]), amount = asInt(item[1]);
    // With a bad amount in level 7's second gold item, the full text becomes "data/skiseason:
    // level 7, gold reward item 2 amount 0 is below 1".
    if (std::string problem = codeProblem(code); !problem.empty()) return where + problem;
    if (amount < 1) return where + "amount " + std::to_string(amount) + " is below 1";
    out.items.emplace_back(code, amount);
  }
  return "";
}

std::string levelProblem(const Json& entry, PassLevel& out) {
  if (!entry.is_array() || entry.size() < 4 || !isInt(entry[1])) return "is not [unused, experience, gold, free]";
  out.exp = asInt(entry[1]);
  // GoldPass::SaveNextLv divides by this value to fill the bar, so zero must not get through.
  if (out.exp < 1) return "experience " + std::to_string(out.exp) + " is below 1";
  if (std::string problem = rewardProblem(entry[2], out.gold); !problem.empty()) return "gold reward " + problem;
  if (std::string problem = rewardProblem(entry[3], out.free); !problem.empty()) return "free reward " + problem;
  return "";
}

}  // namespace

// Given the number of levels reached, this is the need of the next one: 6 reached reads index 6,
// which is level 7.
int32_t PassConfig::expOf(int32_t passLv) const {
  if (passLv < 0 || passLv >= static_cast<int32_t>(levels.size())) return 0;
  return levels[static_cast<size_t>(passLv)].exp;
}

ParsedPassConfig PassConfig::parse(const std::string& text, const std::string& name) {
  // The last argument turns exceptions off, so broken text comes back as a discarded value.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) return {std::nullopt, name + ": not JSON"};
  if (!root.is_array() || root.empty() || !root[0].is_array()) return {std::nullopt, name + ": no list of pass levels first"};
  const Json& list = root[0];
  // The count must match exactly, since SaveNextLv indexes the list by level with only
  // PASS_LEVEL_COUNT as its bound.
  if (list.size() != static_cast<size_t>(RecordRanges::PASS_LEVEL_COUNT))
    return {std::nullopt, name + ": " + std::to_string(list.size()) + " level entries, the pass has " +
                              std::to_string(RecordRanges::PASS_LEVEL_COUNT)};
  PassConfig config;
  for (size_t i = 0; i < list.size(); ++i) {
    PassLevel level;
    if (std::string problem = levelProblem(list[i], level); !problem.empty())
      return {std::nullopt, name + ": level " + std::to_string(i + 1) + ", " + problem};
    config.levels.push_back(std::move(level));
  }
  return {std::move(config), ""};
}

std::optional<PassConfig> PassConfig::load() {
  const std::optional<std::string> text = engine::Resources::global().text(NAME);
  if (!text) {
    DebugMgr::LogError(std::string(NAME) + ": missing; the season pass stays closed");
    return std::nullopt;
  }
  ParsedPassConfig parsed = parse(*text);
  if (!parsed.config) DebugMgr::LogError(parsed.error + "; the season pass stays closed");
  // The move is spelled out because returning a member of a local does not move it by itself.
  return std::move(parsed.config);
}
