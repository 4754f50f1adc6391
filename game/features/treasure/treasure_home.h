#pragma once
// The treasure event on the home screen: its dated window and button, the
// settlement popup when a window ended (or a new one began) with balloons
// left, the discounted-start countdown on the start button, and the
// balloons a won level brought flying to the button.
#include <cstdint>

class HomeScreen;

class TreasureHome {
 public:
  static constexpr const char* BUTTON = "diamondBtn";

  static void InitTreasure();
  static void OnDiamondClick();
  // The balloons of the won level fly from above the start button to the button.
  static void FlyDiamonds(HomeScreen& home);

 private:
  // The event is off: no button, no balloons on the table; balloons left are settled.
  static void closeEvent(const char* settlement);
};
