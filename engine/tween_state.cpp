#include "engine/tween_state.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Durations are float seconds; one microsecond is below the game clock's
// resolution, so a 0.6f s tween (a hair above 0.6) ends on frame 36 of 1/60 s.
constexpr double EPS = 1e-6;

// Runs a copy, so the callback may kill or replace its own tween.
void fire(const std::function<void()>& fn) {
  if (!fn) return;
  auto copy = fn;
  copy();
}

}  // namespace

bool TweenState::alive() const { return (!targetBound || target) && (!linkBound || linked); }

double TweenState::totalTime() const {
  if (endless()) return std::numeric_limits<double>::infinity();
  return delay + duration * loops;
}

bool TweenState::boundTo(const Node* node) const {
  if (!node) return false;
  return (targetBound && target.get() == node) || (linkBound && linked.get() == node);
}

void TweenState::step(int64_t micros) {
  if (ended()) return;
  if (!alive()) {
    kill(false);
    return;
  }
  clockMicros += micros;
  const double clock = static_cast<double>(clockMicros) / 1e6;
  double total = totalTime();
  bool done = !endless() && clock >= total - EPS;
  gotoTime(done ? total : clock);
  if (ended()) return;
  if (done || completeRequested) finish();
}

void TweenState::gotoTime(double t) {
  if (busy || ended()) return;
  busy = true;
  lastT = t;
  double local = t - delay;
  if (local < 0) {
    if (started) render(0, 0);
  } else {
    if (!started) {
      started = true;
      if (isSequence) coverSteps();
      if (begin) apply = begin();
    }
    int64_t loop = 0;
    double raw = 1;
    if (duration <= EPS) {
      loop = endless() ? 0 : loops - 1;
    } else if (!endless() && local >= duration * loops - EPS) {
      loop = loops - 1;
    } else {
      loop = static_cast<int64_t>(std::floor(local / duration));
      raw = std::clamp(local / duration - static_cast<double>(loop), 0.0, 1.0);
    }
    if (loopType == LoopType::Yoyo && loop % 2 == 1) raw = 1 - raw;
    render(loop, raw);
  }
  busy = false;
  if (killed) release();
}

void TweenState::render(int64_t loop, double raw) {
  if (isSequence) {
    double q = duration > 0 ? std::clamp(applyEase(ease, static_cast<float>(raw), overshoot) * duration, 0.0, duration) : 0;
    moveSequence(loop, q);
    return;
  }
  curLoop = loop;
  if (apply) apply(applyEase(ease, static_cast<float>(raw), overshoot));
}

// Plays the steps from the current place to (loop, q), pass by pass: a
// restart rewinds the steps at each loop end, a yoyo turns around.
void TweenState::moveSequence(int64_t loop, double q) {
  if (loop < curLoop) {
    rewindSteps();
    curLoop = 0;
    curQ = 0;
  }
  while (curLoop < loop && !killed) {
    bool forward = !(loopType == LoopType::Yoyo && curLoop % 2 == 1);
    double end = forward ? duration : 0;
    sweep(curQ, end);
    curQ = end;
    ++curLoop;
    if (loopType == LoopType::Restart && !killed) {
      rewindSteps();
      curQ = 0;
    }
  }
  if (killed) return;
  sweep(curQ, q);
  curQ = q;
}

// Forward passes touch the steps in the order they were added, backward ones
// in reverse, so a chain of tweens on one property always ends on the right one.
void TweenState::sweep(double from, double to) {
  size_t n = steps.size();
  if (to >= from) {
    for (size_t i = 0; i < n && !killed; ++i) touch(steps[i], to, true);
  } else {
    for (size_t i = n; i-- > 0 && !killed;) touch(steps[i], to, false);
  }
}

void TweenState::touch(Step& step, double q, bool forward) {
  if (!step.tween) {
    bool reached = forward ? q >= step.start - EPS : q <= step.start + EPS;
    if (reached && step.firedLoop != curLoop) {
      step.firedLoop = curLoop;
      fire(step.callback);
    }
    return;
  }
  TweenState& c = *step.tween;
  if (c.ended()) return;
  double len = c.totalTime();
  double t = std::clamp(q - step.start, 0.0, len);
  if (t >= len - EPS) t = len;
  if (forward ? (q < step.start || t == c.lastT) : (c.lastT < 0 || t == c.lastT)) return;
  // A dead step is skipped: its time still passes, so the later steps keep their places.
  if (!c.alive()) {
    c.kill(false);
    return;
  }
  double before = c.lastT;
  c.gotoTime(t);
  if (c.ended()) return;
  if (c.completeRequested) {
    c.finish();
    return;
  }
  if (forward && t >= len && before < len) fire(c.onComplete);
}

void TweenState::rewindSteps() {
  for (size_t i = steps.size(); i-- > 0 && !killed;) {
    Step& s = steps[i];
    s.firedLoop = -1;
    if (s.tween && !s.tween->ended() && s.tween->lastT >= 0) s.tween->rewind();
  }
}

void TweenState::rewind() {
  if (busy || ended()) return;
  if (!alive()) {
    kill(false);
    return;
  }
  if (isSequence) {
    rewindSteps();
    curQ = 0;
  } else if (started && apply) {
    apply(applyEase(ease, 0, overshoot));
  }
  curLoop = 0;
  lastT = -1;
}

void TweenState::coverSteps() {
  for (const Step& s : steps)
    duration = std::max(duration, s.start + (s.tween ? s.tween->totalTime() : 0.0));
}

void TweenState::gotoEnd() {
  if (endless()) loops = static_cast<int>(std::min<int64_t>(curLoop + 1, INT_MAX));
  double total = totalTime();
  if (lastT != total) gotoTime(total);
}

void TweenState::kill(bool complete) {
  if (ended()) return;
  if (complete) {
    if (busy) {
      completeRequested = true;
    } else {
      finish();
    }
    return;
  }
  killed = true;
  for (size_t i = 0; i < steps.size(); ++i) {
    TweenState* c = steps[i].tween.get();
    if (c && !c->ended() && c->lastT < c->totalTime()) c->kill(false);
  }
  fire(onKill);
  if (!busy) release();
}

void TweenState::drop() {
  if (ended()) return;
  killed = true;
  if (!busy) release();
}

void TweenState::finish() {
  completeRequested = false;
  if (!alive()) {
    kill(false);
    return;
  }
  gotoEnd();
  if (ended()) return;
  finished = true;
  fire(onComplete);
  if (!nested) release();
}

// Drops the callbacks and steps, so handles kept in closures cannot form cycles.
void TweenState::release() {
  onComplete = nullptr;
  onKill = nullptr;
  begin = nullptr;
  apply = nullptr;
  std::vector<Step> old = std::move(steps);
  steps.clear();
  for (Step& s : old) {
    if (!s.tween) continue;
    if (!s.tween->ended()) s.tween->finished = true;
    s.tween->release();
  }
}

void TweenState::collectNested(std::vector<std::shared_ptr<TweenState>>& out) const {
  for (const Step& s : steps) {
    if (!s.tween || s.tween->ended()) continue;
    out.push_back(s.tween);
    s.tween->collectNested(out);
  }
}

}  // namespace engine
