/*
 * Gives callers chainable handles for timed animations and advances those animations each frame. A
 * handle and the global manager share one state object, so the state outlives a discarded handle.
 * On an empty handle the setters do nothing and still return it, so a chain needs no null checks.
 * A sequence takes other tweens' states as timed steps and must be filled before it starts. Each
 * update steps the states that belong to no sequence, then drops the ended and nested ones from
 * the manager's list.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween_state.h"

namespace engine {

Tween& Tween::ease(Ease ease, float overshoot) {
  if (s_) {
    s_->ease = ease;
    s_->overshoot = overshoot;
  }
  return *this;
}

Tween& Tween::delay(float seconds) {
  if (s_) s_->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::loops(int count, LoopType type) {
  if (s_) {
    // Any negative count is stored as -1, for endless; 0 becomes 1, so a finite tween has at least
    // one loop.
    s_->loops = count < 0 ? -1 : std::max(1, count);
    s_->loopType = type;
  }
  return *this;
}

Tween& Tween::id(std::string id) {
  if (s_) s_->id = std::move(id);
  return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
  // A callback given after the tween has ended is dropped, not called late.
  if (s_ && !s_->ended()) s_->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::onKill(std::function<void()> fn) {
  if (s_ && !s_->ended()) s_->onKill = std::move(fn);
  return *this;
}

Tween& Tween::link(Node* owner) {
  if (s_ && owner) {
    s_->linked = NodeRef(owner);
    s_->linkBound = true;
  }
  return *this;
}

void Tween::kill(bool complete) {
  if (s_) s_->kill(complete);
}

bool Tween::isActive() const { return s_ && !s_->ended(); }

float Tween::duration() const {
  if (!s_) return 0;
  if (s_->isSequence) s_->coverSteps();
  return static_cast<float>(s_->duration);
}

float Tween::elapsed() const {
  if (!s_ || s_->lastT < 0) return 0;
  double local = std::max(0.0, s_->lastT - s_->delay);
  if (s_->duration <= 0) return 0;
  // The end is reported as a full duration, where fmod would wrap to 0. With delay 0.5, duration 2
  // and 3 loops, lastT 5 gives local 4.5 and returns 0.5, while lastT 6.5 gives local 6 and
  // returns 2.
  if (!s_->endless() && local >= s_->duration * s_->loops) return static_cast<float>(s_->duration);
  return static_cast<float>(std::fmod(local, s_->duration));
}

namespace {

// Takes `child` into `seq` at `start`; false (with a log line) when it cannot.
bool addStep(TweenState& seq, const Tween& child, double start) {
  const auto& c = child.state();
  if (!c || c.get() == &seq) return false;
  if (seq.started) {
    log::warning("Sequence: cannot add a step to a sequence that has started");
    return false;
  }
  if (c->nested) {
    log::warning("Sequence: the tween already belongs to a sequence");
    return false;
  }
  if (c->lastT >= 0 || c->ended()) {
    log::warning("Sequence: a tween that has already run cannot become a step");
    return false;
  }
  if (c->endless()) {
    log::warning("Sequence: an endless tween plays one loop inside a sequence");
    // Set before totalTime() is read below, so the sequence gets a finite length.
    c->loops = 1;
  }
  // From here update() skips the child and then drops it from the manager's list; the sequence's
  // steps keep it alive.
  c->nested = true;
  seq.steps.push_back({c, nullptr, start});
  seq.lastStart = start;
  seq.duration = std::max(seq.duration, start + c->totalTime());
  return true;
}

bool canAddCallback(const TweenState* seq) {
  if (!seq) return false;
  if (seq->started) log::warning("Sequence: cannot add a callback to a sequence that has started");
  return !seq->started;
}

}  // namespace

Sequence& Sequence::append(Tween t) {
  if (s_) addStep(*s_, t, s_->duration);
  return *this;
}

Sequence& Sequence::join(Tween t) {
  // Starts together with the latest step. After plain appends of 1 and 2 seconds, lastStart is 1
  // and the duration 3; joining 4 seconds starts at 1 and stretches the duration to 5, where the
  // next append begins.
  if (s_) addStep(*s_, t, s_->lastStart);
  return *this;
}

Sequence& Sequence::insert(float atTime, Tween t) {
  if (s_) addStep(*s_, t, std::max(0.0f, atTime));
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  if (canAddCallback(s_.get())) {
    // A join after the gap therefore starts where the gap starts, not where it ends.
    s_->lastStart = s_->duration;
    s_->duration += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
  if (canAddCallback(s_.get())) {
    s_->lastStart = s_->duration;
    s_->steps.push_back({nullptr, std::move(fn), s_->duration});
  }
  return *this;
}

Sequence& Sequence::insertCallback(float atTime, std::function<void()> fn) {
  if (canAddCallback(s_.get())) {
    double at = std::max(0.0f, atTime);
    s_->steps.push_back({nullptr, std::move(fn), at});
    s_->lastStart = at;
    // A callback past the current end lengthens the sequence, so a later append starts no earlier
    // than it.
    s_->duration = std::max(s_->duration, at);
  }
  return *this;
}

Tween makeTween(Node* owner, float duration, TweenState::Begin begin) {
  auto s = std::make_shared<TweenState>();
  if (owner) {
    s->target = NodeRef(owner);
    s->targetBound = true;
  }
  s->duration = std::max(0.0f, duration);
  s->begin = std::move(begin);
  TweenManager::global().add(s);
  return Tween(s);
}

Tween makeNodeTween(Node* node, const char* what, float duration, TweenState::Begin begin) {
  if (!node) {
    log::warning(std::string("tween::") + what + ": no target node");
    return {};
  }
  return makeTween(node, duration, std::move(begin));
}

namespace tween {

Sequence sequence(Node* owner) {
  auto s = std::make_shared<TweenState>();
  s->isSequence = true;
  s->ease = Ease::Linear;
  if (owner) {
    s->target = NodeRef(owner);
    s->targetBound = true;
  }
  TweenManager::global().add(s);
  return Sequence(s);
}

int killTweensOf(Node* node, bool complete) {
  if (!node) return 0;
  return TweenManager::global().kill([node](const TweenState& s) { return s.boundTo(node); }, complete);
}

int killById(const std::string& id, bool complete) {
  if (id.empty()) return 0;
  return TweenManager::global().kill([&id](const TweenState& s) { return s.id == id; }, complete);
}

}  // namespace tween

TweenManager& TweenManager::global() {
  static TweenManager manager;
  return manager;
}

void TweenManager::add(const std::shared_ptr<TweenState>& state) { tweens_.push_back(state); }

// By index up to the count at the start: tweens made by callbacks wait a frame.
void TweenManager::update(int64_t micros) {
  if (updating_) return;
  updating_ = true;
  const int64_t step = micros > 0 ? micros : 0;  // a negative frame time moves nothing
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    // A copy of the pointer, since a callback may add tweens and reallocate the vector during the
    // step.
    std::shared_ptr<TweenState> s = tweens_[i];
    if (!s->nested) s->step(step);
  }
  updating_ = false;
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->nested || s->ended(); });
}

size_t TweenManager::activeCount() const {
  // Ended and nested states can stay in the list until an update finishes, so its size could count
  // too many.
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) {
    return !s->nested && !s->ended();
  }));
}

void TweenManager::clear() {
  for (size_t i = 0; i < tweens_.size(); ++i) tweens_[i]->drop();
  // During an update the list keeps its length, because the loop there still indexes up to the
  // count it took at the start.
  if (!updating_) tweens_.clear();
}

int TweenManager::kill(const std::function<bool(const TweenState&)>& match, bool complete) {
  // Collect first: the kills run callbacks that may add or end other tweens.
  std::vector<std::shared_ptr<TweenState>> hits;
  for (const auto& s : tweens_) {
    if (s->nested || s->ended()) continue;
    if (match(*s)) {
      // A matching sequence is killed as a whole, so its steps are not collected separately.
      hits.push_back(s);
      continue;
    }
    std::vector<std::shared_ptr<TweenState>> nested;
    s->collectNested(nested);
    for (auto& c : nested)
      if (match(*c)) hits.push_back(c);
  }
  int count = 0;
  for (auto& s : hits) {
    // An earlier kill in this loop may have ended this one too; it is then not counted.
    if (s->ended()) continue;
    s->kill(complete);
    ++count;
  }
  return count;
}

}  // namespace engine
