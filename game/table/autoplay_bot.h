#pragma once
// A player for tests and demos. It chooses its moves from the table model
// alone, with the level rater's own player, so the same player can replay a
// level on the bare model and a level's rating says what it wins; on
// screen it taps the chosen card's visible point through the app's input,
// like a finger (blockers and covering cards get the tap first), and waits
// for every flight like a player would. Past the board it can play on
// through the level's end: it gives up when stuck (where the give-up button
// shows), confirms, and collects on the result popup, declining the videos.
// With boosters allowed it buys undo, wild or +5 when it is stuck, the
// cheapest useful one it can afford.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/component_ref.h"
#include "engine/core/math.h"
#include "game/table/rules/booster_price.h"
#include "game/table/rules/table_model.h"

class Card;
class GameControl;
class RuleRandom;
struct MapData;

namespace engine {
class App;
class Node;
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
  std::array<int, BOOSTER_KINDS> boosters{};  // uses by Booster
  int coinsSpent = 0;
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

// The bot's next move: a tableau card to play, the pile, a booster, or nothing left to do.
struct BotMove {
  enum class Kind { None, Play, Draw, Booster };
  Kind kind = Kind::None;
  CardId card = NO_CARD;
  Booster booster = Booster::Undo;
};

// What a booster press would cost the bot now: whether its button is
// there, and its price (0 when owned or free).
struct BoosterOffer {
  bool shown = false;
  int32_t cost = 0;
  // The offer of a button that is `shown`: free when one is owned or the use is free.
  static BoosterOffer of(bool shown, int32_t owned, bool free, Booster kind, int32_t startCost, int32_t paidUses);
};
using BoosterOffers = std::array<BoosterOffer, BOOSTER_KINDS>;

// What a run starts from: the boosters switch, the save's coins, boosters
// and free tutorial uses, and the win streak and season pass the level's
// pre-level step reads.
struct BotSetup {
  bool boosters = false;
  int32_t coins = 0;
  std::array<int32_t, BOOSTER_KINDS> owned{};  // tool_back, tool_wild, tool_add5
  bool freeUndoUsed = false;                   // GameData.freeUndo
  bool freeWildUsed = false;                   // GameData.freeWild
  bool freeAdd5Used = false;                   // GameData.freeAdd5
  int32_t winCount = -1;
  bool goldPass = false;
  int32_t openStreakLevel = 31;
  // The player's save and process state as the game screen would read them.
  static BotSetup fromSave(bool boosters);
};

class AutoplayBot {
 public:
  // The best move on this table, as the level rater's player sees it (the
  // card that starts the longest visible run, then frees the most; a wild
  // kept for last), else a draw, else none. Cards in `avoid` are not played
  // (the bot undid them here before).
  static BotMove chooseMove(const TableModel& model, const std::set<CardId>* avoid = nullptr);
  // True when nothing is moving and a player could act: no flight, no blocker,
  // no uncovered card still waiting to turn, no reward on its way, and the pile top ready.
  static bool boardIdle(const GameControl& gc);
  // A canvas point where a tap reaches this card (its visible part), if any.
  static std::optional<engine::Vec2> tapPoint(const Card& card);

  // With `boosters` it may buy undo, wild or +5 when it is stuck.
  explicit AutoplayBot(BotGoal goal = BotGoal::ClearBoard, bool boosters = false)
      : goal_(goal), boosters_(boosters) {}

  // The move this bot makes: chooseMove, and when stuck (with boosters) a booster.
  BotMove nextMove(const TableModel& model, const BoosterOffers& offers, int32_t coins);
  // Records a booster press (an undo marks the undone card as tried at that place).
  void usedBooster(const TableModel& model, Booster kind);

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
  static AutoplaySummary play(engine::App& app, double timeLimit = 900, BotGoal goal = BotGoal::ClearBoard,
                              bool boosters = false);
  // Plays a map level on the table model alone, drawing from `random` in the
  // order the game screen does (meter type, deal, opening draw, pre-level
  // roll and tools, moves, meter rewards): with the game's rules stream
  // seeded alike and the same setup it ends as the screen's game does.
  static AutoplaySummary playOnModel(const MapData& map, int level, RuleRandom& random, const BotSetup& setup = {});

 private:
  static AutoplaySummary summaryOf(const TableModel& model);
  enum class Phase { Play, Ending, Leaving };
  bool playStep(engine::App& app, GameControl& gc, double now);
  bool endingStep(engine::App& app, GameControl& gc, double now);
  // Taps the button once it has stood where a finger reaches it for a moment.
  bool tapWhenReady(engine::App& app, engine::Node* button, double now);
  void noteResult(const GameControl* gc, bool won);
  void noteLeft();
  // An undo would let the bot try a card it has not tried at that place.
  bool undoHelps(const TableModel& model) const;
  bool tap(engine::App& app, const engine::Node* target);

  BotGoal goal_;
  Phase phase_ = Phase::Play;
  engine::ComponentRef<GameControl> game_;
  bool seenGame_ = false;
  AutoplaySummary last_;     // the level as last seen on its screen
  int32_t screenStars_ = 0;
  int32_t coinsBefore_ = 0;  // the balance when the level ended
  double stuckSince_ = -1;
  double readySince_ = -1;
  bool boosters_ = false;
  bool finished_ = false;
  double lastTap_ = -1;
  // Cards undone at a history length, so they are not played there again.
  std::map<size_t, std::set<CardId>> tried_;
  // The bot never undoes below the place of an earlier undo: one step back at a time.
  size_t undoFloor_ = 0;
};
