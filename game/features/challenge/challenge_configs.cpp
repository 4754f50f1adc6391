/*
 * Loads a challenge page or level in two stages, fetching the text and then parsing it, and turns
 * a failure in either into a log line and nullopt. A page needs both of its records, so callers
 * never get half of one. Page records are read through AssetRoots, level layouts through
 * Resources.
 */
#include "game/features/challenge/challenge_configs.h"

#include "engine/core/asset_roots.h"
#include "engine/resources.h"
#include "game/services/debug_mgr.h"

namespace {

// Puts the asset name in front of whichever fault occurred, "missing" or the parser's own message.
// On success `error` is left untouched.
template <class Record, class Parse>
std::optional<Record> read(const std::string& name, std::string& error, Parse parse) {
  const auto text = engine::AssetRoots::global().text(name);
  if (!text) {
    error = name + ": missing";
    return std::nullopt;
  }
  std::string fault;
  auto record = parse(*text, fault);
  if (!record) error = name + ": " + fault;
  return record;
}

}  // namespace

std::optional<ChallengePage> ChallengeConfigs::load(int32_t page, std::string* error) {
  std::string fault;
  auto config = read<ChallengeConfig>(challengeConfigName(page), fault, [page](const std::string& text, std::string& e) {
    return parseChallengeConfig(text, page, e);
  });
  // The gifts are read only once the config is good, so `fault` holds the message of the first
  // file that failed and is not overwritten by the second.
  std::optional<RewardConfig> gifts;
  if (config)
    gifts = read<RewardConfig>(challengeRewardName(page), fault,
                               [](const std::string& text, std::string& e) { return parseRewardConfig(text, e); });
  if (!config || !gifts) {
    DebugMgr::LogError("ChallengeConfigs: page " + std::to_string(page) + " cannot be used: " + fault);
    // The caller's string is written only on failure and keeps its old content after a successful
    // load.
    if (error) *error = fault;
    return std::nullopt;
  }
  return ChallengePage{std::move(*config), std::move(*gifts)};
}

std::optional<MapData> ChallengeConfigs::levelFile(int32_t level) {
  const std::string name = levelFileName(level);
  // Read as the game screen reads it.
  const auto text = engine::Resources::global().text(name);
  if (!text) {
    DebugMgr::LogError("ChallengeConfigs: the level file " + name + " is missing");
    return std::nullopt;
  }
  auto map = parseMapData(*text, name);
  if (!map) {
    DebugMgr::LogError("ChallengeConfigs: " + map.error);
    return std::nullopt;
  }
  return std::move(*map.value);
}
