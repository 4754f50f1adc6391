#include "game/screens/main_grade.h"

#include "game/screens/main_scene.h"

MainGrade::MainGrade(MainScene& main) : main_(main) {}

void MainGrade::hideLockedButtons(int32_t level) {
  struct Gate {
    engine::NodeRef* button;
    bool locked;
  };
  const Gate gates[] = {
      {&main_.starCheckBtn, level < 3}, {&main_.harvestBtn, level <= 3}, {&main_.videoBtn, level <= 13},
      {&main_.taskBtn, level <= 12},    {&main_.streakBtn, level <= 31},
  };
  for (const Gate& gate : gates)
    if (*gate.button && gate.locked) (*gate.button)->setActive(false);
}
