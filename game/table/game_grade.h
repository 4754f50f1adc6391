#pragma once
// The in-game tips of a game screen: the tutorial steps of the first levels
// (a per-level step counter the screen asks at fixed moments whether a tip is
// due), the introductions of special cards, and the one-off tips for the free
// boosters, the +2 card, the card-combo reward and the first balloon. A tip
// is the shared overlay GradeCtrl, made from "Prefabs/grade" on first use.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/component_ref.h"
#include "engine/core/math.h"

class GameControl;
class GradeCtrl;
class Card;
namespace engine {
class Node;
}

class GameGrade {
 public:
  // The level whose first +2 card waits for a tap under its tip.
  static constexpr int32_t ADD2_TIP_LEVEL = 15;

  explicit GameGrade(GameControl* gameControl);

  // The level's tutorial state machine. With show false it may only advance
  // the step; true when the caller should wait and call again with show true.
  bool showGrade(bool show);
  // Makes the tip if there is none, shows it and fades it in.
  void creteGrade();
  // Hides the tip (if any) and the screen's dim panel.
  void hideGrade();
  void destroyGrade();
  // A point passed through the narrow-screen adjustment: y moves away from the centre.
  engine::Vec2 getActualPoint(engine::Vec2 point) const;

  // ----- the tips (each raises gradeStep, except the three free-booster tips)
  void showGrade_1_1();
  void showGrade_1_2();
  void showGrade_1_3();
  void showGrade_2_1();
  void showGrade_2_2();
  void showGrade_10();
  void showGrade_30();
  void showGrade_50();
  void showGrade_70();
  void showGrade_90();
  void showGrade_Combo(const std::string& text = "You won the Card Combo reward!");
  // The +2 card waits for a tap; tutorial mode goes on.
  void add2CardTip(engine::Node* card);
  void showGrade_Gem();
  void showUndoTip();
  void showAdd5Tip();
  void showWildTip();

  // The tip on screen, if any.
  GradeCtrl* tip() const { return gradeTip.get(); }
  // Where a tap reaches the tip's "continue", when one waits for it.
  std::optional<engine::Vec2> continuePoint() const;

  GameControl* gameControl = nullptr;
  int32_t curLevel = 1;
  engine::ComponentRef<GradeCtrl> gradeTip;
  int32_t gradeStep = 0;

 private:
  // The tip, made and shown, with the step raised for the tips that count
  // (null when the overlay's template is missing).
  GradeCtrl* open(bool counts = true);
  void showText(GradeCtrl& tip, const std::string& text, engine::Vec2 at);
  // The tableau card nearest a point of the board (what a tip's design points at).
  engine::Node* cardNear(engine::Vec2 boardPoint) const;
  // The combo meter's dots and its reward icon.
  std::vector<engine::Node*> meterParts() const;
  // "continue": a tap hides the tip (and the overlay destroys itself).
  void continueOnTap(GradeCtrl& tip);
  void showGamePanel();
  void lift(engine::Node* node);
  engine::Node* liftFirstPlayable();
  // Lifts the first playable card and points the tip at it.
  void liftFirstPlayable(GradeCtrl& tip, engine::Vec2 arrowOffset);
  // A booster button moves from the bottom bar onto the board, over the dim panel.
  void liftButton(engine::Node* button);
  // The level's special-card introduction: its text and window, "continue".
  // `window` and `arrow` are the design's places: the card nearest `window` is lit.
  void showIntroduction(const char* text, engine::Vec2 textAt, engine::Vec2 window, engine::Vec2 arrow);
};
