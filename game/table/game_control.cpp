#include "game/table/game_control.h"

#include "engine/app.h"
#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "game/table/game_grade.h"
#include "game/table/rules/game_config.h"

namespace {

constexpr float PORTRAIT_RATIO = 720.0f / 1280.0f;  // 0.5625

engine::Node* child(engine::Node* root, const char* path) {
  engine::Node* n = root->find(path);
  if (!n) DebugMgr::LogError(std::string("GameControl: the screen has no \"") + path + "\"", root);
  return n;
}

}  // namespace

GameControl::GameControl() : model_(std::make_unique<TableModel>(ruleRandom_, curLevel)) {
  ConstValue::gameControl = this;
  ConstValue::main = nullptr;
}

GameControl::~GameControl() {
  if (ConstValue::gameControl == this) ConstValue::gameControl = nullptr;
}

void GameControl::onDestroy() {
  if (ConstValue::gameControl == this) ConstValue::gameControl = nullptr;
}

GameData& GameControl::gameData() const { return DataManager::GetGameData(); }

bool GameControl::startGame() {
  startTime = engine::App::current().gameTime();
  findScreenParts();
  initAdapt();
  initData();
  initCardState();
  initUi();
  if (!loadMap()) {
    failLoad(loadError);
    return false;
  }
  initGameCard();
  initDrawCard();
  checkFlipCard();
  Utils::jumpInScene(loadImage.as<engine::Image>());
  gameGrade = std::make_unique<GameGrade>(this);
  if (!ConstValue::isChallenge) reportLevelStart();
  if (ConstValue::OpenDiamondGame)
    if (engine::Node* balloons = node()->find("diamondBg")) balloons->setActive(true);
  return true;
}

void GameControl::findScreenParts() {
  engine::Node* root = node();
  mainBg = child(root, "bg");
  topBg = child(root, "topBg");
  bottomBg = child(root, "bottomBg");
  gameNode = child(root, "game");
  actionNode = child(root, "actionNode");
  gamePanel = child(root, "game/gamePanel");
  panel = child(root, "panel");
  loadImage = child(root, "loadImage");
  logo = child(root, "logo");
  exitGame = child(root, "exitGame");
  undoBtn = child(root, "bottomBg/undoBtn");
  wildBtn = child(root, "bottomBg/wildBtn");
  add5Btn = child(root, "bottomBg/add5Btn");
  coinText = child(root, "topBg/coinBg/Text");
  levelText = child(root, "topBg/levelText");
  coinAddObj = child(root, "topBg/coinBg/coinAdd");
  comboBar = child(root, "combo");
  dotBg = child(root, "combo/dotBg");
  hitRewardBg = child(root, "combo/hitRewardBg");
  hitReward = child(root, "combo/hitRewardBg/hitReward");
  hitGuang = child(root, "combo/hitRewardBg/hitGuang");
  adbox = child(root, "adbox");
  bindBoosterButtons();
  findLevelEndParts();
  if (auto* quit = exitGame.as<engine::Button>()) quit->addClickListener([self = engine::ComponentRef<GameControl>(this)] {
      playCue("button");
      if (GameControl* gc = self.get()) gc->ExitGame();
    });
}

void GameControl::initAdapt() {
  const engine::Vec2 canvas = engine::App::current().canvasSize();
  const float r = canvas.x / canvas.y;
  const float s = canvas.x / 720.0f;  // (width x 1280) / (height x 720) on a 1280-high canvas
  if (r > PORTRAIT_RATIO) {
    if (mainBg) mainBg->setScale(s);
    return;
  }
  for (engine::NodeRef* part : {&gameNode, &actionNode})
    if (*part) (*part)->setScale(s);
  // The bars shrink toward the screen edge they belong to, so no gap opens there.
  const float edge = canvas.y / 2;
  if (topBg) {
    topBg->setScale(s);
    topBg->setPosition(topBg->position().x, edge - (edge - topBg->position().y) * s);
  }
  if (bottomBg) {
    bottomBg->setScale(s);
    bottomBg->setPosition(bottomBg->position().x, -edge - (-edge - bottomBg->position().y) * s);
  }
  if (engine::Node* balloons = node()->find("diamondBg")) balloons->setScale(s);
  curPosY = -640.0f / s + 170.0f;
}

void GameControl::initData() {
  const GameData& data = gameData();
  curLevel = data.curlevel;
  model_ = std::make_unique<TableModel>(ruleRandom_, curLevel);
  views_.clear();
  toolAdd5Num = data.tool_add5;
  toolUndoNum = data.tool_back;
  toolWildNum = data.tool_wild;
  if (ConstValue::isChallenge) {
    undoStartCost = ConstValue::undoCost;
    wildStartCost = ConstValue::windCost;
    add5StartCost = ConstValue::add5Cost;
  } else {
    undoStartCost = GameConfig::getUndoByLv(curLevel);
    wildStartCost = GameConfig::getWildByLv(curLevel);
    add5StartCost = GameConfig::getAdd5ByLv(curLevel);
  }
  useAdd5_num = useUndo_num = useWild_num = 0;
}

void GameControl::initCardState() { recoverCard(); }

void GameControl::initUi() {
  if (curLevel == 1 && topBg) topBg->setActive(false);
  if (!ConstValue::isChallenge)
    if (auto* bg = mainBg.as<engine::Image>())
      bg->setSprite("ui_bg/bg" + std::to_string(TimeManger::GetTimeInfo().mapIndex % 6 + 1));
  coinNum = gameData().coin;
  if (auto* text = coinText.as<engine::Text>()) text->setText(Utils::FormatMoney(coinNum));
  if (auto* text = levelText.as<engine::Text>()) text->setText("Level " + std::to_string(curLevel));
  model_->setFirstHitType();
  showHitType();
  if (curLevel == 1 && comboBar) comboBar->setActive(false);  // no meter on the first level
  showBoosterPrice(undoBtn.get(), toolUndoNum, undoStartCost);
  showBoosterPrice(wildBtn.get(), toolWildNum, wildStartCost);
  showBoosterPrice(add5Btn.get(), toolAdd5Num, add5StartCost);
}

void GameControl::showBoosterPrice(engine::Node* button, int32_t owned, int32_t price) {
  if (!button) return;
  engine::Node* coinBg = button->find("coinBg");
  engine::Node* numBg = button->find("numBg");
  if (engine::Node* freeBg = button->find("freeBg")) freeBg->setActive(false);
  if (owned > 0) {
    if (coinBg) coinBg->setActive(false);
    if (numBg) numBg->setActive(true);
    if (auto* text = button->find<engine::Text>("numBg/Text")) text->setText(std::to_string(owned));
  } else {
    if (coinBg) coinBg->setActive(true);
    if (numBg) numBg->setActive(false);
    if (auto* text = button->find<engine::Text>("coinBg/Text")) text->setText(Utils::FormatMoney(price));
  }
}

void GameControl::failLoad(const std::string& error) {
  DebugMgr::LogError("GameControl: level " + std::to_string(curLevel) + " cannot be played: " + error);
  Utils::showNoPick("This level could not be loaded.");
  const std::string back = ConstValue::isChallenge ? "ChallengeLevel" : "MainScene";
  auto& scenes = engine::App::current().scenes();
  if (!scenes.has(back)) return;
  // Leave after the toast had a moment on screen.
  engine::Scheduler::global().after(node(), 1.2f, [back] { engine::App::current().scenes().load(back); });
}

Card* GameControl::view(CardId id) const {
  if (id < 0 || static_cast<size_t>(id) >= views_.size()) return nullptr;
  return views_[static_cast<size_t>(id)].get();
}

Card* GameControl::createCardView(CardId id) {
  Card* card = Card::create(board(), this, id);
  if (views_.size() <= static_cast<size_t>(id)) views_.resize(static_cast<size_t>(id) + 1);
  views_[static_cast<size_t>(id)] = card;
  return card;
}

namespace {

std::vector<Card*> viewsOf(const GameControl& gc, const std::vector<CardId>& ids) {
  std::vector<Card*> out;
  out.reserve(ids.size());
  for (CardId id : ids) out.push_back(gc.view(id));
  return out;
}

}  // namespace

std::vector<Card*> GameControl::gameCards() const { return viewsOf(*this, model_->slots()); }
std::vector<Card*> GameControl::drawCards() const { return viewsOf(*this, model_->pile()); }
std::vector<Card*> GameControl::undoCards() const { return viewsOf(*this, model_->undoList()); }
Card* GameControl::curCard() const { return view(model_->current()); }
