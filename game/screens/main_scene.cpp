/*
 * Runs the home screen from its creation to the jump into a level. awake() finds the nodes, lays
 * them out, publishes the screen in the app globals and binds the taps; start() then fills the
 * texts from the saved data, builds the tutorial and runs the entry steps, in that order, because
 * the steps use both. Later changes redraw through the Refresh methods and addStarChest(), which
 * write into the node references taken by findParts(). A level start checks the level file, takes
 * the payment, notes in RunState::values how it was paid, and fades out.
 */
#include "game/screens/main_scene.h"

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/MyTeam/profile.h"
#include "game/frame/cue.h"
#include "game/frame/feature_host.h"
#include "game/frame/save_notice_toast.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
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

// A null parent or a path that leads nowhere is ignored, so callers can pass the result of a get()
// unchecked and a template may lack the part.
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

// Constructor and destructor are defined here because the header only declares MainGrade, and the
// unique_ptr to it needs the full type to delete it.
MainScene::MainScene() = default;

// The globals are cleared even when onDestroy() was not called before. Running it twice does no
// harm, since each pointer is compared first.
MainScene::~MainScene() { onDestroy(); }

void MainScene::onDestroy() {
  // Cleared only while they still point here: if the next home screen has already registered
  // itself, its pointers must survive the end of this one.
  if (ConstValue::main == this) ConstValue::main = nullptr;
  if (RunState::values.homeScreen == this) RunState::values.homeScreen = nullptr;
}

void MainScene::awake() {
  // The pager builds the pages around the map first: the screen's parts are on them.
  if (engine::Node* pager = node()->find("PageView"))
    if (auto* pages = pager->getComponent<PageView>()) pages->initPager();
  // Must precede buildFeatureButtons() and bindButtons(): the first orders its buttons by
  // startBtn, the second binds the references filled here.
  findParts();
  adapt();
  ConstValue::isGaming = false;
  ConstValue::gameControl = nullptr;
  ConstValue::main = this;
  RunState::values.homeScreen = this;
  ConstValue::curLevel = DataManager::GetGameData().curlevel;
  // Read after adapt(), so that it is the counter's place in the laid-out top bar.
  if (engine::Node* coin = node()->find("topBg/coinBg/Image")) {
    const engine::Vec2 at = coin->worldPosition();
    ConstValue::coinPos = {at.x, at.y, 0};
  }
  buildFeatureButtons();
  bindButtons();
  Utils::jumpInScene(loadImage.as<engine::Image>());
}

// Registers each part's rule with layout_ once; layOut() then applies them. A new window size
// repeats only layOut(), so no part is registered twice.
void MainScene::adapt() {
  using Anchor = ScreenLayout::Anchor;
  layout_.adapt(node()->find("PageView"));
  layout_.bar(node()->find("topBg"), Anchor::Top);
  layout_.bar(node()->find("bottomBg"), Anchor::Bottom);
  for (const char* full : {"panel", "loadImage"}) layout_.fill(node()->find(full), {200, 0});
  layOut();
}

void MainScene::layOut() {
  node()->setSize(engine::App::current().canvasSize());
  layout_.apply();
}

// Does nothing until the canvas has changed. The order runs from the outside in: the screen and
// its bars, the pager, then the map page inside the pager.
void MainScene::update(float) {
  if (!layout_.resized()) return;
  layOut();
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
  // Without mainUi these references stay empty instead of failing, which is why their users check
  // them first.
  auto uiPart = [ui](const char* path) { return engine::NodeRef(ui ? ui->find(path) : nullptr); };
  startBtn = uiPart("startBtn");
  lvText = uiPart("startBtn/lvText");
  starCheckBtn = uiPart("starCheckBtn");
  starTxt = uiPart("starCheckBtn/starTxt");
  starBar = uiPart("starCheckBtn/starBar");
  streakBtn = uiPart("streakBtn");
  TeamPage = part("PageView/content/teamPage");
  pasterPage = part("PageView/content/albumPage");
}

// initUi() comes first because it sets curLevel, which the tutorial and the unlock checks below
// take. The entry steps come after mainGrade is built, since a feature's step may ask for
// tutorial().
void MainScene::start() {
  initUi();
  showSaveNotice();
  initStarChest();
  mainGrade = std::make_unique<MainGrade>(*this, curLevel);
  mainGrade->hideLockedButtons(curLevel);
  // Buttons are only switched off here, so one already hidden by its own visible() stays hidden.
  // With an unlockLevel of 15, the button is gone at level 14 and left as it was at 15.
  for (const HomeButton& button : FeatureHost::Instance().homeButtons())
    if (engine::Node* made = featureButton(button.name); made && curLevel < button.unlockLevel) made->setActive(false);
  ConstValue::isShowDot = false;
  // The reference date is the run's local start date (taken here too when the
  // home screen opens without the start screen); the season pass and the
  // treasure event are checked by it on every home entry.
  if (ConstValue::netDayOfYear == 0) {
    // Day 0 stands for a date not taken yet; a later visit in the same run keeps the date it
    // finds.
    ConstValue::netDateTime = engine::LocalClock::now();
    ConstValue::netDayOfYear = ConstValue::netDateTime.dayOfYear();
  }
  // Has to be read before runEntrySequence(), which clears this flag and loseBackMain.
  if (ConstValue::firstEnterMain) {
    // A configured time address may move the reference date to the network's.
    if (const std::string address = AppSettings::get(AppSettings::TIME_URL); !address.empty()) IServerTime(address);
    DebugMgr::Log("firstEnterMain");
  }
  if (ConstValue::loseBackMain) DebugMgr::Log("loseBackMain");
  runEntrySequence();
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
  const TimeInfo& info = TimeManger::GetTimeInfo();
  // A negative winCount means the streak has not been opened yet; OpenWinStreak() sets it to 0 and
  // shows the button itself.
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
  // Adding 0 leaves the balance alone and only switches the chest to its open look and starts its
  // pulse.
  if (stars >= STAR_CHEST_SIZE) addStarChest(0);
}

int32_t MainScene::startPrice(int32_t level) {
  const int32_t price = GameConfig::getCostByLv(level);
  // Multiplied in 64 bits so a large price cannot overflow, then rounded down: 250 * 85 / 100
  // gives 212.
  if (TimeManger::GetCostOffTime() > 0) return static_cast<int32_t>(static_cast<int64_t>(price) * DISCOUNT_PERCENT / 100);
  return price;
}

// Fills `why` only when it returns false. The level file is parsed in full and the result dropped,
// so a damaged file is found before anything is paid, not only a missing one.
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
  playCue("button");
  std::string why;
  if (!nextLevelReady(why)) {
    // Nothing is spent: the player stays on the map with the toast.
    DebugMgr::LogError("MainScene: the next level cannot start: " + why);
    Utils::showTxt(LEVEL_MISSING_TOAST);
    return;
  }
  // Coins are asked for only when no life is left. If they do not suffice, the offer opens and
  // isTouch stays false, so the button can be tapped again.
  if (Wallet::balance(Currency::Life) <= 0) {
    const int32_t price = startPrice(curLevel);
    DebugMgr::Log("cost" + std::to_string(price));
    if (!Wallet::spend(Currency::Coin, price, WalletSource::LevelStart)) {
      openPopup(FREE_PLAY_OFFER);
      return;
    }
    // Both ways of paying write both values, so nothing from the previous level's start is left
    // behind.
    RunState::values.levelPaidWithLife = false;
    RunState::values.levelPaidCoins = price;
    RefreshCoin(Wallet::balance(Currency::Coin));
  } else {
    Wallet::spend(Currency::Life, 1, WalletSource::LevelStart);
    RunState::values.levelPaidWithLife = true;
    RunState::values.levelPaidCoins = 0;
    RefreshLife();
  }
  // Set only once the start is certain; from here further taps are ignored while the screen fades
  // out.
  isTouch = true;
  Utils::jumpOutScene(loadImage.as<engine::Image>(), "GameScene");
}

// The argument is ignored: the count comes from the saved data. Exactly one of lifeNode, costNode
// and costOffNode is left showing.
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
    // Uses the same startPrice() that onStartClick() charges, so label and payment agree. A full
    // price of 200 shows as 170 beside the old 200.
    setText(button, "costOffNode/cost", Utils::FormatMoney(startPrice(curLevel)));
    setText(button, "costOffNode/old", Utils::FormatMoney(full));
  } else {
    setActive(button, "costNode", false);
    setActive(button, "costOffNode", false);
    setActive(button, "lifeNode", true);
    setText(button, "lifeNode/cost", std::to_string(lives));
  }
}

// Display only, the wallet is not touched. The coin gift relies on this to count up in steps while
// its coins fly.
void MainScene::RefreshCoin(int32_t coins) { setText(coinText, Utils::FormatMoney(coins)); }

void MainScene::RefreshName() {
  GameData& data = DataManager::GetGameData();
  // A name for display only: it is saved once the player picks one.
  if (!data.name || data.name->empty()) data.name = Profile::freshName();
  setText(nameText, *data.name);
  if (auto* icon = iconImage.as<engine::Image>())
    icon->setSprite("team/teamPrfab/txk_" + std::to_string(Profile::shownIcon(data.icon)));
}

void MainScene::RefreshMap() {
  // Six backgrounds take turns: mapIndex 0 gives bg1_1, 5 gives bg6_1, and 6 starts again at
  // bg1_1.
  if (auto* bg = mainBg.as<engine::Image>())
    bg->setSprite("ui_bg/bg" + std::to_string(TimeManger::GetTimeInfo().mapIndex % 6 + 1) + "_1");
}

// Takes a signed change: above 0 credits, below 0 spends the same amount, 0 only redraws. The
// balance is read again afterwards, so the display shows what the wallet really holds.
void MainScene::addStarChest(int32_t n) {
  if (n > 0) Wallet::credit(Currency::Star, n, WalletSource::Chest);
  if (n < 0) Wallet::spend(Currency::Star, -n, WalletSource::Chest);
  const int32_t stars = Wallet::balance(Currency::Star);
  setText(starTxt, std::to_string(stars) + "/" + std::to_string(STAR_CHEST_SIZE));
  if (auto* bar = starBar.as<engine::Image>()) bar->setFillAmount(static_cast<float>(stars) / STAR_CHEST_SIZE);
  engine::Node* chest = starCheckBtn.get();
  const bool full = stars >= STAR_CHEST_SIZE;
  setActive(chest, "open", full);
  setActive(chest, "star", !full);
  // Starts the pulse only on the change from not full to full; otherwise each call with a full
  // chest would add another endless tween. One cycle takes 1.2 seconds and repeats until killed by
  // its id.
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

// The level 9 tutorial's tap ends up here too, so both taps open the chest the same way, and the
// tutorial's overlay is then removed.
void MainScene::onStarRewardClick() {
  playCue("button");
  RewardPopups::OpenStarChest();
  if (curLevel == 9 && mainGrade) mainGrade->starChestOpened();
}

engine::Node* MainScene::openPopup(const std::string& templateName) { return Utils::instantiateOnCanvas(templateName); }

// Null for a name that has no button, for instance when its template could not be built.
engine::Node* MainScene::featureButton(const std::string& name) {
  auto it = featureButtons_.find(name);
  return it == featureButtons_.end() ? nullptr : it->second.get();
}

// Valid only from start() on, where mainGrade is built.
HomeTutorial& MainScene::tutorial() { return *mainGrade; }

void MainScene::refreshBalances() {
  RefreshCoin(DataManager::GetGameData().coin);
  RefreshLife();
}

// The counter's place in this screen's own coordinates, with a fixed spot near the top when the
// node is missing.
engine::Vec2 MainScene::coinCounter() {
  engine::Node* counter = node()->find("topBg/coinBg/Image");
  return counter ? node()->toLocal(counter->worldPosition()) : engine::Vec2{-10, 590};
}

void MainScene::changeScene(const std::string& scene) { Utils::jumpOutScene(loadImage.as<engine::Image>(), scene); }

// Null when the strip or its component is missing; nextLevelReady() then skips the map data check.
LevelScroll* MainScene::levelScroll() const {
  engine::Node* strip = node()->find("PageView/content/mapPage/mainUi/levelScroll");
  return strip ? strip->getComponent<LevelScroll>() : nullptr;
}
