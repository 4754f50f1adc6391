#pragma once
// The hint arrows of the game screen: bobbing arrows over the playable cards
// (with the dim panel just below the lifted cards) or over the pile's top
// card, and their removal, which ends the tutorial mode where it ends.
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"

class GameControl;

class HintArrows {
 public:
  explicit HintArrows(GameControl& screen) : gc_(screen) {}

  // Finds the arrows' parent under the screen.
  void bind();

  void showGreadeTip();
  void showDrawCardTip();
  // Where the player should go on: the playable cards, else the pile.
  void showHint(bool anyPlayable);
  void hideGreadeTip();
  void addJianTou(engine::Vec2 at);

  engine::NodeRef actionNode;
  std::vector<engine::NodeRef> jiantouList;
  std::vector<engine::Tween> jiantouTweenList;
  bool hasShowDrawCardTip = false;

 private:
  GameControl& gc_;
};
