#pragma once
// The state behind a Tween handle, shared by the manager and the handles.
// A leaf animates one value through `begin` (captures the start values when
// the tween starts, returns the setter for an eased fraction); a sequence
// drives its steps on its own timeline. Every state ends exactly once, with
// onComplete (it reached its end, or was killed with complete) or onKill
// (killed, or its target or link died).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"

namespace engine {

struct TweenState {
  using Apply = std::function<void(float eased)>;
  using Begin = std::function<Apply()>;

  // One step of a sequence: a nested tween, or a callback when `tween` is null.
  struct Step {
    std::shared_ptr<TweenState> tween;
    std::function<void()> callback;
    double start = 0;
    int64_t firedLoop = -1;  // callbacks: the loop pass that already ran it
  };

  // ----- binding
  NodeRef target;
  bool targetBound = false;
  NodeRef linked;
  bool linkBound = false;
  std::string id;

  // ----- settings
  bool isSequence = false;
  Ease ease = Ease::OutQuad;
  float overshoot = 1.70158f;
  double delay = 0;
  double duration = 0;  // one loop; a sequence's is the end of its last step
  int loops = 1;        // -1 = endless
  LoopType loopType = LoopType::Restart;
  std::function<void()> onComplete;
  std::function<void()> onKill;
  Begin begin;
  Apply apply;
  std::vector<Step> steps;
  double lastStart = 0;  // where join() places its tween

  // ----- run state
  bool nested = false;    // driven by a sequence, not by the manager
  bool started = false;   // start values captured
  bool finished = false;  // completed
  bool killed = false;
  bool busy = false;      // inside gotoTime (callbacks may run)
  bool completeRequested = false;
  int64_t clockMicros = 0;  // top level: game time since it was created
  double lastT = -1;      // timeline position last shown (-1 = never)
  int64_t curLoop = 0;
  double curQ = 0;        // sequences: position inside the current loop

  bool endless() const { return loops < 0; }
  bool ended() const { return finished || killed; }
  // Target and link (when bound) still alive.
  bool alive() const;
  // Delay plus every loop; infinite when endless.
  double totalTime() const;
  // Bound to `node` as its target or its link.
  bool boundTo(const Node* node) const;

  // One frame of a top-level state.
  void step(int64_t micros);
  // Shows the timeline at `t` (delay included); captures start values the
  // first time it passes the delay.
  void gotoTime(double t);
  // Back to the start values without running callbacks.
  void rewind();
  void kill(bool complete);
  // Ends it without any callback (TweenManager::clear).
  void drop();
  // The unfinished nested tweens, depth first.
  void collectNested(std::vector<std::shared_ptr<TweenState>>& out) const;
  // A sequence grows to cover steps whose timing changed after they were added.
  void coverSteps();

 private:
  void render(int64_t loop, double raw);
  void moveSequence(int64_t loop, double q);
  void sweep(double from, double to);
  void touch(Step& step, double q, bool forward);
  void rewindSteps();
  void gotoEnd();
  void finish();
  void release();
};

// A leaf tween on `node` (null node: an empty handle and a log line naming `what`),
// registered with the manager.
Tween makeNodeTween(Node* node, const char* what, float duration, TweenState::Begin begin);
// A leaf tween bound to `owner` only when it is not null.
Tween makeTween(Node* owner, float duration, TweenState::Begin begin);

}  // namespace engine
