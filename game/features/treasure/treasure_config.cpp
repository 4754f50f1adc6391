/*
 * Turns the packaged exchange list into checked items, or into one error text. load() fetches the
 * text and logs failures, parse() checks the frame of the JSON, and the helpers check an item and
 * its rewards. Each helper returns an empty string for success and otherwise the end of a message
 * that its caller prefixes with the place. The first problem stops the parse, so no partly read
 * list gets out.
 */
#include "game/features/treasure/treasure_config.h"

#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "game/frame/sticker_packs.h"
#include "game/services/debug_mgr.h"
#include "game/state/reward_kinds.h"

namespace {

using Json = nlohmann::json;

constexpr int32_t RESOURCE_TYPE_LAST = 5;
constexpr int32_t PACK_TYPE_FROM = 21;

bool intAt(const Json& object, const char* key, int32_t& out) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return false;
  out = static_cast<int32_t>(it->get<int64_t>());
  return true;
}

std::string rewardProblem(const Json& entry, TreasureReward& out) {
  if (!entry.is_object() || !intAt(entry, "type", out.type)) return "is not {\"type\", \"num\"}";
  // Must come before the pack test, because discount codes also lie above PACK_TYPE_FROM and would
  // be measured as pack levels. `num` stays 0 for them.
  if (out.type >= Rewards::DISCOUNT_CODE_FROM) return "";
  if (!intAt(entry, "num", out.num)) return "has no \"num\"";
  if (out.num < 1) return "num " + std::to_string(out.num) + " is below 1";
  if (out.type >= 1 && out.type <= RESOURCE_TYPE_LAST) return "";
  if (out.type >= PACK_TYPE_FROM) {
    // Type 23 gives level 2.
    const int32_t level = out.type - PACK_TYPE_FROM;
    if (level <= StickerPacks::MAX_LEVEL) return "";
    return "pack level " + std::to_string(level) + " is above " + std::to_string(StickerPacks::MAX_LEVEL);
  }
  // Types from 6 to 20, and those below 1, end here.
  return "unknown reward type " + std::to_string(out.type);
}

std::string itemProblem(const Json& entry, size_t position, TereasureCofig& out) {
  if (!entry.is_object()) return "is not an object";
  if (!intAt(entry, "id", out.id)) return "has no \"id\"";
  // The position check also keeps ids unique, so two items cannot share one exchange count.
  if (out.id != static_cast<int32_t>(position)) return "id " + std::to_string(out.id) + " is not its position";
  if (!intAt(entry, "limit", out.limit) || out.limit < 1) return "limit is below 1";
  if (!intAt(entry, "price", out.price) || out.price < 1) return "price is below 1";
  auto rewards = entry.find("reward");
  if (rewards == entry.end() || !rewards->is_array() || rewards->empty()) return "has no rewards";
  for (size_t i = 0; i < rewards->size(); ++i) {
    TreasureReward reward;
    if (std::string problem = rewardProblem((*rewards)[i], reward); !problem.empty())
      return "reward " + std::to_string(i + 1) + " " + problem;
    out.reward.push_back(reward);
  }
  // Optional: a detail of another type is ignored, not refused.
  if (auto detail = entry.find("detail"); detail != entry.end() && detail->is_string()) out.detail = detail->get<std::string>();
  return "";
}

}  // namespace

const std::vector<std::string>& TreasureList::icons() {
  static const std::vector<std::string> ICONS = {"Reward/tool1",  "Reward/tool2",  "Reward/tool7", "Reward/tool3",
                                                 "Reward/kabao2", "Reward/tool4",  "Reward/kabao4", "Reward/lihe3"};
  return ICONS;
}

ParsedTreasureList TreasureList::parse(const std::string& text, const std::string& name) {
  // The false turns exceptions off; broken text comes back as a discarded value instead.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) return {std::nullopt, name + ": not JSON"};
  // For a root that is no object, `list` is only a placeholder, and the next test stops before
  // using it.
  auto list = root.is_object() ? root.find("list") : root.end();
  if (!root.is_object() || list == root.end() || !list->is_array() || list->empty())
    return {std::nullopt, name + ": no \"list\" of items"};
  // Rows take their icons by position, so with eight icons a ninth item refuses the list.
  if (list->size() > icons().size())
    return {std::nullopt, name + ": " + std::to_string(list->size()) + " items, the exchange has icons for " +
                              std::to_string(icons().size())};
  TreasureList config;
  for (size_t i = 0; i < list->size(); ++i) {
    TereasureCofig item;
    if (std::string problem = itemProblem((*list)[i], i, item); !problem.empty())
      return {std::nullopt, name + ": item " + std::to_string(i) + ", " + problem};
    config.list.push_back(std::move(item));
  }
  return {std::move(config), ""};
}

std::optional<TreasureList> TreasureList::load() {
  const std::optional<std::string> text = engine::Resources::global().text(NAME);
  if (!text) {
    DebugMgr::LogError(std::string(NAME) + ": missing; the treasure event stays closed");
    return std::nullopt;
  }
  ParsedTreasureList parsed = parse(*text);
  if (!parsed.config) DebugMgr::LogError(parsed.error + "; the treasure event stays closed");
  return std::move(parsed.config);
}
