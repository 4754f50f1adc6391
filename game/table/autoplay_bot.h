#pragma once
// A greedy player for tests and demos. It chooses its moves from the table
// model alone, so the same player can replay a level on the bare model; on
// screen it taps the chosen card's visible point through the app's input,
// like a finger (blockers and covering cards get the tap first), and waits
// for every flight like a player would. Past the board it can play on
// through the level's end: it gives up when stuck (where the give-up button
// shows), confirms, and collects on the result popup, declining the videos.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/component_ref.h"
#include "engine/math.h"
#include "game/table/table_model.h"

class Card;
class GameControl;
class RuleRandom;
struct MapData;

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
  // Once the bot went through the level's result (score and coinsWon then
  // include a win's bonuses):
  bool result = false;
  int stars = 0;      // the stars the result counted (a won level counts at least one)
  int coinsPaid = 0;  // coins the result paid into the balance
  int nextLevel = 0;  // the level the player is on after it

  // {"level":5,"won":true,...} on one line.
  std::string toJson() const;
};

// How far the bot takes a level.
enum class BotGoal {
  ClearBoard,   // until the board is cleared or no move is left
  ReachResult,  // on to the result (giving up when stuck), stopping on the result popup
  LeaveLevel,   // and through it, until the level's screen has gone
};

// The bot's next move: a tableau card to play, the pile, or nothing left to do.
struct BotMove {
  enum class Kind { None, Play, Draw };
  Kind kind = Kind::None;
  CardId card = NO_CARD;
};

class AutoplayBot {
 public:
  // The best move on this table: the playable card that frees the most cards
  // (then one with a follow-up), else a draw, else none.
  static BotMove chooseMove(const TableModel& model);
  // True when nothing is moving and a player could act: no flight, no blocker,
  // no uncovered card still waiting to turn, and the pile top ready.
  static bool boardIdle(const GameControl& gc);
  // A canvas point where a tap reaches this card (its visible part), if any.
  static std::optional<engine::Vec2> tapPoint(const Card& card);

  explicit AutoplayBot(BotGoal goal = BotGoal::ClearBoard) : goal_(goal) {}

  // One frame of play on the live game screen at game time `now`; true once
  // the bot reached its goal or cannot go on (no move left, not playable).
  bool step(engine::App& app, double now);
  bool finished() const { return finished_; }
  // The player gave the level up another way (the settings' quit): the bot
  // goes on through the confirmation and the result, and out of the level.
  void gaveUp();
  // The result so far (the final one once finished).
  AutoplaySummary summary(double now) const;

  // Plays the level on the running (headless) app until the goal is reached
  // or `timeLimit` seconds of game time have passed.
  static AutoplaySummary play(engine::App& app, double timeLimit = 900, BotGoal goal = BotGoal::ClearBoard);
  // Plays a map level on the table model alone, drawing from `random` in the
  // order the game screen does (meter type, deal, opening draw, pre-level
  // roll, moves): with the game's rules stream seeded alike it ends as the
  // screen's game does.
  static AutoplaySummary playOnModel(const MapData& map, int level, RuleRandom& random);

 private:
  enum class Phase { Play, Ending, Leaving };
  bool playStep(engine::App& app, GameControl& gc, double now);
  bool endingStep(engine::App& app, GameControl& gc, double now);
  // Taps the button once it has stood where a finger reaches it for a moment.
  bool tapWhenReady(engine::App& app, engine::Node* button, double now);
  void noteResult(const GameControl* gc, bool won);
  void noteLeft();

  BotGoal goal_;
  Phase phase_ = Phase::Play;
  engine::ComponentRef<GameControl> game_;
  bool seenGame_ = false;
  AutoplaySummary last_;     // the level as last seen on its screen
  int32_t screenStars_ = 0;
  int32_t coinsBefore_ = 0;  // the balance when the level ended
  double stuckSince_ = -1;
  double readySince_ = -1;
  bool finished_ = false;
  double lastTap_ = -1;
};
