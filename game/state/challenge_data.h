#pragma once
// One challenge level of a page's configuration ("data/ChallengeConfig" + page).
#include <cstdint>
#include <string>
#include <vector>

// One step of a challenge's streak target: a colour kind (0 any, 1 to 4 the
// suits, 5 red, 6 black) and a rank (0 any).
struct TargetData {
  int32_t color = 0;
  int32_t point = 0;
};

class ChallengeData {
 public:
  std::string level;  // the label of the start popup
  int32_t cost = 0;   // the entry fee, also the clear bonus of a win
  std::vector<TargetData> target;
  std::string txt;
};
