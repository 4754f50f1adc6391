#pragma once
// A greedy player for tests and demos: it plays the live game screen through
// the cards' own tap handlers, waiting for every flight like a player would.
#include <string>

class Card;
class GameControl;

namespace engine {
class App;
}

struct AutoplaySummary {
  int level = 0;
  bool won = false;
  int cardsLeft = 0;
  int draws = 0;
  int matches = 0;
  int longestStreak = 0;
  int score = 0;
  int coinsWon = 0;
  double seconds = 0;
  std::string error;  // set when the level could not be played at all

  // {"level":5,"won":true,...} on one line.
  std::string toJson() const;
};

class AutoplayBot {
 public:
  // True when nothing is moving and a player could act: no flight, no blocker,
  // no uncovered card still waiting to turn, and the pile top ready.
  static bool boardIdle(const GameControl& gc);
  // The best tableau card to play now, or null when none is playable.
  static Card* choosePlay(GameControl& gc);
  // The pile's top card when it can be drawn, else null.
  static Card* drawable(GameControl& gc);

  // One frame of play on the live game screen at game time `now`; true once
  // the level is over for the bot (won, no move left, or not playable).
  bool step(double now);
  bool finished() const { return finished_; }
  // The result so far (the final one once finished).
  AutoplaySummary summary(double now) const;

  // Plays the level on the running (headless) app until it is over or
  // `timeLimit` seconds of game time have passed.
  static AutoplaySummary play(engine::App& app, double timeLimit = 900);

 private:
  bool finished_ = false;
  double lastTap_ = -1;
};
