#pragma once
// The end of a level on the game screen: the score bar and its stars, the
// cleared board, the win sequence with its pile burn, the level-complete
// show, giving up and the result popups. The popups themselves pay and
// save; the screen only hands them the result.
#include <array>
#include <cstdint>
#include <string>

#include "engine/node.h"

class Card;
class GameControl;

class LevelEnd {
 public:
  explicit LevelEnd(GameControl& screen) : gc_(screen) {}

  // Finds the banner, ribbons, fireworks, score bar and stars under the screen.
  void bind();

  // Tweens the score bar to the score over `duration` seconds and lights the stars it reached.
  void updataScore(float duration);
  // Every tableau slot is empty: the win, or a challenge level's result.
  void onBoardCleared();
  void showWin();
  // The win sequence at once, while the level is in play (the test panel's).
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

  engine::NodeRef logo, caidai1, caidai2, firework01, firework02, scoreBar;
  std::array<engine::NodeRef, 3> starImages;
  std::string starSprie = "ui/star";
  int32_t starNum = 0;

 private:
  void lightStar(int index);
  void burnCard(Card& card);
  void openChallengeResult(const char* templateName, bool targetReached, bool boardCleared,
                           void (LevelEnd::*action)());
  void afterLevelComplete();

  GameControl& gc_;
};
