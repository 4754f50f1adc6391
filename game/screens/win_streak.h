#pragma once
// The win-streak popup "Prefabs/winstreak": seven step markers along a bar
// and a column of the four milestones (wins 1, 3, 6 and 7), each of which
// starts the next levels with more help. After a win the map opens it with
// the step just earned still to come: the bar fills to it and the marker is
// revealed, a milestone with its glow and the column sliding to it.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/node.h"

class WinStreak : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/winstreak";
  static constexpr int32_t STEPS = 7;
  static constexpr int32_t MILESTONES = 4;
  static constexpr float COLUMN_STEP = 160;  // the milestone column moves this far per milestone

  int32_t winCount = 7;  // the steps shown
  std::array<engine::NodeRef, STEPS> dots;
  std::array<engine::NodeRef, MILESTONES> rewards;
  std::array<std::string, MILESTONES> itemSps = {"ui/streak_m1", "ui/streak_m2", "ui/streak_m3", "ui/streak_m4"};
  engine::NodeRef barImage;
  bool isMove = false;
  std::function<void()> callBack;

  // The milestone a step reaches (0 to 3), if it is one: steps 1, 3, 6 and 7.
  static std::optional<int32_t> milestoneOf(int32_t step);
  // The streak after a won level: one step more, held at 8 (the step after
  // the last, which shows no popup) while a streak runs.
  static int32_t stepAfterWin(int32_t count);

  void start() override;
  void InitUi();
  void SetMove(std::function<void()> callback);
  void MoveNext();
  void GoClick();
  void CloseClick();

 private:
  void findParts();
  // Step s in its reached look, at once or with the glows and the column's slide.
  void reveal(int32_t step, bool animated);
  void markReached(int32_t milestone);
  void close();
  bool closed_ = false;
};
