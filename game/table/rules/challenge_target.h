#pragma once
// A challenge level's streak target: a row of cards to play one after the
// other, each named by a colour kind and a rank. CheckTarget says whether a
// card that was just played meets one step of it; TargetStreak follows a
// level's plays, draws and undos to the point where the whole row was met,
// and freezes there. The challenge screen, the autoplay bot and the level
// rater all follow a streak through these two, so they agree on every move.
#include <cstdint>
#include <string>
#include <vector>

#include "game/table/rules/match_rule.h"

enum class ColorType : int32_t { Any = 0, Diamond = 1, Club = 2, Heart = 3, Spade = 4, Red = 5, Black = 6 };

constexpr int32_t COLOR_TYPE_LAST = 6;

// One step of a target: a colour kind and a rank (0: any rank).
struct TargetData {
  ColorType color = ColorType::Any;
  int32_t point = 0;
  bool operator==(const TargetData&) const = default;
};

// Whether `card` (its kind code, suit and rank) meets the step `target`.
bool CheckTarget(const TargetData& target, const MatchCard& card);

// The target in words, one rule for every level: runs of equal steps are
// counted ("2 red cards, then a black card", "a heart, then 2 clubs",
// "a 6, then a 7, then a red 8").
std::string targetText(const std::vector<TargetData>& target);

// What a play did to the streak.
struct StreakStep {
  bool met = false;        // the card met the step it was held to
  bool restarted = false;  // it missed: the streak began again (at 1 when it met the first step)
  bool completed = false;  // this play met the last step
};

// The streak of one level: how many steps the current run of plays has met,
// and that number after every entry of the table's undo history, so an undo
// goes back to the streak of the move it returns to. Once complete it never
// changes again.
class TargetStreak {
 public:
  explicit TargetStreak(std::vector<TargetData> target);

  // A play of `card` (the card that became current).
  StreakStep play(const MatchCard& card);
  // A draw ended the run of plays.
  void breakStreak();
  // A card became current that is no play (the wild booster's card): the streak stands.
  void keep();
  // An undo went back one history entry; false (nothing changes) at the first entry.
  bool undo();
  // A broken chain took the thrown card's entry off the history; the streak stands.
  void dropLast();
  // The history was cut to its last entry: nothing before it can be undone.
  void cut();

  const std::vector<TargetData>& target() const { return target_; }
  int32_t curTargetIndex() const { return curTargetIndex_; }
  bool complete() const { return complete_; }
  const std::vector<int32_t>& undoList() const { return undoList_; }

 private:
  std::vector<TargetData> target_;
  int32_t curTargetIndex_ = 0;
  bool complete_ = false;
  std::vector<int32_t> undoList_ = {0};  // the opening card's entry
};
