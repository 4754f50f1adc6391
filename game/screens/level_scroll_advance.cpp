// LevelScroll: the advance after a won level, the rewards on the buttons,
// the next scene and champion mode.
#include <string>

#include "engine/app.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/game_events.h"
#include "game/frame/map_video_offer.h"
#include "game/frame/wallet.h"
#include "game/screens/level_scroll.h"
#include "game/screens/main_grade.h"
#include "game/screens/main_scene.h"
#include "game/screens/page_view.h"
#include "game/screens/reward_popups.h"
#include "game/screens/streak_timer.h"
#include "game/screens/win_streak.h"
#include "game/services/cloud_services.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/reward_kinds.h"
#include "game/state/time_manger.h"

namespace tween = engine::tween;

namespace {

// The flights overlap: each star sets off this long after the one before it, while a single flight
// takes 1.6 s.
constexpr float STAR_GAP = 0.3f;        // between two stars of the flight
constexpr float AFTER_SQUASH = 0.8f;    // the pause after the start button's bounce
// Both targets are points in the home screen's own space; getReward turns them into world points
// and then into the space of the layer the icon flies on.
constexpr engine::Vec2 COIN_TARGET{-20, 590};
constexpr engine::Vec2 FLOWER_TARGET{-240, -570};
const RewardList SCENE_CHEST{{RewardKind::COIN, 500}, {RewardKind::LIFE, 1}, {RewardKind::WILD, 1}};

// Moves a node under another parent, keeping where it is on screen.
void reparentKeepingPlace(engine::Node* node, engine::Node* parent) {
  // Place and scale are read before the change of parent, because afterwards they would already be
  // measured under the new one. The local scale is then the old world scale divided by the new
  // parent's: a world scale of 0.5 under a parent of 0.5 becomes 1. The parent's scale must not be
  // zero.
  const engine::Vec2 at = node->worldPosition();
  const engine::Vec2 scale = node->worldScale();
  node->setParent(parent);
  node->setWorldPosition(at);
  const engine::Vec2 parentScale = parent->worldScale();
  node->setScale({scale.x / parentScale.x, scale.y / parentScale.y});
}

}  // namespace

// The result matches the end of the last flight in flyStar. With three stars the last one starts
// at 0.6 s and has faded 1.6 s later, at 2.2 s, which is 1.3 + 3 x 0.3. Change the flight's steps
// and this sum has to follow.
float LevelScroll::starFlightWait(int32_t starNum, bool firstLevel) {
  if (firstLevel) return 0.3f;
  if (starNum <= 0) return 1.3f;
  return 1.3f + STAR_GAP * static_cast<float>(std::min(starNum, 3));
}

void LevelScroll::playNextLv() {
  // The flag is used up here, so one won level plays one advance however often this is called.
  if (!ConstValue::playNext) return;
  ConstValue::playNext = false;
  // Takes back the step that made the map open on the level just won: a shown index of 4 becomes
  // 5, and moveTip then jumps from button to button.
  if (isJian) {
    curLevel += 1;
    isJian = false;
  }
  // Either the streak popup takes over and calls playNext through its callback, or playNext runs
  // right here.
  if (!showWinStreak()) playNext();
}

bool LevelScroll::showWinStreak() {
  if (curLevel < ConstValue::OpenStreakLv) return false;
  TimeInfo& info = TimeManger::GetTimeInfo();
  // A negative winCount means that no streak period is running. Setting it to 0 and saving makes
  // this branch run once per period.
  if (info.winCount < 0) {
    // The first win past the streak's level starts a period.
    playCue("showpack");
    info.winStreakTime = TimeManger::nowStamp();
    info.winCount = 0;
    TimeManger::SetTimeInfo();
    if (MainScene* home = main(); home && home->streakBtn) {
      home->streakBtn->setActive(true);
      if (auto* timer = home->streakBtn->getComponent<StreakTimer>()) timer->show();
    }
  }
  // Once the count has passed the last step there is nothing to show, and false lets the caller go
  // on without the popup.
  if (info.winCount > WinStreak::STEPS) return false;
  engine::Node* popup = MainScene::openPopup(WinStreak::TEMPLATE);
  auto* streak = popup ? popup->getComponent<WinStreak>() : nullptr;
  if (!streak) return false;
  // The popup is a separate node and may call back when the map is already gone, so the callback
  // tests its reference before it touches this component.
  streak->SetMove([this, self = engine::NodeRef(node())] {
    if (self) playNext();
  });
  return true;
}

void LevelScroll::playNext() {
  // Index 1 as the next level means that the very first level was won; no stars fly then and the
  // wait is only 0.3 s.
  const bool firstLevel = curLevel == 1;
  const int32_t n = ConstValue::starNum;
  if (!firstLevel)
    for (int i = 0; i < std::min(n, 3); ++i) flyStar(i, STAR_GAP * static_cast<float>(i));
  engine::Scheduler::global().after(node(), starFlightWait(n, firstLevel), [this] {
    // When the next level is the scene's first, there is no button in this strip to jump from, so
    // the marker stays where it is. Champion mode has no marker.
    if (!ConstValue::isChamption && curLevel != startLv) moveTip();
    GameEvents::publish(events::MapShown{true});
    squashStart();
  });
}

void LevelScroll::flyStar(int index, float delay) {
  engine::Node* star = index < static_cast<int>(stars.size()) ? stars[static_cast<size_t>(index)].get() : nullptr;
  engine::Node* chest = starBtn.get();
  if (!star || !chest) return;
  const engine::Vec2 home = star->position();
  // The tween moves the star in its parent's space, so the chest's world position is converted
  // first.
  const engine::Vec2 target = star->parent()->toLocal(chest->worldPosition());
  // An earlier flight leaves the star hidden, at half scale and with alpha 0, so all three are
  // reset before it grows again.
  star->setActive(true);
  star->setScale(0);
  star->setAlpha(1);
  const std::string cue = "popup_star" + std::to_string(index + 1);
  tween::sequence(star)
      .appendInterval(delay)
      .appendCallback([cue] { playCue(cue); })
      .append(tween::scaleTo(star, 1.2f, 0.2f))
      .append(tween::scaleTo(star, 1.0f, 0.2f))
      .appendInterval(0.3f)
      .append(tween::moveBy(star, {0, -100}, 0.3f))
      .append(tween::scaleTo(star, 0.5f, 0.4f))
      .join(tween::moveTo(star, target, 0.4f).ease(engine::Ease::Linear))
      .appendCallback([this] { starCheckShake(); })
      .append(tween::fadeTo(star, 0, 0.2f))
      .appendCallback([star, home] {
        star->setActive(false);
        star->setPosition(home);
      });
}

// Runs once per landing star, so the chest is credited one star at a time, in step with the hits
// the player sees.
void LevelScroll::starCheckShake() {
  playCue("starhit");
  if (engine::Node* chest = starBtn.get()) {
    tween::sequence(chest)
        .append(tween::scaleTo(chest, 0.9f, 0.1f))
        .append(tween::scaleTo(chest, 1.0f, 0.1f));
    if (engine::Node* glow = MainScene::openPopup("Particals/glow1")) glow->setWorldPosition(chest->worldPosition());
  }
  if (MainScene* home = main()) home->addStarChest(1);
}

void LevelScroll::squashStart() {
  engine::Node* button = startNode.get();
  if (!button) {
    endOfAdvance();
    return;
  }
  // The bounce takes 1.0 s and the pause 0.8 s. The marker's jump starts at the same moment and
  // lasts 0.5 s, so getReward has set m_curRewardType before endOfAdvance reads it at 1.8 s.
  // Shortening this sequence below the jump would break that order.
  tween::sequence(button)
      .append(tween::scaleTo(button, engine::Vec2{1.2f, 0.6f}, 0.4f))
      .appendCallback([button] {
        if (engine::Node* glow = MainScene::openPopup("Particals/startGuang"))
          glow->setWorldPosition(button->worldPosition() + engine::Vec2{0, 100});
      })
      .append(tween::scaleTo(button, engine::Vec2{0.8f, 1.15f}, 0.2f))
      .append(tween::scaleTo(button, engine::Vec2{1.1f, 0.85f}, 0.2f))
      .append(tween::scaleTo(button, engine::Vec2{0.95f, 1.05f}, 0.1f))
      .append(tween::scaleTo(button, engine::Vec2{1.0f, 1.0f}, 0.1f))
      .appendInterval(AFTER_SQUASH)
      .appendCallback([this] { endOfAdvance(); });
}

void LevelScroll::moveTip() {
  playCue("fire_end");
  // Turns the map-wide index into a button of this scene: curLevel 25 with startLv 20 is button 5.
  // An index outside the strip yields no target and the jump is skipped.
  const int32_t k = curLevel - startLv;
  engine::Node* target = k >= 0 && k < static_cast<int32_t>(btnLists.size()) ? btnLists[static_cast<size_t>(k)].get() : nullptr;
  engine::Node* marker = lvTip.get();
  if (!target || !marker) return;
  // The level just won takes the look of the levels behind the marker as it leaves.
  if (engine::Node* won = k >= 1 ? btnLists[static_cast<size_t>(k - 1)].get() : nullptr) showPassed(won, true, false);
  tween::jumpTo(marker, target->position() + engine::Vec2{0, 2}, 30, 1, 0.5f).onComplete([this, k] {
    // The scroll target is set anew for the level reached, and any drag or pause still noted is
    // cleared, so that the strip can follow the marker. The reward comes last, once the marker has
    // landed.
    placeTarget();
    stopMove = false;
    isAudo = false;
    startTime = 0;
    getReward(k);
  });
}

// Sorts the reward by number: 0 is none, 1 to 5 go to the wallet, 6 opens the spin, 7 is the
// flower, CHEST_REWARD ends the scene, and 100 and above are video offers. The type stays in
// m_curRewardType for endOfAdvance.
void LevelScroll::getReward(int32_t k) {
  const LvData* data = levelData(startLv + k);
  m_curRewardType = data ? data->rewardType : 0;
  if (m_curRewardType >= DAILY_VIDEO_REWARD) {
    // The video offers open as the marker lands; the single one is told its reward.
    playCue("showpack");
    // Exactly 100 is the daily offer; a higher number carries its reward on top, so 103 passes 3
    // to SetReward.
    const bool daily = m_curRewardType == DAILY_VIDEO_REWARD;
    engine::Node* popup = MainScene::openPopup(daily ? MapVideoOffer::DAILY_TEMPLATE : MapVideoOffer::TEMPLATE);
    if (auto* offer = popup && !daily ? popup->getComponent<MapVideoOffer>() : nullptr)
      offer->SetReward(m_curRewardType - DAILY_VIDEO_REWARD);
    return;
  }
  engine::Node* button = k >= 0 && k < static_cast<int32_t>(btnLists.size()) ? btnLists[static_cast<size_t>(k)].get() : nullptr;
  engine::Node* icon = button ? button->find("reward") : nullptr;
  if (m_curRewardType == 0 || !icon || !icon->active()) return;
  MainScene* home = main();
  engine::Node* layer = node()->parent();
  // The icon leaves its button for the layer around the scroll view, so the strip's scrolling no
  // longer carries it along. The button has no "reward" child from then on, and a second call for
  // the same button finds no icon and pays nothing.
  reparentKeepingPlace(icon, layer);
  const int32_t type = m_curRewardType;
  // Read after the move, since the tweens below work with the scale under the new parent: with a
  // base of 0.5 the icon swells to 0.6 and returns to 0.5.
  const float base = icon->scale().x;
  auto hide = [icon] { icon->setActive(false); };
  if (type >= 1 && type <= 5) {
    // Map reward types 1 to 5: 200 coins, a +5 cards booster, an undo, a wild card, a life.
    static const std::pair<int32_t, int32_t> PAID[] = {
        {RewardKind::COIN, 200}, {RewardKind::ADD5, 1}, {RewardKind::UNDO, 1}, {RewardKind::WILD, 1}, {RewardKind::LIFE, 1}};
    // The table starts at type 1, so type 4 reads entry 3, one wild card. The range check above
    // keeps the index inside it.
    const auto [kind, amount] = PAID[type - 1];
    // The credit comes before the animation, so it does not depend on the icon's arrival; the coin
    // and life displays are refreshed only when the flight is over.
    Wallet::creditReward(kind, amount, WalletSource::MapReward);
    playCue("ui_gift");
    tween::sequence(icon)
        .append(tween::scaleTo(icon, 1.2f * base, 0.2f))
        .append(tween::scaleTo(icon, base, 0.2f))
        .append(tween::jumpTo(icon, layer->toLocal(home ? home->node()->toWorld(COIN_TARGET) : COIN_TARGET), 50, 1, 0.6f)
                    .ease(engine::Ease::Linear))
        .append(tween::fadeTo(icon, 0, 0.4f))
        .appendCallback([hide, home = engine::NodeRef(home ? home->node() : nullptr)] {
          hide();
          if (!home || !ConstValue::main) return;
          ConstValue::main->RefreshCoin(DataManager::GetGameData().coin);
          ConstValue::main->RefreshLife();
        });
    return;
  }
  if (type == 6 || type == CHEST_REWARD) {
    if (type == 6) {
      playCue("showpack");
      MainScene::openPopup("Prefabs/spin");
    }
    tween::sequence(icon)
        .append(tween::scaleTo(icon, 2.0f * base, 0.5f))
        .append(tween::fadeTo(icon, 0, 0.5f))
        .appendCallback([this, hide, type, self = engine::NodeRef(node())] {
          hide();
          // The chest's contents open after the icon has faded, and the next scene waits until the
          // reward popup calls back. The map may have closed in either wait, hence the two checks.
          if (type == CHEST_REWARD && self)
            RewardPopups::OpenBoxReward(SCENE_CHEST, [this, self] {
              if (self) unlockNextMap();
            });
        });
    return;
  }
  if (type == 7) {
    playCue("ui_gift");
    tween::sequence(icon)
        .append(tween::scaleTo(icon, 1.2f * base, 0.5f))
        .append(tween::scaleTo(icon, base, 0.3f))
        .append(tween::jumpTo(icon, layer->toLocal(home ? home->node()->toWorld(FLOWER_TARGET) : FLOWER_TARGET), 80, 1,
                              0.8f)
                    .ease(engine::Ease::Linear))
        .append(tween::fadeTo(icon, 0, 0.2f))
        .appendCallback([hide] {
          hide();
          // The pager is sent to page 0 before the event goes out, so the move there is already
          // under way when listeners react.
          if (ConstValue::pageView) ConstValue::pageView->srollTo(0);
          GameEvents::publish(events::FlowerEarned{});
        });
  }
}

void LevelScroll::StartBtnLvAdd() {
  MainScene* home = main();
  if (!home) return;
  // curLevel counts from 0 and the player's numbers from 1, so index 4 shows as 5.
  if (auto* text = home->lvText.as<engine::Text>()) text->setText(std::to_string(curLevel + 1));
  // Champion mode keeps the button picture set by startChampion; only the number changes.
  if (ConstValue::isChamption) return;
  const LvData* data = levelData(curLevel);
  if (auto* button = home->startBtn.as<engine::Image>())
    button->setSprite(data && data->difficulty == 1 ? hardBtnSp : normalBtnSp);
  if (engine::Node* hard = home->startBtn ? home->startBtn->find("hardTag") : nullptr)
    hard->setActive(data && data->difficulty == 1);
}

void LevelScroll::endOfAdvance() {
  StartBtnLvAdd();
  DataManager::SetGameData();
  MainScene* home = main();
  if (!home) return;
  const bool tutorialStep = home->mainGrade && home->mainGrade->showGrade();
  // The panel that blocks input is lifted here unless a tutorial step has just appeared, because
  // such a step controls the panel itself.
  if (home->panel && !tutorialStep) home->panel->setActive(false);
  // After a scene chest the reward popup and the scene change are still to come, so the usual
  // follow-ups of a win are left out.
  if (m_curRewardType == CHEST_REWARD) return;
  home->runEntry(HomeMoment::AfterWin);
}

void LevelScroll::unlockNextMap() {
  playCue("magic_complete");
  TimeInfo& info = TimeManger::GetTimeInfo();
  // The new scene is stored before the effect plays, so closing the game during the following
  // second does not lose it.
  info.mapIndex += 1;
  TimeManger::SetTimeInfo();
  if (engine::Node* effect = MainScene::openPopup("Particals/cardHide")) effect->setPosition(0, 0);
  engine::Scheduler::global().after(node(), 1.0f, [this] {
    // The old buttons have to go before initData and initUi fill the strip again. Past the last
    // map neither runs, and champion mode takes the strip's place.
    clearButtons();
    MainScene* home = main();
    if (home) home->RefreshMap();
    if (TimeManger::GetTimeInfo().mapIndex > ConstValue::MaxMapIndex) {
      startChampion();
      CloudServices::CloudSaveData();
      return;
    }
    initData();
    initUi();
    if (home && DataManager::GetGameData().curlevel == 20) home->ShowNewName();
  });
}

void LevelScroll::startChampion() {
  ConstValue::isChamption = true;
  const GameData& data = DataManager::GetGameData();
  // With a win still to be played, the button first shows the level just won and the advance
  // counts it up: championLevel 5 gives 4 here, and StartBtnLvAdd later writes 4 + 1 = 5. Without
  // one it shows 5 at once.
  curLevel = data.championLevel - (ConstValue::playNext ? 1 : 0);
  if (engine::ScrollView* strip = view())
    if (engine::Node* content = strip->content()) content->setActive(false);
  lvTip.reset();
  if (MainScene* home = main()) {
    if (auto* text = home->lvText.as<engine::Text>()) {
      text->setText(std::to_string(curLevel));
      text->setPosition(97, 14);
      text->setFontSize(44);
    }
    if (auto* button = home->startBtn.as<engine::Image>()) button->setSprite(champBtnSp);
    if (engine::Node* tag = home->startBtn ? home->startBtn->find("champTag") : nullptr) tag->setActive(true);
  }
  // Does nothing unless a win is waiting, since playNextLv checks the flag itself.
  engine::Scheduler::global().after(node(), 0.5f, [this] { playNextLv(); });
}
