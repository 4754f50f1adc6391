#pragma once
// The app globals: tunables, per-run flags and counters, and references to
// the live screen controllers. Nothing here is saved: the values live in the
// run's RunState and start again from their initial values with each game
// session.
#include <cstdint>
#include <optional>
#include <string>

#include "game/state/run_values.h"

class ConstValue {
 public:
  static inline bool& hasInitSdk = RunState::values.hasInitSdk;
  static inline GameControl*& gameControl = RunState::values.gameControl;
  static inline MainScene*& main = RunState::values.main;
  static inline PageView*& pageView = RunState::values.pageView;
  static inline int32_t& curLevel = RunState::values.curLevel;
  static inline bool& playNext = RunState::values.playNext;
  static inline int32_t& starNum = RunState::values.starNum;
  static inline int32_t& HARVEST_TIME = RunState::values.HARVEST_TIME;
  static inline bool& freePasterWatch = RunState::values.freePasterWatch;
  static inline int32_t& MaxLevel = RunState::values.MaxLevel;
  static inline int32_t& TeamMaxLevel = RunState::values.TeamMaxLevel;
  static inline int32_t& MaxMapIndex = RunState::values.MaxMapIndex;
  static inline bool& isChamption = RunState::values.isChamption;
  static inline bool& isChallenge = RunState::values.isChallenge;
  static inline std::shared_ptr<const ChallengeData>& challengeData = RunState::values.challengeData;
  static inline int32_t& windCost = RunState::values.windCost;
  static inline int32_t& undoCost = RunState::values.undoCost;
  static inline int32_t& add5Cost = RunState::values.add5Cost;
  static inline bool& isDebug = RunState::values.isDebug;
  static inline int32_t& OpenStreakLv = RunState::values.OpenStreakLv;
  static inline int32_t& OpenPassLv = RunState::values.OpenPassLv;
  static inline int32_t& netDayOfYear = RunState::values.netDayOfYear;
  static inline engine::DateTime& netDateTime = RunState::values.netDateTime;
  static inline bool& OpenPassSwitch = RunState::values.OpenPassSwitch;
  static inline bool& OpenDiamondGame = RunState::values.OpenDiamondGame;
  static inline int32_t& GetDiamondNum = RunState::values.GetDiamondNum;
  static inline bool& firstEnterMain = RunState::values.firstEnterMain;
  static inline bool& loseBackMain = RunState::values.loseBackMain;
  static inline int32_t& winCount = RunState::values.winCount;
  static inline int32_t& loseCount = RunState::values.loseCount;
  static inline int32_t& showPackCount = RunState::values.showPackCount;
  static inline std::optional<ProductConfig>& m_productConfig = RunState::values.m_productConfig;
  static inline bool& isShowDot = RunState::values.isShowDot;
  static inline std::string& team_prefix_string = RunState::values.team_prefix_string;
  static inline bool& isGaming = RunState::values.isGaming;
  static inline Vec3& coinPos = RunState::values.coinPos;

  static inline std::string& productConfigName = RunState::values.productConfigName;
  static constexpr const char* FALLBACK_SHOP_CONFIG = "data/ProductConfig_1";

  // Chooses the shop configuration by GameData.curlevel, once per run (at the end of the start-up preload).
  static void LoadShopConfig();
  // The run's shop configuration: the one chosen at start-up (chosen now if
  // the start screen was skipped), else "data/ProductConfig_1" when the
  // chosen one cannot be read; null (logged) when neither can, and then
  // nothing may be sold.
  static const ProductConfig* shopConfig();
  // The packaged configuration for a player at `curlevel`: "data/ProductConfig_1" up to 1900,
  // "_2" to 2100, "_3" to 2300, "_4" above.
  static std::string shopConfigName(int32_t curlevel);
};
