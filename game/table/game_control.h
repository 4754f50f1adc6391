#pragma once
// The game screen's controller: one per level. The rules and the state of a
// turn live in its TableModel; the controller runs the start sequence
// (adaptation, state, deck, screen, level file, deal, opening flip and first
// draw), judges taps through the model and turns each move's result into the
// cards' animations, the sounds and the calls out to the features.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component_ref.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "game/state/run_values.h"
#include "game/table/card.h"
#include "game/table/engine_rule_random.h"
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

  // Runs the start sequence on the screen built from the "GameScene" layout.
  // False when the level file could not be used (the error is in loadError,
  // a toast is shown and the screen returns to the previous one).
  bool startGame();

  // ----- start sequence
  void initAdapt();
  void initData();
  void initCardState();
  void initUi();
  bool loadMap();
  void initGameCard();
  Card* createGameCard(const CardData& d, int index);
  void initDrawCard();
  void checkFlipCard();
  void resetDrawPos();

  // ----- the model and the cards' views
  TableModel& model() { return *model_; }
  const TableModel& model() const { return *model_; }
  // The view of a model card (null once it was destroyed, or for no card).
  Card* view(CardId id) const;
  // A view for a card the model just made, under the board.
  Card* createCardView(CardId id);

  // The model's lists as views, by the names the rest of the game uses.
  std::vector<Card*> gameCards() const;  // by key; null once the card left the table
  std::vector<Card*> drawCards() const;  // bottom first; back() is drawn next
  std::vector<Card*> undoCards() const;
  Card* curCard() const;

  // ----- the deck
  int32_t getCard() { return model_->deck().getCard(); }
  bool subCard(int32_t number) { return model_->deck().subCard(number); }
  int32_t recoverCard() { return model_->deck().recoverCard(); }

  // ----- taps and the play rules
  void onGameCardClick(Card& tapped);
  void onDrawCardClick(Card& tapped);
  bool checkPickCard(const Card& tapped) const;
  // A tableau card the searches for a playable card count: face up, not moving, playable.
  bool isPlayableCandidate(const Card* card) const;
  bool checkGameCanPick(bool wiggle);
  Card* GetCanPickCard();
  // Plays a tableau card the rules allow (Card::pickOut).
  void playCard(Card& card);
  // Draws the pile's top card (Card::flipToCurrent).
  void drawCard(Card& card);
  // A tableau card has left the table.
  void pickOut(int32_t key);
  void drawFlipCard(const DrawResult& drawn);
  int32_t getRightCard() { return model_->getRightCard(); }
  void showNoCard();
  void showGrade();
  void onCardFlipped(Card* card);

  // ----- hint arrows
  void showGreadeTip();
  void showDrawCardTip();
  void hideGreadeTip();
  void addJianTou(engine::Vec2 at);

  // ----- the combo meter, the boosters, the special cards, the extra draw cards and the level end
  void onHit(const PlayResult& played);
  void offHit(const DrawResult& drawn);
  void addUndoList(Card* card);
  // Cuts the history to the current card and hides the undo button.
  void clearUndoListByAdd2Card();
  void checkUpOrDown();
  void showAdBox();
  bool BringTools();
  void WatchBringVideo(int32_t rewardType);
  // The two undealt cards a collected +2 card put under the pile fly there from `from`.
  void add2Card(engine::Vec2 from, const std::vector<CardId>& added);
  // A coin card's payout at its place: the cue and 20 flying coins (the
  // model counted its 40 coins won as it was collected).
  void addCoinCard(engine::Vec2 at);
  void EarnMoney(int32_t key, engine::Node* balloon);

  // ----- special cards (game_control_specials.cpp, _ice.cpp, _chain.cpp)
  // A +2 or coin card leaves the table and pays out.
  void collectCard(Card& card);
  // A legal tap on a chained card: the current card is thrown at the chain.
  void breakChain(Card& chained);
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
  // A booster button that its free-use tip lifted onto the board goes back to the bottom bar.
  void putButtonBackInBar(engine::Node* button);
  void showUndoTip();
  void showAdd5Tip();
  void showWildTip();
  void setHitType(std::optional<int32_t> type = std::nullopt);

  // ----- the level's end (game_control_score.cpp, game_control_level_end.cpp)
  // Tweens the score bar to the score over `duration` seconds and lights the stars it reached.
  void updataScore(float duration);
  void showWin();
  // The test panel's win: the win sequence at once, only while the level is
  // in play (dealt, its end not begun), so a second press pays nothing.
  bool winAtOnce();
  void showLogo();
  void fireword1();
  void fireword2();
  // The give-up button: the give-up confirmation (or the challenge's target-lost popup).
  void ExitGame();
  // Opens the lose popup with what the level won.
  void ShowLose();
  // Leaves the finished level for the map ("ChallengeLevel" in a challenge)
  // through the screen's fade picture; a test run opens the table again.
  void leaveLevel();

  // ----- the booster buttons (game_control_boosters.cpp, game_control_wild_add5.cpp)
  void onUndoClick();
  void onWildClick();
  void onAdd5CardClick();
  void showShop();
  void ShowPack(int32_t index);
  // Re-reads the balance and the owned boosters (after a shop or a reward paid).
  void RefreshCoin();

  // ----- the combo meter's view (game_control_combo.cpp)
  // An undone draw gave back `restored` dots; an undone play took one off.
  void undoHit(int32_t restored);
  void subOneHit();
  void addGold(int32_t streak);
  void getHitCoin(engine::Vec2 at, int32_t count);
  void addCoin();
  void ShowWildTip(int32_t index);
  // The meter's background, reward icon and icon place for its type.
  void showHitType();

  // ----- extra draw cards (game_control_extra_cards.cpp, game_control_pile_inserts.cpp)
  void add1Card();
  void addWildCard();
  void Bring1Card(engine::Vec2 from);
  void Bring2Card(engine::Vec2 from);
  void AddWildBegin();
  void Add3Card();
  void Add3CardBegin(int32_t count);
  void BringToolAni(int32_t wins);
  void remove3Card(int32_t count);
  // Card::removeOut: takes a tableau card away (not a play).
  void removeOut(Card& card, float delay);
  void GoldPassAddCard();

  // A level file to play instead of "Maps/map" + level (the command line's --level-file).
  static inline std::string& levelFile = RunState::values.levelFile;

  // The preference (1: on) that deals only deals the solver proves winnable.
  static constexpr const char* WINNABLE_DEALS_PREF = "winnable_deals";
  static bool winnableDealsOnly();
  // Replaces the level's open cards by a fixed deal proven winnable (game_control_winnable.cpp).
  void fixWinnableDeal();

  GameData& gameData() const;
  // True once every tableau slot is empty.
  bool boardCleared() const { return model_->boardCleared(); }
  // Cards still on the tableau.
  int cardsLeft() const { return model_->cardsLeft(); }

  // ----- screen parts
  engine::NodeRef loadImage, logo, panel, mainBg, gamePanel, actionNode, gameNode;
  engine::NodeRef topBg, bottomBg, wildBtn, add5Btn, undoBtn, exitGame, coinText, levelText;
  engine::NodeRef caidai1, caidai2, firework01, firework02, scoreBar, hitGuang;
  std::array<engine::NodeRef, 3> starImages;
  std::string starSprie = "ui/star";

  // ----- state of the screen (the turn's state is the model's)
  MapData mapData;
  float curPosX = 50;
  float curPosY = -470;

  int32_t coinNum = 0;
  int32_t toolUndoNum = 0, toolWildNum = 0, toolAdd5Num = 0;
  int32_t useAdd5_num = 0, useUndo_num = 0, useWild_num = 0;
  int32_t clickWildBtn = 0, clickAdd5Btn = 0;
  int32_t undoStartCost = 0, wildStartCost = 0, add5StartCost = 0;
  int32_t starNum = 0;
  int32_t curLevel = 1;
  std::unique_ptr<GameGrade> gameGrade;
  bool GuideSwitch = false;
  std::vector<engine::NodeRef> jiantouList;
  std::vector<engine::Tween> jiantouTweenList;
  bool freeUndo = false, freeAdd5 = false, freeWild = false;
  int32_t clickNum = 0;
  int32_t addCarding = 0;
  int32_t alreadyShowAd = 0;
  bool hasShowDrawCardTip = false;
  int32_t diamondNum = 0;
  // The level's own target on this screen (the challenge levels' tracker), if any.
  LevelTarget* challengeMgr = nullptr;
  engine::NodeRef adbox, dotBg, hitReward, hitRewardBg, coinAddObj, comboBar;
  std::vector<engine::NodeRef> hitDotList;

  // ----- our own bookkeeping (autoplay summary, errors)
  std::string mapName;      // "Maps/map5"
  std::string loadError;    // why the level could not be loaded
  double startTime = 0;     // game time at the start sequence
  double endTime = -1;      // game time when the board was cleared
  bool dealt = false;       // the deal and its opening draw are over
  // Meter rewards earned but not given yet (they follow the match by 1.1 s).
  int32_t comboRewardsPending = 0;
  // Booster uses and the coins they cost in this level, by Booster.
  int32_t boostersUsed[BOOSTER_KINDS] = {0, 0, 0};
  int32_t coinsSpent = 0;

 private:
  void findScreenParts();
  void afterDeal();
  void showBoosterPrice(engine::Node* button, int32_t owned, int32_t price);
  void failLoad(const std::string& error);
  // The history just grew: at two entries the undo button comes in.
  void onUndoListGrew();
  // The play's and the draw's flights and what the cards under a played card do.
  void animatePlay(Card& card, CardId previous);
  void scheduleUncoverFlips(const std::vector<CardId>& uncovered);
  // A card leaving the table sends its balloon to the counter and lets go of the marker.
  void sendBalloon(Card& card);
  engine::Node* board() const { return gameNode.get(); }
  // The level's end.
  void findLevelEndParts();
  void onBoardCleared();
  void lightStar(int index);
  void burnCard(Card& card);
  void openChallengeResult(const char* templateName, bool targetReached, bool boardCleared,
                           void (GameControl::*action)());
  void afterLevelComplete();
  void bindBoosterButtons();
  // Pays a booster press (not a free one); false when the shop opened instead.
  bool payBooster(Booster kind);
  // The button's face for its owned count, price or free use.
  void refreshBoosterFace(Booster kind);
  void undoDraw(Card& card, const UndoResult& undone, bool pileWasEmpty);
  void undoPlay(Card& card, const UndoResult& undone);
  void setUndoAccepts(bool accepts);
  void addHitDot(const TableCard& played, int32_t index);
  void giveComboReward(int32_t type);
  // Shape 1: one card from `from` into the pile at its place (timings by style).
  enum class InsertStyle { Reward, RewardWild, Bring, BringWild };
  void flyIntoPile(const InsertResult& inserted, engine::Vec2 from, InsertStyle style);
  // Shape 2: the cards the model has just put under the pile fly there from
  // `from`; `onTop`: over everything (+2).
  void flyUnderPile(const std::vector<CardId>& added, engine::Vec2 from, bool onTop, std::function<void()> done);

  // ----- what the table tells the rest of the game, all in game_control_reports.cpp
  void reportLevelStart();
  void reportLevelWon();
  void reportCardCleared(const TableCard& card);
  void reportMatch();
  void reportStreakBroken();
  void reportBooster(Booster kind);
  void reportComboMeterFilled();
  void openPreLevelOffer();
  bool challengeTargetComplete() const;
  void reportChallengeLevel(const char* outcome);

  EngineRuleRandom ruleRandom_{engine::Random::rules()};
  std::unique_ptr<TableModel> model_;
  std::vector<engine::ComponentRef<Card>> views_;  // by card id
};
