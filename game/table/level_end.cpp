// LevelEnd: the cleared board, the win sequence with its pile burn, the
// level-complete show, giving up and the result popups.
#include "game/table/level_end.h"

#include <functional>
#include <string>

#include "engine/app.h"
#include "engine/component_ref.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/player_stats.h"
#include "game/frame/result_popups.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "game/table/game_control.h"
#include "game/table/rules/level_score.h"

namespace {

constexpr float WIN_PAUSE = 0.8f;       // from the last card leaving to the win (or the challenge popup)
constexpr float BURN_FIRST = 0.2f;      // the top pile card burns this long into the win sequence...
constexpr float BURN_STEP = 0.15f;      // ...and every card below it this much later
constexpr float LOGO_AFTER_BURN = 0.6f; // the level-complete show follows the last (bottom) card's burn
constexpr float LOGO_HOLD = 3.0f;
constexpr float BURN_RISE = 60;
constexpr float BURN_TIME = 0.3f;
constexpr float BURST_BELOW = 50;
constexpr float BURST_LIFE = 1.0f;
constexpr const char* BURST = "Particals/dis";
constexpr float FIREWORK_TOP = 300;
constexpr float FIREWORK_FLIGHT = 0.6f;
constexpr float DIMMED = 0.5f;

// Opens a popup of the level's end on the screen and finds its face; without
// it (a missing template) the error is logged and `otherwise` runs instead,
// so the level still ends.
template <class Face>
Face* openPopup(const char* templateName, const std::function<void()>& otherwise) {
  engine::Node* popup = Utils::instantiateOnCanvas(templateName);
  Face* face = popup ? popup->getComponent<Face>() : nullptr;
  if (!face) {
    DebugMgr::LogError(std::string("GameControl: the popup \"") + templateName + "\" cannot open");
    if (popup) popup->destroy();
    otherwise();
  }
  return face;
}

void launchFirework(engine::Node* firework) {
  if (!firework) return;
  firework->setActive(true);
  engine::tween::moveY(firework, FIREWORK_TOP, FIREWORK_FLIGHT).ease(engine::Ease::OutQuad);
}

}  // namespace

void LevelEnd::bind() {
  engine::Node* root = gc_.node();
  logo = gc_.screenPart("logo");
  caidai1 = root->find("caidai1");
  caidai2 = root->find("caidai2");
  firework01 = root->find("firework01");
  firework02 = root->find("firework02");
  scoreBar = root->find("topBg/scoreBg/scoreBar");
  for (size_t i = 0; i < starImages.size(); ++i)
    starImages[i] = root->find("topBg/scoreBg/star" + std::to_string(i + 1));
}

void LevelEnd::onBoardCleared() {
  // Two cards leaving in one move (a collected special card) end the level once.
  if (gc_.endTime >= 0) return;
  gc_.endTime = engine::App::current().gameTime();
  if (gc_.panel) gc_.panel->setActive(true);
  const engine::ComponentRef<GameControl> self(&gc_);
  if (ConstValue::isChallenge) {
    engine::Scheduler::global().after(gc_.node(), WIN_PAUSE, [self] {
      GameControl* gc = self.get();
      if (!gc) return;
      LevelEnd& end = gc->levelEnd();
      if (gc->challengeTargetComplete()) {
        end.openChallengeResult(ChallengeResultPopup::COMPLETE_TEMPLATE, true, true, &LevelEnd::showWin);
        gc->reportChallengeLevel("win");
      } else {
        end.openChallengeResult(ChallengeResultPopup::LOSE_TEMPLATE, false, true, &LevelEnd::ShowLose);
      }
    });
    return;
  }
  gc_.reportLevelWon();
  engine::Scheduler::global().after(gc_.node(), WIN_PAUSE, [self] {
    if (GameControl* gc = self.get()) gc->levelEnd().showWin();
  });
}

void LevelEnd::openChallengeResult(const char* templateName, bool targetReached, bool boardCleared,
                                   void (LevelEnd::*action)()) {
  const engine::ComponentRef<GameControl> self(&gc_);
  auto run = [self, action] {
    if (GameControl* gc = self.get()) (gc->levelEnd().*action)();
  };
  // Without its popup the level ends the way the popup would end it.
  if (auto* result = openPopup<ChallengeResultPopup>(templateName, run))
    result->SetComplete(targetReached, boardCleared, run);
}

void LevelEnd::showWin() {
  if (ConstValue::OpenDiamondGame)
    if (engine::Node* balloons = gc_.node()->find("diamondBg")) balloons->setActive(false);
  if (engine::Node* glow = gc_.comboMeter().hitGuang.get()) glow->setActive(false);
  ConstValue::playNext = true;
  BoosterBar& bar = gc_.boosterBar();
  for (engine::NodeRef* button : {&bar.wildBtn, &bar.add5Btn, &gc_.exitGame, &bar.undoBtn})
    if (*button) (*button)->setActive(false);

  playCue("fire_end");
  if (Card* current = gc_.curCard()) burnCard(*current);
  playCue("fire_end");
  gc_.model().addWinBonus();
  updataScore(0.2f);

  // The pile burns from the top down; each card pays by its place from the bottom.
  const std::vector<CardId> pile = gc_.model().pile();
  const int n = static_cast<int>(pile.size());
  const engine::ComponentRef<GameControl> self(&gc_);
  for (int i = 0; i < n; ++i) {
    const float at = static_cast<float>(n - i - 1) * BURN_STEP + BURN_FIRST;
    engine::Scheduler::global().after(gc_.node(), at, [self, i, id = pile[static_cast<size_t>(i)]] {
      GameControl* gc = self.get();
      if (!gc) return;
      playCue("fire_end");
      gc->model().burnPileCard(i);
      LevelEnd& end = gc->levelEnd();
      end.updataScore(0.2f);
      if (Card* card = gc->view(id)) end.burnCard(*card);
    });
  }
  for (engine::NodeRef* ribbon : {&caidai1, &caidai2})
    if (*ribbon) (*ribbon)->setActive(true);
  const float logoAt = static_cast<float>(n - 1) * BURN_STEP + BURN_FIRST + LOGO_AFTER_BURN;
  engine::Scheduler::global().after(gc_.node(), logoAt, [self] {
    if (GameControl* gc = self.get()) gc->levelEnd().showLogo();
  });
}

bool LevelEnd::winAtOnce() {
  if (!gc_.dealt || gc_.endTime >= 0) return false;
  gc_.endTime = engine::App::current().gameTime();
  showWin();
  return true;
}

void LevelEnd::burnCard(Card& card) {
  engine::Node* view = card.node();
  engine::tween::moveBy(view, {0, BURN_RISE}, BURN_TIME);
  engine::tween::fadeGroupTo(view, 0, BURN_TIME);
  const engine::Vec2 at = view->position() - engine::Vec2{0, BURST_BELOW};
  if (engine::Node* burst = Utils::createEffect(BURST, view->parent(), at))
    engine::Scheduler::global().after(burst, BURST_LIFE, [ref = engine::NodeRef(burst)] {
      if (ref) ref->destroy();
    });
}

void LevelEnd::showLogo() {
  playCue("levelcomplete");
  const engine::ComponentRef<GameControl> self(&gc_);
  engine::Scheduler::global().after(gc_.node(), 0.1f, [self] {
    if (GameControl* gc = self.get()) gc->levelEnd().fireword1();
  });
  engine::Scheduler::global().after(gc_.node(), 0.3f, [self] {
    if (GameControl* gc = self.get()) gc->levelEnd().fireword2();
  });
  if (logo) Utils::PopScale4(logo.get(), 0.6f, 1, 0.4f);
  if (gc_.panel) engine::tween::fadeTo(gc_.panel.get(), DIMMED, 0.4f);
  engine::Scheduler::global().after(gc_.node(), LOGO_HOLD, [self] {
    if (GameControl* gc = self.get()) gc->levelEnd().afterLevelComplete();
  });
}

void LevelEnd::fireword1() { launchFirework(firework01.get()); }

void LevelEnd::fireword2() { launchFirework(firework02.get()); }

void LevelEnd::afterLevelComplete() {
  if (gc_.panel) gc_.panel->setActive(false);
  const int32_t level = gc_.curLevel;
  if (level == 1 && !ConstValue::isChallenge) {
    // The first level teaches the game: no results, straight on to the next
    // one; it still counts among the levels won.
    gc_.gameData().curlevel += 1;
    DataManager::SetGameData();
    PlayerStats::recordWin(gc_.levelStats());
    leaveLevel();
    return;
  }
  if (isTeachingLevel(level)) starNum = 3;
  if (logo) logo->setActive(false);
  auto* win = openPopup<WinResultPopup>(WinResultPopup::TEMPLATE, [this] { leaveLevel(); });
  if (!win) return;
  if (ConstValue::OpenDiamondGame) win->SetDiamond(gc_.diamondNum);
  win->setWinData(starNum, gc_.model().counters.totalMatchNum);
}

void LevelEnd::ExitGame() {
  if (ConstValue::isChallenge) {
    openChallengeResult(ChallengeResultPopup::LOSE_TEMPLATE, gc_.challengeTargetComplete(), false, &LevelEnd::ShowLose);
    return;
  }
  Utils::instantiateOnCanvas(TimeManger::GetTimeInfo().winCount <= 0 ? QUIT_TEMPLATE : QUIT_STREAK_TEMPLATE);
}

void LevelEnd::ShowLose() {
  if (ConstValue::isChallenge) gc_.reportChallengeLevel("lose");
  auto* lose = openPopup<LoseResultPopup>(LoseResultPopup::TEMPLATE, [this] { leaveLevel(); });
  if (!lose) return;
  lose->setLoseData(starNum, gc_.model().counters.totalMatchNum);
  if (ConstValue::OpenDiamondGame) lose->SetDiamond(gc_.diamondNum);
}

void LevelEnd::leaveLevel() {
  auto& scenes = engine::App::current().scenes();
  const std::string target = ConstValue::isChallenge ? "ChallengeLevel" : "MainScene";
  // A test run plays its level again rather than going on to the map; so
  // does a table that has no map to go back to (its own tests).
  const bool toMap = !RunState::values.dryRun && scenes.has(target);
  const std::string& back = RunState::values.testRunReturnScene;
  Utils::jumpOutScene(gc_.loadImage.as<engine::Image>(), toMap ? target : back.empty() ? scenes.currentName() : back);
}
