#include "game/screens/main_scene.h"

#include "engine/app.h"
#include "engine/core/random.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/audio_manger.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/screens/level_scroll.h"
#include "game/screens/main_grade.h"
#include "game/screens/main_page.h"
#include "game/screens/page_view.h"
#include "game/screens/reward_popups.h"
#include "game/screens/screen_canvas.h"
#include "game/screens/streak_timer.h"
#include "game/services/app_settings.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "game/table/rules/game_config.h"
#include "game/table/rules/map_data.h"

namespace {

constexpr const char* FREE_PLAY_OFFER = "package/freeplay";
constexpr const char* LEVEL_MISSING_TOAST = "This level could not be loaded.";

void setText(const engine::NodeRef& node, const std::string& text) {
  if (auto* label = node.as<engine::Text>()) label->setText(text);
}

void setText(engine::Node* parent, const char* path, const std::string& text) {
  if (auto* label = parent ? parent->find<engine::Text>(path) : nullptr) label->setText(text);
}

void setActive(engine::Node* parent, const char* path, bool active) {
  if (engine::Node* child = parent ? parent->find(path) : nullptr) child->setActive(active);
}

}  // namespace

engine::SceneDefinition MainScene::definition() {
  return ScreenCanvas::scene<MainScene>(NAME, {"MainScene", "LevelItem", "ui_bg/bg1_1", "ui/level_btn", "ui/level_btn2",
                                               "ui/start_btn", "ui/marker", "map/stone", "Audios/button",
                                               "Audios/music_main"});
}

MainScene::MainScene() = default;

MainScene::~MainScene() {
  if (ConstValue::main == this) ConstValue::main = nullptr;
}

void MainScene::onDestroy() {
  if (ConstValue::main == this) ConstValue::main = nullptr;
}

void MainScene::awake() {
  findParts();
  adapt();
  ConstValue::isGaming = false;
  ConstValue::gameControl = nullptr;
  ConstValue::main = this;
  ConstValue::curLevel = DataManager::GetGameData().curlevel;
  if (engine::Node* coin = node()->find("topBg/coinBg/Image")) {
    const engine::Vec2 at = coin->worldPosition();
    ConstValue::coinPos = {at.x, at.y, 0};
  }
  if (engine::Node* pager = node()->find("PageView"))
    if (auto* pages = pager->getComponent<PageView>()) pages->initPager();
  bindButtons();
  Utils::jumpInScene(loadImage.as<engine::Image>());
}

void MainScene::adapt() {
  engine::App& app = engine::App::current();
  resizesSeen_ = app.resizeCount();
  node()->setSize(app.canvasSize());
  // The canvas is always 1280 high; only its width follows the window.
  const float factor = ScreenAdapt::factor();  // 1 unless narrower than 9:16
  for (const char* part : {"PageView", "topBg", "bottomBg"})
    if (engine::Node* n = node()->find(part)) n->setScale(factor);
  for (const char* full : {"panel", "loadImage", "setMenu/blackLayer"})
    if (engine::Node* n = node()->find(full)) n->setSize(app.canvasSize() + engine::Vec2{200, 0});
}

void MainScene::update(float) {
  if (engine::App::current().resizeCount() == resizesSeen_) return;
  adapt();
  if (engine::Node* pager = node()->find("PageView"))
    if (auto* pages = pager->getComponent<PageView>()) pages->layout();
  if (engine::Node* page = node()->find("PageView/content/mapPage"))
    if (auto* fit = page->getComponent<MainPage>()) fit->fit();
}

void MainScene::findParts() {
  engine::Node* root = node();
  auto part = [root](const char* path) { return engine::NodeRef(root->find(path)); };
  topBg = part("topBg");
  panel = part("panel");
  loadImage = part("loadImage");
  coinText = part("topBg/coinBg/Text");
  nameText = part("topBg/nameText");
  iconImage = part("topBg/icon");
  mainBg = part("PageView/content/mapPage/bg");
  engine::Node* ui = root->find("PageView/content/mapPage/mainUi");
  auto uiPart = [ui](const char* path) { return engine::NodeRef(ui ? ui->find(path) : nullptr); };
  startBtn = uiPart("startBtn");
  lvText = uiPart("startBtn/lvText");
  starCheckBtn = uiPart("starCheckBtn");
  starTxt = uiPart("starCheckBtn/starTxt");
  starBar = uiPart("starCheckBtn/starBar");
  harvestBtn = uiPart("harvestBtn");
  taskBtn = uiPart("taskBtn");
  videoBtn = uiPart("videoBtn");
  packBtn = uiPart("packBtn");
  streakBtn = uiPart("streakBtn");
  diamondBtn = uiPart("diamondBtn");
  thankingBtn = uiPart("thankingBtn");
  challengeBtn = uiPart("challengeBtn");
  btn_Pass = uiPart("btn_Pass");
  text_Pass = uiPart("btn_Pass/Text");
  TeamPage = part("PageView/content/teamPage");
  pasterPage = part("PageView/content/albumPage");
}

void MainScene::start() {
  initUi();
  initStarChest();
  mainGrade = std::make_unique<MainGrade>(*this, curLevel);
  mainGrade->hideLockedButtons(curLevel);
  ConstValue::isShowDot = false;
  // The reference date is the run's local start date (taken here too when the
  // home screen opens without the start screen); the season pass and the
  // treasure event are checked by it on every home entry.
  if (ConstValue::netDayOfYear == 0) {
    ConstValue::netDateTime = engine::LocalClock::now();
    ConstValue::netDayOfYear = ConstValue::netDateTime.dayOfYear();
  }
  InitPass();
  InitTreasure();
  InitThanking();
  if (challengeBtn) challengeBtn->setActive(curLevel > 20);
  if (ConstValue::firstEnterMain) {
    // A configured time address may move the reference date to the network's.
    if (const std::string address = AppSettings::get(AppSettings::TIME_URL); !address.empty()) IServerTime(address);
    ConstValue::firstEnterMain = false;
    DebugMgr::Log("firstEnterMain");
    WelComeBack();
    OpenWinStreak();
    InitPack();
    ShowThankingPack();
  }
  if (ConstValue::loseBackMain) {
    ConstValue::loseBackMain = false;
    DebugMgr::Log("loseBackMain");
    if (ConstValue::loseCount % 3 == 0) ShowPack();
    ShowRemoveAdsPack2();
  }
  InitRemoveAdBtn();
  resetDailyHelps();
  // The starting gift of a visit that was left before the coins were handed over.
  if (!ConstValue::playNext && mainGrade->owesCoinGift()) mainGrade->showGrade();
}

void MainScene::initUi() {
  const GameData& data = DataManager::GetGameData();
  curLevel = ConstValue::curLevel = data.curlevel;
  RefreshCoin(data.coin);
  RefreshLife();
  RefreshName();
  RefreshMap();
  if (packBtn) packBtn->setActive(TimeManger::GetTimeInfo().packTime1 >= 0);
  const TimeInfo& info = TimeManger::GetTimeInfo();
  if (streakBtn) {
    streakBtn->setActive(info.winCount >= 0);
    // Every visit restarts the countdown from the stored stamp, so the button
    // shows the true time left (and a period that ran out meanwhile ends now).
    if (info.winCount >= 0 && info.winStreakTime != -1)
      if (auto* timer = streakBtn->getComponent<StreakTimer>()) timer->show();
  }
}

void MainScene::initStarChest() {
  const int32_t stars = DataManager::GetGameData().stars;
  setText(starTxt, std::to_string(stars) + "/" + std::to_string(STAR_CHEST_SIZE));
  if (auto* bar = starBar.as<engine::Image>()) bar->setFillAmount(static_cast<float>(stars) / STAR_CHEST_SIZE);
  if (stars >= STAR_CHEST_SIZE) addStarChest(0);
}

int32_t MainScene::startPrice(int32_t level) {
  const int32_t price = GameConfig::getCostByLv(level);
  if (TimeManger::GetCostOffTime() > 0) return static_cast<int32_t>(static_cast<int64_t>(price) * DISCOUNT_PERCENT / 100);
  return price;
}

bool MainScene::nextLevelReady(std::string& why) const {
  if (LevelScroll* map = levelScroll(); map && !map->dataError.empty()) {
    why = map->dataError;
    return false;
  }
  // Champion levels are drawn at random when the game screen opens.
  if (ConstValue::isChamption) return true;
  const std::string name = "Maps/map" + std::to_string(DataManager::GetGameData().curlevel);
  const auto text = engine::Resources::global().text(name);
  if (!text) {
    why = name + ": the level file is missing";
    return false;
  }
  auto parsed = parseMapData(*text, name);
  if (!parsed) why = parsed.error;
  return static_cast<bool>(parsed);
}

void MainScene::onStartClick() {
  if (isTouch) return;
  AudioManger::getInstance().PlaySound("button");
  std::string why;
  if (!nextLevelReady(why)) {
    // Nothing is spent: the player stays on the map with the toast.
    DebugMgr::LogError("MainScene: the next level cannot start: " + why);
    Utils::showTxt(LEVEL_MISSING_TOAST);
    return;
  }
  GameData& data = DataManager::GetGameData();
  if (data.life <= 0) {
    const int32_t price = startPrice(curLevel);
    DebugMgr::Log("cost" + std::to_string(price));
    if (data.coin < price) {
      openPopup(FREE_PLAY_OFFER);
      return;
    }
    data.coin -= price;
    RefreshCoin(data.coin);
  } else {
    data.life -= 1;
    RefreshLife();
  }
  isTouch = true;
  DataManager::SetGameData();
  Utils::jumpOutScene(loadImage.as<engine::Image>(), "GameScene");
}

void MainScene::RefreshLife(int32_t) {
  engine::Node* button = startBtn.get();
  if (!button) return;
  const int32_t lives = DataManager::GetGameData().life;
  if (lives <= 0) {
    const int32_t full = GameConfig::getCostByLv(curLevel);
    setActive(button, "lifeNode", false);
    setText(button, "costNode/cost", Utils::FormatMoney(full));
    const bool discounted = TimeManger::GetCostOffTime() > 0;
    setActive(button, "costNode", !discounted);
    setActive(button, "costOffNode", discounted);
    setText(button, "costOffNode/cost", Utils::FormatMoney(startPrice(curLevel)));
    setText(button, "costOffNode/old", Utils::FormatMoney(full));
  } else {
    setActive(button, "costNode", false);
    setActive(button, "costOffNode", false);
    setActive(button, "lifeNode", true);
    setText(button, "lifeNode/cost", std::to_string(lives));
  }
}

void MainScene::RefreshCoin(int32_t coins) { setText(coinText, Utils::FormatMoney(coins)); }

void MainScene::RefreshName() {
  GameData& data = DataManager::GetGameData();
  // A name for display only: it is saved once the player picks one.
  if (!data.name || data.name->empty())
    data.name = "user" + std::to_string(engine::Random::effects().range(100000, 9999999));
  setText(nameText, *data.name);
  if (auto* icon = iconImage.as<engine::Image>()) icon->setSprite("team/teamPrfab/txk_" + std::to_string(data.icon));
}

void MainScene::RefreshMap() {
  if (auto* bg = mainBg.as<engine::Image>())
    bg->setSprite("ui_bg/bg" + std::to_string(TimeManger::GetTimeInfo().mapIndex % 6 + 1) + "_1");
}

void MainScene::addStarChest(int32_t n) {
  GameData& data = DataManager::GetGameData();
  data.stars += n;
  setText(starTxt, std::to_string(data.stars) + "/" + std::to_string(STAR_CHEST_SIZE));
  if (auto* bar = starBar.as<engine::Image>()) bar->setFillAmount(static_cast<float>(data.stars) / STAR_CHEST_SIZE);
  engine::Node* chest = starCheckBtn.get();
  const bool full = data.stars >= STAR_CHEST_SIZE;
  setActive(chest, "open", full);
  setActive(chest, "star", !full);
  if (full && !isStarBoxFinish && chest) {
    engine::tween::sequence(chest)
        .append(engine::tween::scaleTo(chest, 1.05f, 0.6f))
        .append(engine::tween::scaleTo(chest, 1.0f, 0.6f))
        .loops(-1)
        .id(CHEST_TWEEN);
  } else if (!full) {
    engine::tween::killById(CHEST_TWEEN);
  }
  isStarBoxFinish = full;
}

void MainScene::onStarRewardClick() {
  AudioManger::getInstance().PlaySound("button");
  RewardPopups::OpenStarChest();
  if (curLevel == 9 && mainGrade) mainGrade->starChestOpened();
}

engine::Node* MainScene::openPopup(const std::string& templateName) { return Utils::instantiateOnCanvas(templateName); }

LevelScroll* MainScene::levelScroll() const {
  engine::Node* strip = node()->find("PageView/content/mapPage/mainUi/levelScroll");
  return strip ? strip->getComponent<LevelScroll>() : nullptr;
}
