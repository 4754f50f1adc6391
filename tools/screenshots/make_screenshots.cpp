// make_screenshots DIR: the start screen, the home screen at levels 2, 25 and
// 1250, the map's advance after a three-star win, the win streak's popup, a
// reward popup, the star chest, the home tutorial at level 4, the settings
// menus of the home and game screens, the home and game screens on a wide
// (1080 x 1280) and a narrow (360 x 780) window, the statistics page, the harvest garden
// ripe, growing and watered, the spin wheel turning, with its reward and with
// its video offer, a rewarded video counting down and an interstitial that can
// be closed, the daily and the map's video offers, the pre-level gift box, the
// testers' panel in a game with its Chinese toast, the daily missions in the
// middle of a claim and locked, a 9-sticker pack, the album tab, an album page
// and the recycling, the season pass without and with the gold pass and its
// offer, the treasure exchange, its settlement and a discounted start, drawn headless at 720 x 1280, and the level editor
// mid-edit at 1920 x 1080, into DIR. Each shot starts a fresh player in a scratch data
// folder; scenes without their packaged map list get a sample one, so the
// shots show reward icons before the level lists are generated.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/app.h"
#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/resources.h"
#include "game/features/album/paster_layer.h"
#include "game/features/challenge/challenge_level.h"
#include "game/features/album/recovery_layer.h"
#include "game/features/pass/gold_pass.h"
#include "game/features/treasure/treasure_layer.h"
#include "game/features/harvest/harvest_layer.h"
#include "game/features/missions/task_page.h"
#include "game/features/spin/spin_layer.h"
#include "game/frame/sticker_packs.h"
#include "game/game_session.h"
#include "game/scene_registry.h"
#include "game/features/videos/watch_ad2.h"
#include "game/frame/map_video_offer.h"
#include "game/frame/player_stats.h"
#include "game/frame/reward_popup.h"
#include "game/frame/utils.h"
#include "game/screens/main_scene.h"
#include "game/screens/map_scenes.h"
#include "game/screens/page_view.h"
#include "game/screens/reward_popups.h"
#include "game/screens/start_scene.h"
#include "game/screens/statistics_layer.h"
#include "game/services/ads_manager.h"
#include "game/services/device_region.h"
#include "game/services/sdk_api_tool_class.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "game/table/editor/editor_control.h"
#include "game/table/editor/editor_scene.h"
#include "game/table/game_scene.h"
#include "album_shots.h"
#include "challenge_shots.h"
#include "season_shots.h"
#include "game/features/shop/shop_layer.h"
#include "game/services/store.h"

namespace {

namespace fs = std::filesystem;

// A sample list: coins, boosters and lives on every few buttons, a chest on the last.
std::string sampleList(int scene) {
  const MapScene& s = MapScenes::all()[static_cast<size_t>(scene)];
  static const int REWARDS[] = {0, 1, 0, 0, 3, 0, 5, 0, 1, 0, 4, 0, 0, 2, 0, 7, 0, 1, 6, 0};
  std::ostringstream out;
  out << "{\"list\":[";
  for (int k = 0; k < s.buttons(); ++k) {
    const int reward = k == s.buttons() - 1 ? 10 : REWARDS[k % 20];
    out << (k ? "," : "") << "{\"lv\":" << s.first + k << ",\"difficulty\":" << (k % 11 == 6 ? 1 : 0)
        << ",\"rewardType\":" << reward << ",\"num\":0}";
  }
  out << "]}";
  return out.str();
}

struct Shot {
  std::string file;
  std::string scene;
  int level;
  std::function<void()> setUp;  // the player's record before the scene opens
  float seconds;                // game time before the picture
  // What the player does once the screen has been up for `actAfter` seconds
  // (the picture comes `seconds` after it).
  std::function<void(engine::App&)> act = nullptr;
  float actAfter = 0;
  int width = 720;  // the window, in pixels
  int height = 1280;
};

bool take(const Shot& shot, const fs::path& outDir, const fs::path& scratch) {
  engine::LocalClock::useSystemClock();
  GameSession session;
  const fs::path data = scratch / shot.file;
  fs::create_directories(data);
  engine::Files::setDataDir(data.string());
  engine::Prefs::global().load();
  engine::Random::seedAll(11);
  const fs::path samples = scratch / "assets";
  engine::Resources::global().setRoots({PG_DEFAULT_ASSETS, PG_SOURCE_ASSETS, samples.string()});
  DeviceRegion::setOverride("US");
  engine::AppConfig config;
  config.headless = true;
  config.silentAudio = true;
  config.windowWidth = shot.width;
  config.windowHeight = shot.height;
  engine::App app(config);
  registerGameComponents(engine::Resources::global());
  registerGameScenes(app.scenes());
  GameData& player = DataManager::GetGameData();
  player.curlevel = shot.level;
  player.name = "Rosalind";
  StartScene::ReSetMapIndex();
  if (shot.setUp) shot.setUp();
  DataManager::SetGameData();
  app.scenes().load(shot.scene);
  if (shot.act) {
    app.advance(shot.actAfter);
    shot.act(app);
  }
  app.advance(shot.seconds);
  const std::string path = (outDir / (shot.file + ".png")).string();
  const bool ok = app.screenshot(path);
  std::cout << (ok ? "wrote " : "cannot write ") << path << "\n";
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_screenshots DIR\n";
    return 2;
  }
  engine::log::setQuiet(true);
  const fs::path outDir = argv[1];
  const fs::path scratch = fs::temp_directory_path() / ("patience-shots-" + std::to_string(::getpid()));
  fs::create_directories(scratch / "assets" / "data");
  for (int scene = 0; scene < MapScenes::COUNT; ++scene)
    std::ofstream(scratch / "assets" / (MapScenes::dataName(scene) + ".json")) << sampleList(scene);
  fs::create_directories(outDir);

  auto rich = [] {
    GameData& player = DataManager::GetGameData();
    player.coin = 12450;
    player.life = 3;
    player.stars = 14;
    player.icon = 3;
    ConstValue::firstEnterMain = false;  // no welcome-back gift in front
  };
  // The garden page in view, `seconds` ago collected (0: ripe).
  auto garden = [rich](int64_t collectedAgo) {
    return [rich, collectedAgo] {
      rich();
      if (collectedAgo > 0) TimeManger::GetTimeInfo().harvestTime = TimeManger::nowStamp() - collectedAgo;
    };
  };
  auto toGarden = [](engine::App&) {
    if (ConstValue::pageView) ConstValue::pageView->pageTo(0);
  };
  // The wheel opened on the map and spun once; `claim` takes its reward.
  auto spinWheel = [](bool claim) {
    return [claim](engine::App& app) {
      MainScene::openPopup(SpinLayer::TEMPLATE);
      app.advance(1.0f);
      app.tap("Scene/Canvas/spin/bg/spinBtn");
      if (!claim) return;
      app.advance(SpinLayer::TURN_TIME + SpinLayer::REWARD_AFTER_STOP + 1.0f);
      app.tap("Scene/Canvas/reward/claimBtn");
    };
  };
  // The ads started with every load filled, as the start screen starts them.
  auto withAds = [rich] {
    rich();
    AdsManager::fillOverride = 1.0f;
    SDKApiToolClass::initAdSDK();
  };
  auto openOffer = [](const char* name) {
    return [name](engine::App&) { Utils::instantiateOnCanvas(name); };
  };
  const Shot shots[] = {
      {"start", StartScene::NAME, 2, nullptr, 2.5f},
      {"home_level2", MainScene::NAME, 2, [] { DataManager::GetGameData().coin = 1000; }, 2.0f},
      {"home_level25", MainScene::NAME, 25, rich, 2.0f},
      {"home_level1250", MainScene::NAME, 1250,
       [rich] {
         rich();
         DataManager::GetGameData().icon = 5;
       },
       2.0f},
      {"advance", MainScene::NAME, 8,
       [] {
         GameData& player = DataManager::GetGameData();
         player.coin = 2380;
         player.stars = 9;
         player.icon = 1;
         ConstValue::playNext = true;
         ConstValue::starNum = 3;
         ConstValue::firstEnterMain = false;
       },
       1.55f},
      {"win_streak", MainScene::NAME, 40,
       [rich] {
         rich();
         TimeInfo& timers = TimeManger::GetTimeInfo();
         timers.winCount = 6;  // the win just counted reaches the third milestone
         timers.winStreakTime = TimeManger::nowStamp() - 90000;
         ConstValue::playNext = true;
         ConstValue::starNum = 3;
         ConstValue::firstEnterMain = false;
       },
       3.0f},
      {"reward", MainScene::NAME, 25, rich, 0.7f,
       [](engine::App&) { RewardPopup::open({{RewardKind::COIN, 1500}, {RewardKind::LIFE, 2}, {RewardKind::WILD, 1}}); },
       1.0f},
      {"star_chest", MainScene::NAME, 25,
       [rich] {
         rich();
         DataManager::GetGameData().stars = 22;
       },
       2.6f, [](engine::App&) { RewardPopups::OpenStarChest(); }, 1.0f},
      {"home_tutorial_level4", MainScene::NAME, 4,
       [] {
         DataManager::GetGameData().coin = 7450;
         ConstValue::playNext = true;
         ConstValue::starNum = 3;
         ConstValue::firstEnterMain = false;
       },
       5.8f},
      {"settings_menu", MainScene::NAME, 25, rich, 0.6f, [](engine::App& app) { app.tap("Scene/Canvas/topBg/setBtn"); },
       1.0f},
      {"settings_game", GameScene::NAME, 7, rich, 0.6f,
       [](engine::App& app) { app.tap("Scene/Canvas/bottomBg/setBtn"); }, 6.0f},
      // The same screens on a wide and a narrow window.
      {"home_wide", MainScene::NAME, 25, rich, 2.0f, nullptr, 0, 1080, 1280},
      {"home_narrow", MainScene::NAME, 25, rich, 2.0f, nullptr, 0, 360, 780},
      {"game_wide", GameScene::NAME, 7, rich, 5.0f, nullptr, 0, 1080, 1280},
      {"game_narrow", GameScene::NAME, 7, rich, 5.0f, nullptr, 0, 360, 780},
      {"statistics", MainScene::NAME, 25,
       [rich] {
         rich();
         engine::Prefs& prefs = engine::Prefs::global();
         const std::pair<const char*, int> figures[] = {
             {PlayerStats::WON, 23},  {PlayerStats::LOST, 4},      {PlayerStats::STREAK, 6},
             {PlayerStats::BEST_STREAK, 11}, {PlayerStats::BEST_COMBO, 17}, {PlayerStats::BOOSTERS, 9},
             {PlayerStats::COINS, 48320}};
         for (const auto& [key, value] : figures) prefs.setInt(key, value);
       },
       0.6f, [](engine::App&) { Utils::instantiateOnCanvas(StatisticsLayer::TEMPLATE); }, 1.0f},
      {"harvest_ripe", MainScene::NAME, 25, garden(0), 1.0f, toGarden, 0.6f},
      {"harvest_growing", MainScene::NAME, 25, garden(1234), 1.0f, toGarden, 0.6f},
      {"harvest_watered", MainScene::NAME, 25, garden(2000), 0.9f,
       [toGarden](engine::App& app) {
         toGarden(app);
         app.advance(0.5f);
         HarvestLayer* layer = HarvestLayer::onHomePage(Utils::canvas());
         if (!layer) return;
         // The desktop has no videos: the watering video's reward comes as a phone's
         // would, without the no-video notice.
         layer->videoClick222();
         if (engine::Node* notice = Utils::canvas()->find("noadtxt")) notice->destroy();
         layer->onCompleteCallBack();
       },
       0.6f},
      {"spin_turning", MainScene::NAME, 45, rich, 1.4f, spinWheel(false), 0.6f},
      {"spin_reward", MainScene::NAME, 45, rich, SpinLayer::TURN_TIME + SpinLayer::REWARD_AFTER_STOP + 0.8f,
       spinWheel(false), 0.6f},
      {"spin_video", MainScene::NAME, 45, rich, 2.2f, spinWheel(true), 0.6f},
      {"ad_rewarded", MainScene::NAME, 25, withAds, 2.2f,
       [](engine::App& app) {
         Utils::instantiateOnCanvas(WatchAd2::TEMPLATE);
         app.advance(0.8f);
         app.tap("Scene/Canvas/watchAd2/bg/watch");
       },
       6.0f},
      {"ad_interstitial", MainScene::NAME, 25, withAds, 2.5f, [](engine::App&) { SDKApiToolClass::showInterstitial(); },
       6.0f},
      {"video_daily", MainScene::NAME, 25,
       [rich] {
         rich();
         TimeInfo& timers = TimeManger::GetTimeInfo();
         timers.videoDay = TimeManger::today();
         timers.videoNum = 1;
       },
       1.0f, openOffer(WatchAd2::TEMPLATE), 1.0f},
      {"video_map", MainScene::NAME, 25, rich, 1.0f,
       [](engine::App&) {
         engine::Node* popup = Utils::instantiateOnCanvas(MapVideoOffer::TEMPLATE);
         if (auto* offer = popup ? popup->getComponent<MapVideoOffer>() : nullptr) offer->SetReward(3);
       },
       1.0f},
      {"gift_box", GameScene::NAME, 15, rich, 6.5f},
      {"test_panel", GameScene::NAME, 7,
       [rich] {
         rich();
         ConstValue::isDebug = true;
       },
       1.0f, [](engine::App& app) { app.tap("Scene/Canvas/bottomBg/setBtn"); }, 6.0f},
      {"test_panel_toast", GameScene::NAME, 1,
       [rich] {
         rich();
         ConstValue::isDebug = true;
       },
       0.35f,
       [](engine::App& app) {
         app.tap("Scene/Canvas/bottomBg/setBtn");
         app.advance(0.6f);
         app.tap("Scene/Canvas/setMenu/TestLayer/btn_previous");
       },
       6.0f},
      {"editor", EditorScene::NAME, 393,
       [] {
         ConstValue::isDebug = true;
         EditorControl::kept().openPackaged(393);
       },
       0.1f,
       [](engine::App& app) {
         EditorScene* editor = EditorScene::Instance;
         if (!editor) return;
         EditorControl& board = editor->board();
         board.select(18);
         board.select(21, true);
         board.setKind(std::nullopt, 12, std::nullopt);
         board.select(18);
         board.createCircle(2, {150, 0, 45, 8});
         board.movePreview(0, 330);
         editor->refresh();
         app.advance(EditorScene::VERDICT_DELAY + 0.1f);
         editor->verdicts().waitIdle();
       },
       0.5f, 1920, 1080},
      {"missions_claim", MainScene::NAME, 25,
       [rich] {
         rich();
         album_shots::reachedMissions();
       },
       1.5f, [](engine::App&) { Utils::instantiateOnCanvas(TaskPage::TEMPLATE); }, 1.0f},
      {"missions_locked", MainScene::NAME, 25,
       [rich] {
         rich();
         album_shots::reachedMissions();
         album_shots::lockedSeason();
       },
       0.8f, [](engine::App&) { Utils::instantiateOnCanvas(TaskPage::TEMPLATE); }, 1.0f},
      {"sticker_pack", MainScene::NAME, 25, rich, 5.2f, [](engine::App&) { StickerPacks::grant(3); }, 1.0f},
      {"album", MainScene::NAME, 25,
       [rich] {
         rich();
         album_shots::seedAlbum();
       },
       1.0f, [](engine::App& app) { app.tap("Scene/Canvas/bottomBg/tab3"); }, 1.0f},
      {"album_page", MainScene::NAME, 25,
       [rich] {
         rich();
         album_shots::seedAlbum();
       },
       1.0f,
       [](engine::App&) {
         if (auto* page = Utils::instantiateWith<PasterLayer>(PasterLayer::TEMPLATE)) page->show(2);
       },
       1.0f},
      {"recycling", MainScene::NAME, 25,
       [rich] {
         rich();
         album_shots::seedAlbum();
       },
       0.8f, [](engine::App&) { Utils::instantiateOnCanvas(RecoveryLayer::TEMPLATE); }, 1.0f},
      {"pass_locked", MainScene::NAME, 45,
       [rich] {
         rich();
         season_shots::midSeason(false);
       },
       1.0f, openOffer(GoldPass::TEMPLATE), 1.0f},
      {"pass_bought", MainScene::NAME, 45,
       [rich] {
         rich();
         season_shots::midSeason(true);
       },
       1.0f, openOffer(GoldPass::TEMPLATE), 1.0f},
      {"pass_offer", MainScene::NAME, 45,
       [rich] {
         rich();
         season_shots::midSeason(false);
       },
       1.0f, openOffer(GoldPass::BUY_TEMPLATE), 1.0f},
      {"treasure", MainScene::NAME, 45,
       [rich] {
         rich();
         season_shots::treasureStore();
       },
       1.0f, openOffer(TreasureLayer::TEMPLATE), 1.0f},
      {"treasure_settlement", MainScene::NAME, 45,
       [rich] {
         rich();
         season_shots::treasureStore();
       },
       1.0f, openOffer("Treasure/TreasureEnd"), 1.0f},
      {"discounted_start", MainScene::NAME, 45,
       [rich] {
         rich();
         DataManager::GetGameData().life = 0;
         season_shots::treasureStore();
         season_shots::discountedStarts();
       },
       1.0f},
      {"shop_page", MainScene::NAME, 25, rich, 1.0f, [](engine::App& app) { app.tap("Scene/Canvas/bottomBg/tab4"); },
       1.0f},
      {"shop_popup", MainScene::NAME, 25, rich, 1.0f, openOffer(ShopLayer::TEMPLATE), 1.0f},
      {"purchase_sheet", MainScene::NAME, 25, rich, 1.0f,
       [](engine::App& app) {
         app.tap("Scene/Canvas/bottomBg/tab4");
         app.advance(1.0f);
         Store::purchase("coinxl", "page", nullptr, nullptr);
       },
       1.0f},
      {"pack_limited", MainScene::NAME, 25, rich, 1.0f, openOffer("package/limitedpack"), 1.0f},
      {"pack_luxury", MainScene::NAME, 25, rich, 1.0f, openOffer("package/luxury"), 1.0f},
      {"pack_welcome", MainScene::NAME, 25, rich, 1.0f, openOffer("package/welcomepack"), 1.0f},
      {"pack_freeplay", MainScene::NAME, 25, rich, 1.0f, openOffer("package/freeplay"), 1.0f},
      {"pack_removead2", MainScene::NAME, 25, rich, 1.0f, openOffer("package/removead2"), 1.0f},
      {"challenge_page", ChallengeLevel::NAME, 61, [] { challenge_shots::onTrack(14, false); }, 1.0f},
      {"challenge_gift", ChallengeLevel::NAME, 61, [] { challenge_shots::onTrack(15, true); }, 0.9f},
      {"challenge_start", ChallengeLevel::NAME, 61, [] { challenge_shots::onTrack(14, false); }, 0.8f,
       challenge_shots::openStart, 1.0f},
      {"challenge_strip", ChallengeLevel::GAME_SCENE, 61, challenge_shots::atTable, 4.0f, challenge_shots::halfTicked, 1.0f},
      {"challenge_complete", ChallengeLevel::GAME_SCENE, 61, challenge_shots::atTable, 0.8f,
       [](engine::App& app) { challenge_shots::result(app, true); }, 2.5f},
      {"challenge_lose", ChallengeLevel::GAME_SCENE, 61, challenge_shots::atTable, 0.8f,
       [](engine::App& app) { challenge_shots::result(app, false); }, 2.5f},
  };
  bool ok = true;
  for (const Shot& shot : shots) ok = take(shot, outDir, scratch) && ok;
  std::error_code ec;
  fs::remove_all(scratch, ec);
  return ok ? 0 : 1;
}
