/*
 * Feeds the table's events into a TargetStreak and draws its state as ticks on a row of icons.
 * awake() creates the streak, lays out the icons and subscribes; after that each play, break and
 * undo changes the streak first and then redraws the ticks from its index. The streak is the only
 * state that counts, and the icons are derived from it. When the level has no target the streak
 * stays empty, and the handlers and queries treat that as no progress.
 */
#include "game/features/challenge/challenge_mgr.h"

#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/features/challenge/target_icons.h"
#include "game/frame/cue.h"
#include "game/frame/game_events.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/table/rules/challenge_config.h"

void ChallengeMgr::awake() {
  panelObj = node()->find("panel");
  obj = node()->find("panel/obj");
  removeTxt = node()->find("removeTxt");
  if (removeTxt) removeTxt->setActive(false);
  const ChallengeData* level = ConstValue::challengeData.get();
  // All three conditions are needed: the challenge data may be absent, and an empty target would
  // leave no step to meet.
  if (ConstValue::isChallenge && level && !level->target.empty()) {
    streak_.emplace(level->target);
  } else {
    DebugMgr::LogError("ChallengeMgr: no challenge target for this level");
  }
  buildIcons();

  GameEvents::subscribe<events::CardMatched>(node(), [this](const events::CardMatched& card) {
    OnChallenge({card.kind, card.suit, card.rank});
  });
  GameEvents::subscribe<events::StreakBroken>(node(), [this](const events::StreakBroken&) { OffChallenge(); });
  GameEvents::subscribe<events::BoosterUsed>(node(), [this](const events::BoosterUsed& used) {
    // Checked once for both boosters, because keep() below uses the streak directly.
    if (!streak_) return;
    if (used.booster == events::BoosterKind::Undo) undoChallenge();
    // The wild booster's card is a history entry of its own that keeps the streak.
    if (used.booster == events::BoosterKind::Wild) streak_->keep();
  });
  GameEvents::subscribe<events::ChainBroken>(node(), [this](const events::ChainBroken& broken) {
    if (streak_ && broken.fellBack) streak_->dropLast();
  });
  GameEvents::subscribe<events::UndoHistoryCut>(node(), [this](const events::UndoHistoryCut&) {
    if (streak_) streak_->cut();
  });
}

const std::vector<int32_t>& ChallengeMgr::undoList() const {
  // Static, so the returned reference stays valid after the call; it stands for a history with one
  // entry at index 0.
  static const std::vector<int32_t> NONE = {0};
  return streak_ ? streak_->undoList() : NONE;
}

void ChallengeMgr::buildIcons() {
  // This node only gives the icons' size and centre position and is not shown itself.
  if (obj) obj->setActive(false);
  if (!streak_ || !panelObj || !obj) return;
  const std::vector<TargetData>& target = streak_->target();
  targetNum = static_cast<int32_t>(target.size());
  const engine::Vec2 step{obj->size().x + ICON_GAP, 0};
  // Centres the row on that position: three icons start one step to the left, four start one and a
  // half steps to the left.
  const engine::Vec2 first = obj->position() - step * (static_cast<float>(targetNum - 1) / 2);
  for (int32_t i = 0; i < targetNum; ++i) {
    std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(ICON_TEMPLATE);
    // The row may end early here, leaving targetNodes shorter than targetNum, so later code goes
    // by the length of targetNodes.
    if (!made) return;
    engine::Node* icon = panelObj->addChild(std::move(made));
    icon->setName("target" + std::to_string(i));
    icon->setActive(true);
    icon->setPosition(first + step * static_cast<float>(i));
    if (auto* image = dynamic_cast<engine::Image*>(icon)) image->setSprite(targetIconSprite(target[static_cast<size_t>(i)]));
    if (!icon->children().empty()) icon->children().front()->setActive(false);
    targetNodes.emplace_back(icon);
  }
  panelObj->setScale(0);
  Utils::popScale(panelObj.get(), STRIP_IN);
}

void ChallengeMgr::OnChallenge(const MatchCard& card) {
  // A completed target takes no more cards, so celebrate() runs once.
  if (!streak_ || streak_->complete()) return;
  const StreakStep step = streak_->play(card);
  // Has to come before the pop below, because it sets each tick back to scale 1 and would undo a
  // pop already begun.
  showTicks();
  // After a play the index is above 0 exactly when this card met a step.
  if (streak_->curTargetIndex() > 0) {
    // The index counts the steps met, so the newest tick is one below it: index 2 pops the icon in
    // slot 1. At 0 the card met nothing and no tick pops.
    const size_t ticked = static_cast<size_t>(streak_->curTargetIndex() - 1);
    engine::Node* icon = ticked < targetNodes.size() ? targetNodes[ticked].get() : nullptr;
    if (icon && !icon->children().empty()) Utils::popScale(icon->children().front().get(), 0);
  }
  if (step.completed) celebrate();
}

void ChallengeMgr::OffChallenge() {
  // A broken streak does not take back a target that was already completed.
  if (!streak_ || streak_->complete()) return;
  streak_->breakStreak();
  showTicks();
}

void ChallengeMgr::undoChallenge() {
  // When the streak has nothing to go back to, the ticks stay as they are.
  if (!streak_ || !streak_->undo()) return;
  DebugMgr::Log("curTargetIndex " + std::to_string(streak_->curTargetIndex()));
  showTicks();
}

void ChallengeMgr::showTicks() {
  const int32_t met = curTargetIndex();
  for (size_t i = 0; i < targetNodes.size(); ++i) {
    engine::Node* icon = targetNodes[i].get();
    if (!icon || icon->children().empty()) continue;
    engine::Node* tick = icon->children().front().get();
    tick->setActive(static_cast<int32_t>(i) < met);
    // A tick may have been caught in the middle of its pop, so its full size is restored along
    // with its visibility.
    tick->setScale(1);
  }
}

void ChallengeMgr::celebrate() {
  playCue("shell_collect");
  // The wait lets the last tick be seen before the icons shrink and the text takes their place.
  engine::Scheduler::global().after(node(), ICONS_OUT, [this] {
    for (engine::NodeRef& icon : targetNodes) Utils::hideScale(icon.get(), 0);
    if (removeTxt) {
      removeTxt->setScale(0);
      Utils::popScale(removeTxt.get(), TEXT_IN);
    }
  });
}
