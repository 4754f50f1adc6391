#pragma once
// The game screen's controller: one per level. The rules and the state of a
// turn live in its TableModel; the controller runs the start sequence
// (adaptation, state, deck, screen, level file, deal, opening flip and first
// draw), hands every tap to the model in one call and shows what it did:
// the cards' animations and sounds here, the booster bar, the combo meter,
// the pile, the hint arrows and the level's end in presenters that own their
// part of the screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component_ref.h"
#include "engine/node.h"
#include "game/frame/player_stats.h"
#include "game/frame/screen_layout.h"
#include "game/state/run_values.h"
#include "game/table/booster_bar.h"
#include "game/table/card.h"
#include "game/table/combo_meter.h"
#include "game/table/draw_pile.h"
#include "game/table/engine_rule_random.h"
#include "game/table/hint_arrows.h"
#include "game/table/level_end.h"
#include "game/table/rules/booster_price.h"
#include "game/table/rules/map_data.h"
#include "game/table/rules/table_model.h"

class GameGrade;
class LevelTarget;
class GameData;

class GameControl : public engine::Component {
 public:
  GameControl();
  ~GameControl() override;
  void onDestroy() override;
  // A resized window lays the screen out again, as a start at that size would.
  void update(float dt) override;

  // Runs the start sequence on the screen built from the "GameScene" layout.
  // False when the level file could not be used (the error is in loadError,
  // a toast is shown and the screen returns to the previous one).
  bool startGame();

  // ----- start sequence
  // The screen's parts follow the window (see ScreenLayout); the pile's row keeps to the bottom bar.
  void initAdapt();
  void layOut();
  void initData();
  void initCardState();
  void initUi();
  bool loadMap();
  void initGameCard();
  Card* createGameCard(const CardData& d, int index);
  void initDrawCard();
  void checkFlipCard();

  // ----- the model, the cards' views and the presenters
  TableModel& model() { return *model_; }
  const TableModel& model() const { return *model_; }
  // The view of a model card (null once it was destroyed, or for no card).
  Card* view(CardId id) const;
  // A view for a card the model just made, under the board.
  Card* createCardView(CardId id);
  engine::Node* board() const { return gameNode.get(); }
  BoosterBar& boosterBar() { return boosterBar_; }
  const BoosterBar& boosterBar() const { return boosterBar_; }
  ComboMeter& comboMeter() { return comboMeter_; }
  const ComboMeter& comboMeter() const { return comboMeter_; }
  DrawPile& drawPile() { return drawPile_; }
  const DrawPile& drawPile() const { return drawPile_; }
  HintArrows& hintArrows() { return hintArrows_; }
  const HintArrows& hintArrows() const { return hintArrows_; }
  LevelEnd& levelEnd() { return levelEnd_; }
  const LevelEnd& levelEnd() const { return levelEnd_; }

  // The model's lists as views, by the names the rest of the game uses.
  std::vector<Card*> gameCards() const;  // by key; null once the card left the table
  std::vector<Card*> drawCards() const;  // bottom first; back() is drawn next
  std::vector<Card*> undoCards() const;
  Card* curCard() const;

  // ----- the deck
  int32_t getCard() { return model_->deck().getCard(); }
  bool subCard(int32_t number) { return model_->deck().subCard(number); }
  int32_t recoverCard() { return model_->deck().recoverCard(); }

  // ----- a tap (game_control_play.cpp): the model judges and carries it out
  // in one call (TableModel::tap); the screen shows the outcome.
  void onCardClick(Card& tapped);
  bool checkPickCard(const Card& tapped) const;
  bool checkGameCanPick(bool wiggle);
  Card* GetCanPickCard();
  // A tableau card has left the table.
  void pickOut(int32_t key);
  // The drawn card flies onto the current spot; the pile closes up behind it.
  void drawFlipCard(const DrawResult& drawn);
  int32_t getRightCard() { return model_->getRightCard(); }
  void showGrade();
  void onCardFlipped(Card* card);
  // A match (the meter's step is the model's) / a draw that broke the streak.
  void onHit(const PlayResult& played);
  void offHit(const DrawResult& drawn);
  void addUndoList(Card* card);
  // Cuts the history to the current card and hides the undo button.
  void clearUndoListByAdd2Card();
  // The arrow cards show the ranks the last move stepped them to.
  void checkUpOrDown(const std::vector<CardId>& stepped);
  // Covered cards turn face up 0.2 s after their last cover left.
  void scheduleUncoverFlips(const std::vector<CardId>& uncovered);

  // ----- the booster presses, by the names the rest of the game uses
  void onUndoClick() { boosterBar_.onUndoClick(); }
  void onWildClick() { boosterBar_.onWildClick(); }
  void onAdd5CardClick() { boosterBar_.onAdd5CardClick(); }
  void RefreshCoin() { boosterBar_.RefreshCoin(); }

  // ----- special cards (game_control_specials.cpp, _ice.cpp, _chain.cpp)
  // A +2 or coin card leaves the table and pays out.
  void collectCard(Card& card, const CollectResult& collected);
  // A legal tap on a chained card threw the current card at the chain.
  void breakChain(Card& chained, const ChainResult& broken);
  // The hammer card leaves the table and strikes (Card::hammerPick).
  void strikeWith(Card& hammer);
  // The first face-up, not moving hammer's key, or -1 / whether such an ice card waits.
  int32_t findHumerCard() const;
  bool findIceCard() const;
  // The hammer effect flies from `from` to the first waiting ice card and breaks it.
  void hummerCard(engine::Vec2 from);
  // The arrow cards the undo stepped back show their ranks (after TableModel::undo).
  void backUpOrDown(const UndoResult& undone);
  void showAdd2CardTip(Card& card);
  void EarnMoney(int32_t key, engine::Node* balloon);
  // A card leaving the table sends its balloon to the counter and lets go of the marker.
  void sendBalloon(Card& card);

  // ----- extra draw cards (game_control_extra_cards.cpp)
  void showAdBox(size_t pileBeforeDraw);
  bool BringTools();
  void WatchBringVideo(int32_t rewardType);
  void BringToolAni(int32_t wins);
  void remove3Card(int32_t count);
  // Card::removeOut: takes a tableau card away (not a play).
  void removeOut(Card& card, float delay);
  void GoldPassAddCard();
  void Add3Card() { drawPile_.Add3Card(); }

  // ----- the level's end, by the names the rest of the game uses
  void ExitGame() { levelEnd_.ExitGame(); }
  void ShowLose() { levelEnd_.ShowLose(); }
  void leaveLevel() { levelEnd_.leaveLevel(); }
  // The test panel's win: the win sequence at once, only while the level is
  // in play (dealt, its end not begun), so a second press pays nothing.
  bool winAtOnce() { return levelEnd_.winAtOnce(); }

  // ----- what the table tells the rest of the game, all in game_control_reports.cpp
  void reportLevelWon();
  // The level's figures for the player's statistics: its longest combo and the boosters used.
  PlayerStats::Level levelStats() const;
  void reportBooster(Booster kind);
  void reportComboMeterFilled();
  // The LevelTarget among the screen's parts becomes challengeMgr.
  void findLevelTarget();
  bool challengeTargetComplete() const;
  void reportChallengeLevel(const char* outcome);

  // A level file to play instead of "Maps/map" + level (the command line's --level-file).
  static inline std::string& levelFile = RunState::values.levelFile;

  // The preference (1: on) that deals only deals the solver proves winnable.
  static constexpr const char* WINNABLE_DEALS_PREF = "winnable_deals";
  static bool winnableDealsOnly();
  // Replaces the level's open cards by a fixed deal proven winnable (game_control_winnable.cpp).
  void fixWinnableDeal();

  GameData& gameData() const;
  // A part of the screen by its path under the screen (logged when it is missing).
  engine::Node* screenPart(const char* path) const;
  // True once every tableau slot is empty.
  bool boardCleared() const { return model_->boardCleared(); }
  // Cards still on the tableau.
  int cardsLeft() const { return model_->cardsLeft(); }

  // ----- screen parts the presenters share
  engine::NodeRef loadImage, panel, gamePanel, gameNode, exitGame;

  // ----- state of the screen (the turn's state is the model's)
  MapData mapData;
  float curPosX = 50;
  float curPosY = -470;
  int32_t curLevel = 1;
  std::unique_ptr<GameGrade> gameGrade;
  bool GuideSwitch = false;
  int32_t clickNum = 0;
  int32_t alreadyShowAd = 0;
  engine::NodeRef adbox;
  int32_t diamondNum = 0;
  // The level's own target on this screen (the challenge levels' tracker), if any.
  LevelTarget* challengeMgr = nullptr;

  // ----- our own bookkeeping (autoplay summary, statistics, errors)
  std::string mapName;      // "Maps/map5"
  std::string loadError;    // why the level could not be loaded
  double startTime = 0;     // game time at the start sequence
  double endTime = -1;      // game time when the board was cleared
  bool dealt = false;       // the deal and its opening draw are over
  // Booster uses and the coins they cost in this level, by Booster.
  int32_t boostersUsed[BOOSTER_KINDS] = {0, 0, 0};
  int32_t coinsSpent = 0;

 private:
  void findScreenParts();
  void afterDeal();
  // Level 5's free wild: its tip shows once no card can be played.
  void showFreeWildTipWhenStuck();
  void failLoad(const std::string& error);
  // The tap's outcome on screen, by what it came to.
  void refuseTap(Card& tapped, const TapOutcome& outcome);
  void showDraw(Card& tapped, const TapOutcome& outcome);
  void showMove(Card& tapped, const TapOutcome& outcome);
  // Every playable card wiggles, unless the tutorial points at them itself.
  void wiggleUnlessTutoring(const std::vector<CardId>& playable);
  // A played card: its flight, the cards it uncovered, what it cleared and matched.
  void playCard(Card& card, const PlayResult& played);

  void reportLevelStart();
  void reportCardCleared(const TableCard& card);
  void reportMatch();
  void reportStreakBroken();
  void reportChainBroken(const ChainResult& broken);
  void reportUndoHistoryCut();
  void openPreLevelOffer();

  EngineRuleRandom ruleRandom_{engine::Random::rules()};
  std::unique_ptr<TableModel> model_;
  std::vector<engine::ComponentRef<Card>> views_;  // by card id
  BoosterBar boosterBar_{*this};
  ComboMeter comboMeter_{*this};
  DrawPile drawPile_{*this};
  HintArrows hintArrows_{*this};
  LevelEnd levelEnd_{*this};
  engine::NodeRef mainBg_, topBg_, levelText_;
  ScreenLayout layout_;
  bool freeWildTipWaits_ = false;
};
