#pragma once
// The home tutorial's steps at map level 13: a sticker pack, the album tab,
// then the daily missions' button (from the home tab), whose tap ends it.
#include "game/frame/home_tutorial.h"

class MissionsTutorial {
 public:
  static constexpr int32_t LEVEL = 13;
  static constexpr int32_t MISSIONS_STEP = 3;  // the home tab shows the missions step
  static constexpr int32_t BUTTON_STEP = 4;    // the missions button is lit
  static constexpr int32_t PAGE_STEP = 5;      // the missions page opened from it

  // The end of the map's advance, and the next step of the sequence.
  static bool showGrade(HomeTutorial& tutorial);
  // The home tab at MISSIONS_STEP: the missions button is lit.
  static bool showGrade_13TaskBtn(HomeTutorial& tutorial);
  // The missions button tapped at BUTTON_STEP: the tutorial is over.
  static void taskButtonTapped(HomeTutorial& tutorial);
  // A claimed mission's progress shown on the missions page (the page's step 5).
  static void showTaskComplete(HomeTutorial& tutorial);

 private:
  static void showAlbumStep(HomeTutorial& tutorial);
};
