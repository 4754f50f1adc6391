#pragma once
// Process-wide statics: tunables, per-run flags and counters, and references
// to the live screen controllers. Nothing here is saved; every value starts
// from its initial value when the process starts.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "game/state/product_config.h"

class GameControl;
class MainScene;
class PageView;
class ChallengeData;

// A point in world space (the coin counter's position).
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  bool operator==(const Vec3&) const = default;
};

// Every ConstValue static with its process-start value, in one place so that
// ConstValue::reset needs no second list.
struct ConstValueStatics {
  bool hasInitSdk = false;
  GameControl* gameControl = nullptr;
  MainScene* main = nullptr;
  PageView* pageView = nullptr;
  int32_t curLevel = 1;
  bool playNext = false;
  int32_t starNum = 3;
  int32_t HARVEST_TIME = 3600;
  bool freePasterWatch = true;
  int32_t MaxLevel = 2400;
  int32_t TeamMaxLevel = 2400;
  int32_t MaxMapIndex = 27;
  bool isChamption = false;
  bool isChallenge = false;
  ChallengeData* challengeData = nullptr;
  int32_t windCost = 0;
  int32_t undoCost = 0;
  int32_t add5Cost = 0;
  bool isDebug = false;
  int32_t OpenStreakLv = 31;
  int32_t OpenPassLv = 24;
  int32_t netDayOfYear = 0;
  engine::DateTime netDateTime;
  bool OpenPassSwitch = false;
  bool OpenDiamondGame = false;
  int32_t GetDiamondNum = 0;
  bool firstEnterMain = true;
  bool loseBackMain = false;
  int32_t winCount = 0;
  int32_t loseCount = 0;
  int32_t showPackCount = 0;
  std::optional<ProductConfig> m_productConfig;
  bool isShowDot = false;
  std::string team_prefix_string = "android_Quillby_4";
  bool isGaming = false;
  Vec3 coinPos;
};

class ConstValue {
 public:
  static inline ConstValueStatics statics;

  static inline bool& hasInitSdk = statics.hasInitSdk;
  static inline GameControl*& gameControl = statics.gameControl;
  static inline MainScene*& main = statics.main;
  static inline PageView*& pageView = statics.pageView;
  static inline int32_t& curLevel = statics.curLevel;
  static inline bool& playNext = statics.playNext;
  static inline int32_t& starNum = statics.starNum;
  static inline int32_t& HARVEST_TIME = statics.HARVEST_TIME;
  static inline bool& freePasterWatch = statics.freePasterWatch;
  static inline int32_t& MaxLevel = statics.MaxLevel;
  static inline int32_t& TeamMaxLevel = statics.TeamMaxLevel;
  static inline int32_t& MaxMapIndex = statics.MaxMapIndex;
  static inline bool& isChamption = statics.isChamption;
  static inline bool& isChallenge = statics.isChallenge;
  static inline ChallengeData*& challengeData = statics.challengeData;
  static inline int32_t& windCost = statics.windCost;
  static inline int32_t& undoCost = statics.undoCost;
  static inline int32_t& add5Cost = statics.add5Cost;
  static inline bool& isDebug = statics.isDebug;
  static inline int32_t& OpenStreakLv = statics.OpenStreakLv;
  static inline int32_t& OpenPassLv = statics.OpenPassLv;
  static inline int32_t& netDayOfYear = statics.netDayOfYear;
  static inline engine::DateTime& netDateTime = statics.netDateTime;
  static inline bool& OpenPassSwitch = statics.OpenPassSwitch;
  static inline bool& OpenDiamondGame = statics.OpenDiamondGame;
  static inline int32_t& GetDiamondNum = statics.GetDiamondNum;
  static inline bool& firstEnterMain = statics.firstEnterMain;
  static inline bool& loseBackMain = statics.loseBackMain;
  static inline int32_t& winCount = statics.winCount;
  static inline int32_t& loseCount = statics.loseCount;
  static inline int32_t& showPackCount = statics.showPackCount;
  static inline std::optional<ProductConfig>& m_productConfig = statics.m_productConfig;
  static inline bool& isShowDot = statics.isShowDot;
  static inline std::string& team_prefix_string = statics.team_prefix_string;
  static inline bool& isGaming = statics.isGaming;
  static inline Vec3& coinPos = statics.coinPos;

  // Chooses the shop configuration by GameData.curlevel, once per run (at the end of the start-up preload).
  static void LoadShopConfig();
  // The packaged configuration for a player at `curlevel`: "data/ProductConfig_1" up to 1900,
  // "_2" to 2100, "_3" to 2300, "_4" above.
  static std::string shopConfigName(int32_t curlevel);
  // Every static back to its process-start value (tests).
  static void reset();
};
