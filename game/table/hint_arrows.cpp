// HintArrows: the arrows over the playable cards or the pile, and the dim
// panel behind the lifted cards.
#include "game/table/hint_arrows.h"

#include "engine/resources.h"
#include "engine/tween.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"

namespace {

constexpr float ARROW_RISE = 130;
const engine::Color DIM{0, 0, 0, 0.2f};

}  // namespace

void HintArrows::bind() { actionNode = gc_.screenPart("actionNode"); }

void HintArrows::showGreadeTip() {
  std::vector<Card*> lifted;
  for (CardId id : gc_.model().playableCards())
    if (Card* card = gc_.view(id)) lifted.push_back(card);
  // Leaving here keeps the table undimmed when there is no card to lift.
  if (lifted.empty()) return;
  if (engine::Node* gamePanel = gc_.gamePanel.get()) {
    gamePanel->setActive(true);
    gamePanel->setColor(DIM);
    // The order matters: the panel goes to the front first, then each playable card goes in front
    // of it, so only the other cards end up dimmed.
    gamePanel->setAsLastSibling();
  }
  for (Card* card : lifted) {
    card->node()->setAsLastSibling();
    addJianTou(card->node()->position());
  }
}

void HintArrows::showDrawCardTip() {
  const std::vector<CardId>& pile = gc_.model().pile();
  // The flag allows one pile arrow at a time; hideGreadeTip clears it.
  if (hasShowDrawCardTip || pile.empty()) return;
  Card* top = gc_.view(pile.back());
  if (!top) return;
  // Set only once the top card's view is found, so a failed attempt can be repeated.
  hasShowDrawCardTip = true;
  addJianTou(top->node()->position());
  top->node()->setAsLastSibling();
}

void HintArrows::showHint(bool anyPlayable) {
  if (anyPlayable)
    showGreadeTip();
  else
    showDrawCardTip();
}

void HintArrows::addJianTou(engine::Vec2 at) {
  if (!actionNode) return;
  std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate("jiantou");
  if (!made) return;
  engine::Node* arrow = actionNode->addChild(std::move(made));
  const float y = at.y + ARROW_RISE;
  arrow->setPosition(at.x, y);
  arrow->setGroupAlpha(0);
  // Two sequences run side by side: a single fade-in of 0.3 seconds, and a bob that waits out that
  // fade and then repeats until it is killed. For a card at height 200 the arrow swings between
  // 330 and 320.
  auto bob = engine::tween::sequence(arrow);
  bob.append(engine::tween::fadeGroupTo(arrow, 1, 0.3f));
  auto loop = engine::tween::sequence(arrow);
  loop.append(engine::tween::moveY(arrow, y - 10, 0.6f).ease(engine::Ease::InOutSine));
  loop.append(engine::tween::moveY(arrow, y, 0.6f).ease(engine::Ease::InOutSine));
  loop.loops(-1).delay(0.3f);
  jiantouList.emplace_back(arrow);
  jiantouTweenList.push_back(loop);
}

void HintArrows::hideGreadeTip() {
  hasShowDrawCardTip = false;
  if (gc_.gamePanel) gc_.gamePanel->setColor(DIM.withAlpha(0));
  // The endless bobs are stopped before their arrows are destroyed, so none is left driving a
  // removed node.
  for (engine::Tween& t : jiantouTweenList) t.kill();
  for (engine::NodeRef& arrow : jiantouList)
    if (arrow) arrow->destroy();
  jiantouList.clear();
  jiantouTweenList.clear();

  // Leaving tutorial mode: levels 1 and 2 keep it for the whole level.
  const int32_t level = gc_.curLevel;
  if (level <= 2) return;
  GameData& data = gc_.gameData();
  // The stored flag makes this a one-time step: the save happens only on the first call past level
  // 2.
  if (!data.freeUndo) {
    data.freeUndo = true;
    DataManager::SetGameData();
    gc_.GuideSwitch = false;
  }
  // A reference, so clearing it changes the booster bar itself. Level 5 ends the guide when the
  // free wild is still set, levels above 10 on every call; the levels between rely on the undo
  // step above.
  bool& freeWild = gc_.boosterBar().freeWild;
  if (level == 5 && freeWild) {
    freeWild = false;
    gc_.GuideSwitch = false;
  } else if (level > 10) {
    gc_.GuideSwitch = false;
  }
}
