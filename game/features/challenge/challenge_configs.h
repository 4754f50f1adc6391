#pragma once
// A challenge page's two records as the game reads them from the assets
// ("data/ChallengeConfig" + page and "data/reward" + page), and a challenge
// level's layout ("challenge_maps/map" + level). A missing or faulty file is
// logged with its name and field; the screens then toast and charge nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "game/table/rules/challenge_config.h"
#include "game/table/rules/map_data.h"

struct ChallengePage {
  ChallengeConfig config;
  RewardConfig gifts;
};

class ChallengeConfigs {
 public:
  // What a page or a level that cannot be read shows.
  static constexpr const char* UNREADABLE = "This challenge could not be loaded.";

  // The page's records; nullopt when either cannot be used, with the reason in `error` if given.
  static std::optional<ChallengePage> load(int32_t page, std::string* error = nullptr);
  // The layout of challenge level `level` (1-70); nullopt (logged) when it cannot be played.
  static std::optional<MapData> levelFile(int32_t level);
  static std::string levelFileName(int32_t level) { return "challenge_maps/map" + std::to_string(level); }
};
