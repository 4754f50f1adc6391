// GameControl: the hint arrows over the playable cards or the pile, and the
// dim panel behind the lifted cards.
#include "engine/resources.h"
#include "engine/tween.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"

namespace {

constexpr float ARROW_RISE = 130;
const engine::Color DIM{0, 0, 0, 0.2f};

}  // namespace

// Gathers the playable cards before touching the panel, so with nothing to point at the screen
// stays as it is.
void GameControl::showGreadeTip() {
  std::vector<Card*> lifted;
  for (CardId id : model_->slots())
    if (model_->isPlayableCandidate(id))
      if (Card* card = view(id)) lifted.push_back(card);
  if (lifted.empty()) return;
  if (gamePanel) {
    gamePanel->setActive(true);
    gamePanel->setColor(DIM);
    // The panel comes to the front first and the lifted cards after it, so they stay undimmed
    // above it.
    gamePanel->setAsLastSibling();
  }
  for (Card* card : lifted) {
    card->node()->setAsLastSibling();
    addJianTou(card->node()->position());
  }
}

void GameControl::showDrawCardTip() {
  // No second arrow over the pile: the flag stays set until hideGreadeTip clears it.
  if (hasShowDrawCardTip || model_->pile().empty()) return;
  Card* top = view(model_->pile().back());
  if (!top) return;
  hasShowDrawCardTip = true;
  addJianTou(top->node()->position());
  top->node()->setAsLastSibling();
}

void GameControl::addJianTou(engine::Vec2 at) {
  if (!actionNode) return;
  std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate("jiantou");
  if (!made) return;
  engine::Node* arrow = actionNode->addChild(std::move(made));
  const float y = at.y + ARROW_RISE;
  arrow->setPosition(at.x, y);
  arrow->setGroupAlpha(0);
  auto bob = engine::tween::sequence(arrow);
  bob.append(engine::tween::fadeGroupTo(arrow, 1, 0.3f));
  auto loop = engine::tween::sequence(arrow);
  loop.append(engine::tween::moveY(arrow, y - 10, 0.6f).ease(engine::Ease::InOutSine));
  loop.append(engine::tween::moveY(arrow, y, 0.6f).ease(engine::Ease::InOutSine));
  // Waits out the 0.3 s fade-in, then repeats without end, so the tween is kept in
  // jiantouTweenList for hideGreadeTip to kill.
  loop.loops(-1).delay(0.3f);
  jiantouList.emplace_back(arrow);
  jiantouTweenList.push_back(loop);
}

void GameControl::hideGreadeTip() {
  hasShowDrawCardTip = false;
  if (gamePanel) gamePanel->setColor(DIM.withAlpha(0));
  for (engine::Tween& t : jiantouTweenList) t.kill();
  for (engine::NodeRef& arrow : jiantouList)
    if (arrow) arrow->destroy();
  jiantouList.clear();
  jiantouTweenList.clear();

  // Leaving tutorial mode: levels 1 and 2 keep it for the whole level.
  if (curLevel <= 2) return;
  GameData& data = gameData();
  // The first call past level 2 saves freeUndo and ends the tutorial mode. On level 7 with
  // freeUndo already saved, none of the branches applies and GuideSwitch keeps its value.
  if (!data.freeUndo) {
    data.freeUndo = true;
    DataManager::SetGameData();
    GuideSwitch = false;
  }
  if (curLevel == 5 && freeWild) {
    freeWild = false;
    GuideSwitch = false;
  } else if (curLevel > 10) {
    GuideSwitch = false;
  }
}

void GameControl::putButtonBackInBar(engine::Node* button) {
  if (!button || !bottomBg || button->parent() == bottomBg.get()) return;
  // The world position is carried across, since the same local position would mean another place
  // under the new parent.
  const engine::Vec2 at = button->worldPosition();
  button->setParent(bottomBg.get());
  button->setWorldPosition(at);
}
