#pragma once
// The season pass on the home screen: the monthly check that resets the
// season or shows the pass button, the button's popup, and the experience a
// won level adds while the pass is open.
#include <cstdint>

class PassHome {
 public:
  static constexpr const char* BUTTON = "btn_Pass";
  static constexpr int32_t EXP_PER_WIN = 3;

  static void InitPass();
  static void ShowGoldPassLayer();
};
