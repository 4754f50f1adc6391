/*
 * Brings up the game screen and keeps it laid out. startGame() binds the screen's parts, builds a
 * fresh model for the level, loads the map and deals; a failed load ends in a toast and a scene
 * change instead. After that, update() redoes the layout on a resize and waits for the moment to
 * show the wild tip. The model knows cards by id, and views_ maps those ids to the components on
 * the board.
 */
#include "game/table/game_control.h"

#include <cmath>

#include "engine/app.h"
#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/grade_ctrl.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "game/table/autoplay_bot.h"
#include "game/table/game_grade.h"

namespace {

// A card this close to the pile's row stands on it (a card resting there, not one in flight).
constexpr float PILE_ROW_SLACK = 0.5f;

}  // namespace

// This model is built for the default level 1 and lasts until initData() replaces it. ruleRandom_
// and curLevel are declared before model_, so both are ready here.
GameControl::GameControl() : model_(std::make_unique<TableModel>(ruleRandom_, curLevel)) {
  ConstValue::gameControl = this;
  ConstValue::main = nullptr;
}

GameControl::~GameControl() {
  // Clears only its own registration: a controller constructed before this one is destroyed has
  // already put itself there.
  if (ConstValue::gameControl == this) ConstValue::gameControl = nullptr;
}

void GameControl::onDestroy() {
  if (ConstValue::gameControl == this) ConstValue::gameControl = nullptr;
}

GameData& GameControl::gameData() const { return DataManager::GetGameData(); }

engine::Node* GameControl::screenPart(const char* path) const {
  engine::Node* root = node();
  engine::Node* n = root->find(path);
  if (!n) DebugMgr::LogError(std::string("GameControl: the screen has no \"") + path + "\"", root);
  return n;
}

// The order matters: the parts must be bound before they are laid out, and the model must match
// the level before the map is loaded. The UI is set up before loading, so a failed load still
// shows the right level number.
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
  mainBg_ = screenPart("bg");
  topBg_ = screenPart("topBg");
  gameNode = screenPart("game");
  gamePanel = screenPart("game/gamePanel");
  panel = screenPart("panel");
  loadImage = screenPart("loadImage");
  exitGame = screenPart("exitGame");
  levelText_ = screenPart("topBg/levelText");
  adbox = screenPart("adbox");
  boosterBar_.bind();
  comboMeter_.bind();
  hintArrows_.bind();
  levelEnd_.bind();
  findLevelTarget();
  // The listener holds a component reference rather than a bare this, so a click after the
  // controller is gone only plays the sound.
  if (auto* quit = exitGame.as<engine::Button>()) quit->addClickListener([self = engine::ComponentRef<GameControl>(this)] {
      playCue("button");
      if (GameControl* gc = self.get()) gc->ExitGame();
    });
}

void GameControl::initAdapt() {
  using Anchor = ScreenLayout::Anchor;
  layout_.cover(mainBg_.get());
  for (engine::NodeRef* part : {&gameNode, &hintArrows_.actionNode}) layout_.adapt(part->get());
  layout_.bar(topBg_.get(), Anchor::Top);
  layout_.bar(boosterBar_.bottomBg.get(), Anchor::Bottom);
  layout_.adapt(node()->find("diamondBg"), Anchor::Top);
  // The meter and the give-up button stand on the pile's row, which keeps to the bottom bar.
  layout_.adapt(comboMeter_.comboBar.get(), Anchor::Bottom);
  layout_.adapt(exitGame.get(), Anchor::Bottom);
  for (const char* show : {"logo", "caidai1", "caidai2", "firework01", "firework02"})
    layout_.adapt(node()->find(show));
  layOut();
}

void GameControl::layOut() {
  node()->setSize(engine::App::current().canvasSize());
  // The row follows from the factor: at 1 it is -640 + 170 = -470, curPosY's starting value, so no
  // card moves; at 0.8 it is -800 + 170 = -630.
  layout_.apply();
  // The pile's row on the board: 170 units above the bottom edge at any factor.
  const float row = -640.0f / engine::App::current().adaptationFactor() + 170.0f;
  if (engine::Node* board = gameNode.get(); board && row != curPosY)
    for (const auto& child : board->children())
      if (std::fabs(child->position().y - curPosY) < PILE_ROW_SLACK) child->setPosition(child->position().x, row);
  // Updated only after the loop, which finds the resting cards by their distance to the old row.
  curPosY = row;
}

void GameControl::update(float) {
  if (layout_.resized()) layOut();
  if (freeWildTipWaits_) showFreeWildTipWhenStuck();
}

// Called each frame while the tip waits. It holds off while another tip is up, the board is still
// moving or a card can be played, and clears the flag before showing, so the tip comes once.
void GameControl::showFreeWildTipWhenStuck() {
  // Used before its tip came: nothing left to teach.
  if (gameData().freeWild) {
    freeWildTipWaits_ = false;
    return;
  }
  const bool tipShown = gameGrade && gameGrade->tip() && gameGrade->tip()->node()->activeInHierarchy();
  if (tipShown || !AutoplayBot::boardIdle(*this) || model_->firstPlayable() != NO_CARD) return;
  freeWildTipWaits_ = false;
  boosterBar_.showWildTip();
}

void GameControl::initData() {
  curLevel = gameData().curlevel;
  model_ = std::make_unique<TableModel>(ruleRandom_, curLevel);
  // Views are indexed by the old model's card ids, so they must go together with it.
  views_.clear();
  boosterBar_.initData(curLevel, ConstValue::isChallenge);
}

void GameControl::initCardState() { recoverCard(); }

void GameControl::initUi() {
  if (curLevel == 1 && topBg_) topBg_->setActive(false);
  if (!ConstValue::isChallenge)
    if (auto* bg = mainBg_.as<engine::Image>())
      bg->setSprite("ui_bg/bg" + std::to_string(TimeManger::GetTimeInfo().mapIndex % 6 + 1));
  if (auto* text = levelText_.as<engine::Text>()) text->setText("Level " + std::to_string(curLevel));
  // The model picks the hit type first, because the meter draws it on the next line.
  model_->setFirstHitType();
  comboMeter_.showHitType();
  if (curLevel == 1 && comboMeter_.comboBar) comboMeter_.comboBar->setActive(false);  // no meter on the first level
  boosterBar_.initUi();
}

void GameControl::failLoad(const std::string& error) {
  DebugMgr::LogError("GameControl: level " + std::to_string(curLevel) + " cannot be played: " + error);
  Utils::showNoPick("This level could not be loaded.");
  const std::string back = ConstValue::isChallenge ? "ChallengeLevel" : "MainScene";
  auto& scenes = engine::App::current().scenes();
  // Without the target scene the player stays on this screen with the toast.
  if (!scenes.has(back)) return;
  // Leave after the toast had a moment on screen.
  engine::Scheduler::global().after(node(), 1.2f, [back] { engine::App::current().scenes().load(back); });
}

Card* GameControl::view(CardId id) const {
  // Negative ids and ids without a view yet give null, so callers can pass a "no card" id
  // unchecked.
  if (id < 0 || static_cast<size_t>(id) >= views_.size()) return nullptr;
  return views_[static_cast<size_t>(id)].get();
}

Card* GameControl::createCardView(CardId id) {
  Card* card = Card::create(board(), this, id);
  // Grows to fit the id: with 5 entries, id 7 makes 8, and 5 and 6 stay empty until their own
  // views are made.
  if (views_.size() <= static_cast<size_t>(id)) views_.resize(static_cast<size_t>(id) + 1);
  views_[static_cast<size_t>(id)] = card;
  return card;
}

namespace {

// Keeps one entry per id, nulls included, so a position in the result is the same position in the
// model's list. Callers must check each pointer.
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
