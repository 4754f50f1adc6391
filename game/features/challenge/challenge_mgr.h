#pragma once
// The challenge levels' target tracker, a behaviour of the challenge game
// screen's target strip: one icon per step of the level's target, ticked as
// the streak meets them. It follows the table's plays, draws, boosters and
// undo history through the game's events, keeps one streak entry for every
// entry of the table's undo history (so an undo goes back to the streak of
// the move it returns to) and answers the screen's question whether the
// level's streak target was reached. Once complete it never changes again.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/node.h"
#include "game/frame/level_target.h"
#include "game/table/rules/challenge_target.h"
#include "game/table/rules/match_rule.h"

class ChallengeMgr : public engine::Component, public LevelTarget {
 public:
  // One step's icon; its first child is the tick.
  static constexpr const char* ICON_TEMPLATE = "challenge/targetIcon";
  static constexpr float ICON_GAP = 8;
  static constexpr float STRIP_IN = 0.6f;
  static constexpr float ICONS_OUT = 0.7f;
  static constexpr float TEXT_IN = 0.4f;

  // Lays out the strip for the level being played and follows the table's events.
  void awake() override;
  // After every play, with the card that just became current.
  void OnChallenge(const MatchCard& card);
  void OffChallenge();
  void undoChallenge();
  bool targetComplete() const override { return streak_ && streak_->complete(); }
  int32_t targetProgress() const override { return curTargetIndex(); }

  int32_t curTargetIndex() const { return streak_ ? streak_->curTargetIndex() : 0; }
  const std::vector<int32_t>& undoList() const;

  engine::NodeRef panelObj;
  engine::NodeRef obj;
  engine::NodeRef removeTxt;
  int32_t targetNum = 0;
  std::vector<engine::NodeRef> targetNodes;

 private:
  void buildIcons();
  // Ticks shown on the first `curTargetIndex` icons only.
  void showTicks();
  void celebrate();

  std::optional<TargetStreak> streak_;
};
