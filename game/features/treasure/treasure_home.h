#pragma once
// The treasure event on the home screen: its dated window and button, the
// settlement popup when a window ended with balloons left, and the balloons
// a won level brought flying to the button.
#include <cstdint>

class HomeScreen;

class TreasureHome {
 public:
  static constexpr const char* BUTTON = "diamondBtn";
  static constexpr int TREASURE_DAYS = 28;

  static void InitTreasure();
  static void OnDiamondClick();
  // The balloons of the won level fly from above the start button to the button.
  static void FlyDiamonds(HomeScreen& home);
};
