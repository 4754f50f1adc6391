#pragma once
// Every process-wide value that one run of the game holds in the layers below
// the program: the app globals, the loaded records, the saves waiting for
// another try and the flags of the frame and the services. Each class keeps
// its own names for them as references into the one RunState::values
// (ConstValue::curLevel, DataManager::m_gameData, Utils::isLaoding, ...), so
// the end of a game session puts every one back to its start at once; a new
// per-run value is added here and needs no reset of its own.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/state/game_data.h"
#include "game/state/paster.h"
#include "game/state/product_config.h"
#include "game/state/save_queue.h"
#include "game/state/task.h"
#include "game/state/task_config.h"
#include "game/state/time_info.h"

class GameControl;
class MainScene;
class PageView;
class ChallengeData;
class HomeScreen;

// A point in world space (the coin counter's position).
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  bool operator==(const Vec3&) const = default;
};

// The cloud account this device is signed in with (SocialLogin): the
// server's id for it, the name it was signed in by and its token.
struct CloudAccount {
  std::string id;
  std::string name;
  std::string token;
  bool operator==(const CloudAccount&) const = default;
};

struct RunValues {
  // ----- ConstValue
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
  // The challenge level being played: a copy kept for the run, so the win
  // popup reads it after the challenge screens that chose it are gone.
  std::shared_ptr<const ChallengeData> challengeData;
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
  std::string productConfigName;  // the packaged record m_productConfig was read from
  bool isShowDot = false;
  std::string team_prefix_string = "android_Quillby_4";
  bool isGaming = false;
  Vec3 coinPos;
  // What the level on the table cost to start: a life, or this many coins (neither: 0 and false).
  bool levelPaidWithLife = false;
  int32_t levelPaidCoins = 0;

  // ----- the records and their files
  std::optional<GameData> gameData;
  std::optional<TimeInfo> timeInfo;
  SaveQueue saves;
  // A test run (a level opened from the command line) has a dry-run store:
  // the records and statistics change in memory only, nothing reaches the
  // data folder, and the finished level opens again instead of the map.
  bool dryRun = false;
  // What the player is told about the records once a screen is up: a record
  // restored from its previous generation, or one no generation could read.
  std::string saveNotice;

  // ----- the daily missions (TaskManager) and the sticker album (PasterManager)
  TaskList curTaskLists;
  std::optional<TaskConfig> taskConfig;
  // The kind indices missions are drawn from; a multiset, and kind 6 (index 5) is never in it.
  std::vector<int32_t> taskNotes = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};
  std::optional<PasterGrid> pasters;
  std::array<std::vector<int32_t>, Album::RARITIES> pasterPool;  // sticker indices by rarity
  std::vector<int32_t> pasterNew;                                // indices collected this run, not yet seen

  // ----- the frame and the services
  HomeScreen* homeScreen = nullptr;  // HomeScreen::current(): the home screen that is up
  bool isLaoding = false;    // Utils: a scene change faded out; the next scene fades in
  bool isLoadAding = false;  // Utils: a toast is on screen
  bool isDebugMode = false;  // DebugMgr
  int32_t interstitialsAsked = 0;  // AdsManager
  int32_t interstitialsShown = 0;  // AdsManager
  std::optional<float> adFill;     // AdsManager: --ad-fill
  uint64_t adSeed = 0;             // AdsManager: --seed, for the ad network's own stream
  int32_t highLoadCount = 0;       // RewardAdInstance
  int32_t highLoseCount = 0;       // RewardAdInstance
  bool socialLogin = false;        // CloudServices: uploads are on (a read of this account's copy succeeded)
  bool cloudDirty = false;         // CloudServices: the records changed since the last upload
  bool servicesInitialized = false;  // CloudServices: the analytics service is ready
  std::vector<std::string> attributionTokensMissing;  // UserEventSdk: the token settings warned of
  std::optional<CloudAccount> cloudAccount;  // SocialLogin: signed in (the stored sign-in, once loaded)
  std::string regionOverride;      // DeviceRegion: --region
  std::optional<std::map<std::string, std::string>> settingDefaults;  // AppSettings: "data/settings" once read
  std::optional<std::string> serverAddress;                           // the server's base URL: --server-address
  // TeamRequestClock: what the team client times its requests by (tests step it); null: the steady clock.
  std::function<std::chrono::steady_clock::time_point()> teamRequestClock;
  std::set<int32_t> livesHelpsFetching;  // AskItem: the player's requests whose helps are being fetched

  // ----- the table
  std::string levelFile;  // GameControl: a level file to play instead of "Maps/map" + level
  // GameControl: the scene a test run goes back to when its level ends (the
  // level editor's play-test); empty: the same level again.
  std::string testRunReturnScene;
};

class RunState {
 public:
  static inline RunValues values;
  // Every value back to its start (the end of a game session).
  static void end() { values = RunValues{}; }
};
