#pragma once
// The season pass on the home screen: the monthly check that starts a new
// season or shows the pass button (with its badge when a level is ready and
// the "+3" of a won level), and the button's popup.
#include <cstdint>

class PassHome {
 public:
  static constexpr const char* BUTTON = "btn_Pass";
  static constexpr int32_t EXP_PER_WIN = 3;
  // The year of the season's month (TimeInfo keeps only the month).
  static constexpr const char* YEAR_PREF = "pass_year";

  static void InitPass();
  static void ShowGoldPassLayer();

 private:
  static void playPlusThree();
};
