#pragma once
// The challenge mode on the home screen: its button from level 21, the way
// to the challenge map, and the level-21 tutorial step after the rating.
#include <cstdint>

class HomeScreen;
class HomeTutorial;

class ChallengeHome {
 public:
  static constexpr const char* BUTTON = "challengeBtn";
  static constexpr const char* SCENE = "ChallengeLevel";
  static constexpr int32_t TUTORIAL_LEVEL = 21;

  static void InitButton();
  static void JumpToChallenge(HomeScreen& home);
  static bool showGrade_ChallengeTaskBtn(HomeTutorial& tutorial);
};
