#pragma once
// The home tutorial's garden at map level 4: the garden's page, its first
// harvest and its hourly rhythm, then back to the map.
#include "game/frame/home_tutorial.h"

class HarvestTutorial {
 public:
  static constexpr int32_t LEVEL = 4;

  // The end of the map's advance: the first of the garden's steps.
  static bool showGrade(HomeTutorial& tutorial);
  static void showGardenStep(HomeTutorial& tutorial, int sub);
};
