#pragma once
// The draw pile on screen: laying it out, the out-of-cards step, and cards
// flying into it from outside the draws, in the two shapes every insertion
// takes: one card at a random place (combo rewards, the streak's single card,
// the video's wild card), or several cards under the pile (season pass,
// videos, +2 cards, the streak's two cards). The model takes the cards in at
// once; the views follow.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/node.h"
#include "game/table/rules/table_model.h"

class GameControl;

class DrawPile {
 public:
  explicit DrawPile(GameControl& screen) : gc_(screen) {}

  // Lays the pile out again: each card slides to its place (unless moving).
  void resetDrawPos();
  // The pile ran out: the +5 button, its free tip or the give-up button.
  void showNoCard();
  // Cards are coming into the empty pile: the +5 and give-up buttons go.
  void hideOutOfCardsButtons();

  void add1Card();
  void addWildCard();
  void Bring1Card(engine::Vec2 from);
  void Bring2Card(engine::Vec2 from);
  void AddWildBegin();
  void Add3Card();
  void Add3CardBegin(int32_t count);
  // The two undealt cards a collected +2 card put under the pile fly there from `from`.
  void add2Card(engine::Vec2 from, const std::vector<CardId>& added);

  // Single cards flying into the pile; the out-of-cards step waits for them.
  int32_t addCarding = 0;

 private:
  // Shape 1: one card from `from` into the pile at its place (timings by style).
  enum class InsertStyle { Reward, RewardWild, Bring, BringWild };
  void flyIntoPile(const InsertResult& inserted, engine::Vec2 from, InsertStyle style);
  // Shape 2: the cards the model has just put under the pile fly there from
  // `from`; `onTop`: over everything (+2).
  void flyUnderPile(const std::vector<CardId>& added, engine::Vec2 from, bool onTop, std::function<void()> done);
  GameControl& gc_;
};
