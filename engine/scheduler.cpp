/*
 * Keeps timers and per-frame routines in creation order and runs the due ones on each update(),
 * against a microsecond clock that only update() moves. after(), every() and everyFrame() each
 * build an Entry for add(), which gives it an id and parks it in pending_ while an update is
 * running. Cancelling only marks entries; update() erases the dead ones once its loop is over and
 * then takes in pending_.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Negative times become 0. The product is taken in double because a float cannot hold large
// microsecond counts exactly.
int64_t toMicros(float seconds) { return std::llround(static_cast<double>(std::max(0.0f, seconds)) * 1e6); }

}  // namespace

Scheduler& Scheduler::global() {
  static Scheduler scheduler;
  return scheduler;
}

TimerId Scheduler::add(Node* owner, Entry entry) {
  entry.id = nextId_++;
  entry.owner = NodeRef(owner);
  entry.bound = owner != nullptr;
  TimerId id = entry.id;
  (updating_ ? pending_ : entries_).push_back(std::move(entry));
  return id;
}

TimerId Scheduler::after(Node* owner, float seconds, std::function<void()> fn) {
  return add(owner, {0, {}, false, now_ + toMicros(seconds), 0, false, false, std::move(fn), nullptr});
}

TimerId Scheduler::every(Node* owner, float interval, std::function<void()> fn) {
  const int64_t step = toMicros(interval);
  return add(owner, {0, {}, false, now_ + step, step, true, false, std::move(fn), nullptr});
}

TimerId Scheduler::everyFrame(Node* owner, std::function<bool(float dt)> fn) {
  return add(owner, {0, {}, false, now_, 0, true, true, nullptr, std::move(fn)});
}

void Scheduler::cancel(TimerId id) {
  for (auto* list : {&entries_, &pending_})
    for (Entry& e : *list)
      if (e.id == id) e.cancelled = true;
}

void Scheduler::cancelAll(Node* owner) {
  if (!owner) return;
  for (auto* list : {&entries_, &pending_})
    for (Entry& e : *list)
      if (e.bound && e.owner.get() == owner) e.cancelled = true;
}

// Marks a one-shot done before its call, so a cancel or re-entry inside is harmless.
void Scheduler::fire(Entry& e, float dt) {
  if (e.perFrame) {
    if (e.routine && !e.routine(dt)) e.cancelled = true;
    return;
  }
  if (e.repeat && e.interval <= 0) {
    if (e.fn) e.fn();
    return;
  }
  // A late repeating timer catches up here: with an interval of 100000, due at 100000 and now_ at
  // 350000, it fires three times and is left due at 400000. live() is tested again before each
  // call, so a cancel or the owner's death inside fn ends the catch-up.
  while (live(e) && e.due <= now_) {
    if (e.repeat)
      e.due += e.interval;
    else
      e.cancelled = true;
    if (e.fn) e.fn();
  }
}

// New timers go to pending_ while this runs, so entries_ keeps its size and
// the references into it stay valid.
void Scheduler::update(int64_t micros) {
  // A callback that calls update() gets no nested run, and the clock does not move.
  if (updating_) return;
  updating_ = true;
  if (micros > 0) now_ += micros;
  const float dt = static_cast<float>(std::max<int64_t>(micros, 0)) / 1e6f;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!live(e)) {
      e.cancelled = true;
      continue;
    }
    fire(e, dt);
  }
  updating_ = false;
  std::erase_if(entries_, [](const Entry& e) { return !live(e); });
  for (Entry& e : pending_) entries_.push_back(std::move(e));
  pending_.clear();
}

size_t Scheduler::count() const {
  auto n = std::count_if(entries_.begin(), entries_.end(), live) +
           std::count_if(pending_.begin(), pending_.end(), live);
  return static_cast<size_t>(n);
}

std::optional<int64_t> Scheduler::microsUntilDue() const {
  std::optional<int64_t> soonest;
  for (const auto* list : {&entries_, &pending_}) {
    for (const Entry& e : *list) {
      if (!live(e)) continue;
      // An overdue timer gives 0, not a negative wait.
      const int64_t wait = e.perFrame || (e.repeat && e.interval <= 0) ? 0 : std::max<int64_t>(e.due - now_, 0);
      if (!soonest || wait < *soonest) soonest = wait;
    }
  }
  return soonest;
}

void Scheduler::clear() {
  for (auto* list : {&entries_, &pending_})
    for (Entry& e : *list) e.cancelled = true;
  // Called from a callback, this may only mark entries: fire() still holds a reference into
  // entries_, and update() does the erasing later.
  if (!updating_) {
    entries_.clear();
    pending_.clear();
  }
}

}  // namespace engine
