#pragma once
// The game screen's controller: one per level. It owns the board, the draw
// pile, the current card, the deck and the level's counters; it runs the
// start sequence (adaptation, state, deck, screen, level file, deal, opening
// flip and first draw) and the play rules the cards call into.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"
#include "game/table/card.h"
#include "game/table/deck.h"
#include "game/table/map_data.h"

class GameGrade;
class ChallengeMgr;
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
  void analyDrawCard();
  void initDrawCard();
  void checkFlipCard();
  void resetDrawPos();

  // ----- the deck
  int32_t getCard() { return gameCardState.getCard(); }
  bool subCard(int32_t number) { return gameCardState.subCard(number); }
  int32_t recoverCard() { return gameCardState.recoverCard(); }

  // ----- play rules
  bool checkPickCard(const Card& tapped) const;
  // A tableau card the searches for a playable card count: face up, not moving, playable.
  bool isPlayableCandidate(const Card* card) const;
  bool checkGameCanPick(bool wiggle);
  Card* GetCanPickCard();
  void pickOut(int32_t key);
  void drawFlipCard();
  int32_t getRightCard();
  void showNoCard();
  void showGrade();
  void onCardFlipped(Card* card);

  // ----- hint arrows
  void showGreadeTip();
  void showDrawCardTip();
  void hideGreadeTip();
  void addJianTou(engine::Vec2 at);

  // ----- hooks filled in by the booster, combo, special-card, extra-card and level-end features
  void onHit();
  void offHit();
  void addUndoList(Card* card);
  void checkUpOrDown();
  void showAdBox();
  bool BringTools();
  void WatchBringVideo(int32_t rewardType);
  void EarnMoney(int32_t key, engine::Node* balloon);
  void showUndoTip();
  void showAdd5Tip();
  void showWildTip();
  void setHitType(std::optional<int32_t> type = std::nullopt);
  void showWin();
  void ExitGame();

  // A level opened from the command line: its result is not written to the save file.
  static inline bool isTestRun = false;

  GameData& gameData() const;
  // True once every tableau slot is empty.
  bool boardCleared() const;
  // Cards still on the tableau.
  int cardsLeft() const;

  // ----- screen parts
  engine::NodeRef loadImage, logo, panel, mainBg, gamePanel, actionNode, gameNode;
  engine::NodeRef topBg, bottomBg, wildBtn, add5Btn, undoBtn, exitGame, coinText, levelText;

  // ----- state
  MapData mapData;
  std::vector<CardRef> gameCards;
  std::vector<CardRef> drawCards;  // bottom first; back() is drawn next
  std::map<std::string, int32_t> drawDict;
  std::vector<CardRef> undoCards;
  Deck gameCardState;
  CardRef curCard;
  float curPosX = 50;
  float curPosY = -470;

  int32_t coinNum = 0;
  int32_t toolUndoNum = 0, toolWildNum = 0, toolAdd5Num = 0;
  int32_t useAdd5_num = 0, useUndo_num = 0, useWild_num = 0;
  int32_t clickWildBtn = 0, clickAdd5Btn = 0;
  int32_t undoStartCost = 0, wildStartCost = 0, add5StartCost = 0;
  int32_t hitNums = 0, hitType = 0, offIndex = 0, offNums = 0, matchNums = 0;
  int32_t missNum = 0;
  int32_t totalMatchNum = 0, starNum = 0, scoreNum = 0;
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
  std::vector<int32_t> diamondCardList;
  ChallengeMgr* challengeMgr = nullptr;

  // ----- our own bookkeeping (autoplay summary, errors)
  std::string mapName;      // "Maps/map5"
  std::string loadError;    // why the level could not be loaded
  int32_t drawCount = 0;    // draws the player made
  int32_t matchCount = 0;   // tableau cards played
  int32_t longestStreak = 0;
  double startTime = 0;     // game time at the start sequence
  double endTime = -1;      // game time when the board was cleared

 private:
  void findScreenParts();
  void afterDeal();
  void showBoosterPrice(engine::Node* button, int32_t owned, int32_t price);
  void failLoad(const std::string& error);
  engine::Node* board() const { return gameNode.get(); }
};
