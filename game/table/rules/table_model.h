#pragma once
// The card table without a screen: the tableau slots and their cover counts,
// the draw pile, the current card, the undo history, the deck and the streak
// and meter counters of one level. Every move checks the rules and says what
// happened (cards uncovered, dealt, covered again, the board cleared), so the
// game screen only turns the answer into animations and sounds, and a solver,
// a rater or a test can play whole levels with no app at all.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/table/rules/card_kinds.h"
#include "game/table/rules/deck.h"
#include "game/table/rules/map_data.h"
#include "game/table/rules/match_rule.h"

class RuleRandom;

// Cards are numbered in the order they were made: the tableau first (id =
// key), then the pile bottom to top, then any card added during play.
using CardId = int32_t;
constexpr CardId NO_CARD = -1;

// One card's state as the rules see it.
struct TableCard {
  int32_t key = -1;  // tableau key; -1 for a card made for the pile
  int32_t group = CardGroup::Game;
  int32_t point = 0;  // rank 1..13, 0 = not dealt yet
  int32_t color = CardColor::Diamond;
  int32_t specialType = CardSpecial::Normal;
  bool faceUp = false;
  bool jumping = false;  // moved by an effect: skipped by every search
  bool isDiamond = false;  // carries a balloon
  int32_t aboveCount = 0;      // tableau cards still lying on it
  std::vector<CardId> below;   // the cards it lies on; never changes after the deal

  bool covered() const { return aboveCount > 0; }
  MatchCard asMatchCard() const { return {specialType, color, point}; }
};

// The counters of a streak and of the combo meter, plus the level's earnings.
struct TableCounters {
  int32_t hitNums = 0;    // dots on the meter
  int32_t hitType = 0;    // meter type 0, 1 or 2
  int32_t offIndex = 0;   // dots the last streak-breaking draw took off
  int32_t offNums = 0;    // draws since then while the meter was empty
  int32_t matchNums = 0;  // streak length
  int32_t missNum = 0;    // draws since the last match
  int32_t totalMatchNum = 0;  // coins won in play
  int32_t scoreNum = 0;
  // Our own bookkeeping for the autoplay summary.
  int32_t drawCount = 0;
  int32_t matchCount = 0;
  int32_t longestStreak = 0;
};

// What a match did to the combo meter, for its view.
struct MeterStep {
  int32_t dot = 0;        // the new dot's place, 1 first (the target when it filled); 0: no meter (level 1)
  int32_t reward = -1;    // it filled: the type whose reward is due (the next type comes with startNextMeter)
  bool oneShort = false;  // one more match fills it
  bool wildTip = false;   // one short with no tableau card left to play, from level 8: the wild button's hint
};

// What a play of a tableau card did.
struct PlayResult {
  CardId card = NO_CARD;
  CardId previous = NO_CARD;       // the current card it replaced
  std::vector<CardId> uncovered;   // cards whose last cover it was, in cover order
  bool collectedBalloon = false;
  bool clearedOrdinary = false;    // an ordinary card left: the missions count its suit
  bool boardCleared = false;
  int32_t streak = 0;              // matchNums after the play
  bool undoListGrew = false;
  MeterStep meter;
};

// What a draw did.
struct DrawResult {
  CardId card = NO_CARD;
  CardId previous = NO_CARD;
  bool dealt = false;      // its value came now (it was not fixed)
  bool helpCard = false;   // dealt next to a tableau card after a long run of draws
  bool pileEmpty = false;
  int32_t dotsTaken = 0;   // meter dots the draw cleared
  bool undoListGrew = false;
};

// What an undo did.
struct UndoResult {
  CardId card = NO_CARD;      // the card that went back
  CardId current = NO_CARD;   // the current card now
  bool wasDrawn = false;      // back on top of the pile; else back in its slot
  CardId belowTop = NO_CARD;  // a drawn card's new neighbour below it in the pile
  std::vector<CardId> coveredAgain;  // face-up cards it lies on again (now face down)
  int32_t dotsRestored = 0;   // an undone draw gave the meter its dots back
  bool dotRemoved = false;    // an undone play took one dot off
  std::vector<CardId> arrowsStepped;  // arrow cards stepped back before the card went back
};

// What a +2 or coin card collected from the table did.
struct CollectResult {
  CardId card = NO_CARD;
  std::vector<CardId> uncovered;
  std::vector<CardId> added;  // a +2 card's cards, now under the pile
  bool collectedBalloon = false;
  bool boardCleared = false;
};

// What the wild booster did.
struct WildResult {
  CardId card = NO_CARD;  // the new wild card, now current
  CardId previous = NO_CARD;
  bool undoListGrew = false;
};

// A card put into the pile from outside the draws.
struct InsertResult {
  CardId card = NO_CARD;
  int32_t index = 0;          // its place in the pile when it went in (0 = bottom)
  bool pileWasEmpty = false;  // it is the top card
};

// What taking a card off the tableau (not a play) did.
struct RemoveResult {
  CardId card = NO_CARD;
  bool clearedOrdinary = false;
  bool collectedBalloon = false;
  bool boardCleared = false;
};

// A hammer card leaving the table to strike.
struct HammerResult {
  CardId hammer = NO_CARD;
  std::vector<CardId> uncovered;
  bool collectedBalloon = false;
};

// What breaking a chain did: the current card was thrown at it and the one
// before it became current again, or a fresh card came from the pile.
struct ChainResult {
  CardId chained = NO_CARD;
  CardId thrown = NO_CARD;    // the current card that broke it
  CardId current = NO_CARD;   // the current card now
  bool keptThrown = false;    // nothing could take its place: it stays current
  std::optional<DrawResult> drawn;  // the pile's top card became current
};

// What a card that has just turned face up does at once.
struct FlipReaction {
  enum class Kind { None, Collect, Strike };
  Kind kind = Kind::None;
  CardId hammer = NO_CARD;  // the hammer that strikes
};

// How a legal tap on a tableau card is carried out.
enum class TapKind { Play, Collect, BreakChain };

// What a tap on a card came to.
enum class TapResult {
  Ignored,      // no card that takes taps: a pile card under the top, a card gone from the table
  Refused,      // a covered tableau card, or one the match rule does not allow
  DrawRefused,  // the pile under a wild current card, which must be covered first
  DrawHeld,     // tutorial mode: no draw while a tableau card is playable
  Played,
  Collected,
  ChainBroken,
  Drawn,
};

// Everything one tap did, for the screen to show in one go.
struct TapOutcome {
  TapResult result = TapResult::Ignored;
  CardId card = NO_CARD;
  // The playable tableau cards when the tap was judged, in key order (after
  // a refusal and for a draw): a draw past them misses them.
  std::vector<CardId> playable;
  PlayResult played;        // Played
  CollectResult collected;  // Collected
  ChainResult chain;        // ChainBroken
  DrawResult drawn;         // Drawn
  std::vector<CardId> arrowsStepped;  // the arrow cards that stepped after the move
};

class TableModel {
 public:
  TableModel(RuleRandom& random, int32_t level);

  // ----- the deal
  // Sets the meter's type: the given one, or a random one (never type 0 below level 5).
  void setHitType(int32_t type);
  void setRandomHitType();
  // The level's first type: coins on level 2 (its tips explain that meter), else random.
  void setFirstHitType();
  // Deals the level: balloon slots first (with `balloons`), then the tableau
  // in key order with its fixed and special cards, random ranks from the deck,
  // the cover counts, and the pile with its fixed cards. The file must have
  // passed the level parser.
  void deal(const MapData& map, bool balloons);
  // The first current card: the pile's top goes into the history and is drawn.
  DrawResult openingDraw();

  // ----- moves
  // A tap on a card, judged and carried out in one call: a tableau card is
  // played, collected or thrown at as its kind says, the pile's top card is
  // drawn, and the arrow cards step after the move. In tutorial mode a draw
  // waits while a tableau card is playable. The cards a move uncovers turn
  // face up later (flip), as the screen shows them turning.
  TapOutcome tap(CardId id, bool tutorial = false);
  // A face-up tableau card with nothing on it that the match rule allows.
  bool canPlay(CardId id) const;
  // Plays it (canPlay must hold). A play that fills the meter says which
  // reward is due; the new meter's type comes with startNextMeter.
  PlayResult play(CardId id);
  // False while the current card is a wild card, which must be covered first, or the pile is empty.
  bool canDraw() const;
  // Draws the pile's top card (canDraw must hold).
  DrawResult draw();
  // Turns a card face up, dealing its value from the deck if it has none.
  // False (and nothing changes) for a covered or already face-up card.
  bool flip(CardId id);
  // Turns a card face down again (undo does it for the cards it covers).
  void flipBack(CardId id) { card(id).faceUp = false; }
  // The history holds the current card and at least one before it.
  bool canUndo() const { return undo_.size() >= 2; }
  // Takes the current card back where it came from (canUndo must hold).
  UndoResult undo();
  // Cuts the history to its last entry once a +2, coin or hammer card was
  // collected, so no undo reaches back past it; true when it held 2 or more.
  bool clearUndoListByAdd2Card();

  // ----- special cards (table_model_specials.cpp)
  static TapKind tapKindOf(int32_t code);
  // A +2 or coin card pays out when it turns face up, a hammer or an ice card
  // calls the other; everything else does nothing.
  FlipReaction reactionTo(CardId flipped) const;
  // A +2 or coin card leaves the table and pays out: two undealt cards under
  // the pile for a +2 card, 40 coins won for a coin card.
  CollectResult collect(CardId id);
  // The first face-up, not moving hammer in key order (NO_CARD if none) / whether such an ice card exists.
  CardId findHumerCard() const;
  bool findIceCard() const;
  // The hammer leaves the table and starts moving.
  HammerResult hammerPick(CardId hammer);
  // The first face-up, not moving ice or double-ice card, which starts moving
  // so no second strike picks it; NO_CARD if none.
  CardId takeIceTarget();
  // The strike lands: double ice becomes ice, ice an ordinary card. Returns the new code.
  int32_t breakIce(CardId target);
  // A legal tap on a chained card: the current card is thrown at the chain,
  // which breaks; the card becomes ordinary and stays on the table.
  ChainResult breakChain(CardId chained);
  // Every face-up, not moving arrow card on the table steps its rank after a
  // move / back before an undo; returns the cards that stepped.
  std::vector<CardId> checkUpOrDown();
  std::vector<CardId> backUpOrDown();

  // ----- boosters (table_model_boosters.cpp)
  // The wild booster: a new wild card becomes the current card.
  WildResult playWild();
  // +5: five undealt cards onto the pile, bottom first.
  std::vector<CardId> addFiveCards();

  // ----- extra draw cards (table_model_extra_cards.cpp)
  // One card at a random place in the pile, or the top of an empty pile;
  // undealt, or a wild card.
  InsertResult insertAtRandom(bool wild);
  // k undealt cards under the pile; the first one made ends highest of them.
  std::vector<CardId> insertUnderPile(int32_t k);
  // Face-up ordinary tableau cards in key order, at most `count`.
  std::vector<CardId> removableCards(int32_t count) const;
  // Takes a tableau card off the table: its slot empties, it covers on until releaseCovers.
  RemoveResult removeFromTableau(CardId id);
  // A card that left the table stops covering the cards under it; returns
  // the ones it was the last cover of, in cover order.
  std::vector<CardId> releaseCovers(CardId id);

  // ----- the combo meter (table_model_combo.cpp)
  // Dots a meter of this type needs: 6, 5 or 4.
  static int32_t meterTarget(int32_t type);
  // Gives what a full meter of this type earned: a wild card (0) or an
  // undealt card (1) at a random place in the pile, or 20 coins won (2).
  std::optional<InsertResult> giveMeterReward(int32_t type);
  // After a play that filled the meter, once the played card has left the
  // table: the new meter's type, from the rules stream (never a wild below
  // level 5). On level 2 the tutorial's step decides it instead, when given,
  // and may move on.
  void startNextMeter(int32_t* gradeStep = nullptr);

  // ----- queries
  // The match rule against the current card (false without one).
  bool checkPickCard(CardId id) const;
  // Face up, not moving and playable: what the searches for a playable card take.
  bool isPlayableCandidate(CardId id) const;
  // Any tableau card that is a candidate / all of them in key order.
  bool anyPlayable() const;
  std::vector<CardId> playableCards() const;
  // The first candidate in key order, or NO_CARD.
  CardId firstPlayable() const;
  // A tableau card with nothing on it that has not turned face up yet.
  bool uncoveredWaiting() const;
  // The help card's number: next to the first tableau card that could be
  // played (face up, not moving, neither ice nor hammer).
  int32_t getRightCard();

  int32_t level() const { return level_; }
  const TableCard& card(CardId id) const { return cards_[static_cast<size_t>(id)]; }
  // Direct access for the screen's effects (jumping, balloons) and for tests.
  TableCard& card(CardId id) { return cards_[static_cast<size_t>(id)]; }
  size_t cardCount() const { return cards_.size(); }
  // Tableau slots by key; NO_CARD once the card left the table.
  const std::vector<CardId>& slots() const { return slots_; }
  // The pile, bottom first; back() is drawn next.
  const std::vector<CardId>& pile() const { return pile_; }
  // Every card that became current, oldest first.
  const std::vector<CardId>& undoList() const { return undo_; }
  CardId current() const { return current_; }
  // Tableau indices that carry a balloon (repeats allowed).
  const std::vector<int32_t>& diamondCardList() const { return diamondCardList_; }
  int cardsLeft() const;
  bool boardCleared() const { return cardsLeft() == 0; }
  Deck& deck() { return deck_; }
  const Deck& deck() const { return deck_; }

  // Steps a face-up card's rank by +1 or -1, K and A wrapping; false for a face-down card.
  bool stepRank(CardId id, int32_t step);
  // Sets a card's suit, rank and kind (the face follows on screen).
  void initCard(CardId id, int32_t suit, int32_t rank, int32_t code);
  // Sets a card up as a special kind: colour cards and coloured wilds force
  // their suit, a chained card written as 62 becomes 6.
  void initSpecial(CardId id, int32_t suit, int32_t rank, int32_t code);
  // A new card for the pile (the wild booster's card, extra cards); returns its id.
  CardId addCard(int32_t group);
  // Appends to the history from level 3 on (every move does it itself); true when it grew.
  bool addUndoList(CardId id);

  // ----- the end of a won level (the pile itself stays as it is)
  // The win's own coins and points.
  void addWinBonus();
  // The coins and points of the pile card at `index` (0 = bottom), burned at the win.
  void burnPileCard(int32_t index);

  TableCounters counters;

 private:
  void dealTableauCard(const CardData& d, CardId id);
  // A tableau card leaves its slot: its covers count down (the cards it was
  // the last cover of are returned) and its balloon is taken.
  std::vector<CardId> leaveTable(CardId id, bool& collectedBalloon);
  // Empties its slot and takes its balloon (true if it carried one).
  bool leaveSlot(CardId id);
  std::vector<CardId> stepArrows(bool forward);
  DrawResult drawFlipCard();
  void onHit(PlayResult& played);
  int32_t offHit();

  RuleRandom* random_;
  int32_t level_;
  Deck deck_;
  std::vector<TableCard> cards_;
  std::vector<CardId> slots_;
  std::vector<CardId> pile_;
  std::vector<CardId> undo_;
  CardId current_ = NO_CARD;
  std::vector<int32_t> diamondCardList_;
};
