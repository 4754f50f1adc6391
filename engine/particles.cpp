/*
 * Reads emitter settings from JSON and runs them as a particle effect, stepped once a frame by
 * update(). A step advances the clock, emits what is due, moves each particle, drops the dead ones
 * and may then destroy the emitter's own node. Clock, emission debt and burst flag are reset
 * together by restart(), and emitting() and done() derive their answers from them. Particles are
 * held through NodeRefs, so one destroyed elsewhere just reads as empty.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/app.h"
#include "engine/core/random.h"
#include "engine/resources.h"
#include "engine/widgets.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Equal or reversed bounds give `a` without drawing a random number.
float between(float a, float b) { return b > a ? Random::effects().range(a, b) : a; }

// One element at random; `fallback` for an empty list.
template <class T>
T pick(const std::vector<T>& list, T fallback) {
  if (list.empty()) return fallback;
  // Relies on the integer range() leaving out its upper bound: an index equal to size() would be
  // past the end.
  return list[static_cast<size_t>(Random::effects().range(0, static_cast<int>(list.size())))];
}

// Reads one optional field; false (with the reason) when it has the wrong kind.
class Reader {
 public:
  Reader(const Json& params, std::string* error) : params_(params), error_(error) {}

  bool number(const char* key, float& field) {
    return read(key, "a number", [&](const Json& v) {
      if (!v.is_number()) return false;
      field = v.get<float>();
      return true;
    });
  }
  bool integer(const char* key, int& field) {
    return read(key, "a whole number", [&](const Json& v) {
      // A number written as 20.0 is stored as floating point, so it is refused here.
      if (!v.is_number_integer()) return false;
      field = v.get<int>();
      return true;
    });
  }
  bool boolean(const char* key, bool& field) {
    return read(key, "true or false", [&](const Json& v) {
      if (!v.is_boolean()) return false;
      field = v.get<bool>();
      return true;
    });
  }
  // [low, high] with low <= high.
  bool range(const char* key, float& low, float& high) {
    // Starts from the current values, so when the key is absent two() succeeds and the defaults
    // are written back unchanged.
    Vec2 pair{low, high};
    if (!two(key, "[low, high]", pair, true)) return false;
    low = pair.x;
    high = pair.y;
    return true;
  }
  bool vec2(const char* key, Vec2& field) { return two(key, "[x, y]", field, false); }
  bool strings(const char* key, std::vector<std::string>& field) {
    return read(key, "a list of names", [&](const Json& v) {
      if (!v.is_array()) return false;
      for (const Json& name : v)
        if (!name.is_string()) return false;
      field.clear();
      for (const Json& name : v) field.push_back(name.get<std::string>());
      return true;
    });
  }
  bool colors(const char* key, std::vector<Color>& field) {
    return read(key, "a list of \"#RRGGBB\" colours", [&](const Json& v) {
      if (!v.is_array()) return false;
      field.clear();
      for (const Json& c : v) {
        // The lengths include the "#": 7 for "#RRGGBB", 9 with two more digits.
        if (!c.is_string() || (c.get<std::string>().size() != 7 && c.get<std::string>().size() != 9)) return false;
        field.push_back(Color::hex(c.get<std::string>()));
      }
      return true;
    });
  }

 private:
  bool two(const char* key, const char* kind, Vec2& field, bool ordered) {
    return read(key, kind, [&](const Json& v) {
      if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
      const Vec2 pair{v[0].get<float>(), v[1].get<float>()};
      if (ordered && pair.x > pair.y) return false;
      field = pair;
      return true;
    });
  }
  bool read(const char* key, const char* kind, const std::function<bool(const Json&)>& apply) {
    auto it = params_.find(key);
    // An absent key succeeds without calling `apply`, which is what makes each field optional.
    if (it == params_.end() || apply(*it)) return true;
    return fail(key, kind);
  }
  bool fail(const char* key, const char* kind) {
    if (error_) *error_ = std::string("\"") + key + "\" must be " + kind;
    return false;
  }

  const Json& params_;
  std::string* error_;
};

}  // namespace

std::optional<ParticleSettings> particleSettingsFromJson(const Json& params, std::string* error) {
  ParticleSettings s;
  Reader r(params, error);
  // && stops at the first bad field, so the error names that one.
  const bool ok = r.strings("sprites", s.sprites) && r.colors("colors", s.colors) && r.integer("burst", s.burst) &&
                  r.number("rate", s.rate) && r.number("duration", s.duration) && r.number("delay", s.delay) &&
                  r.range("life", s.lifeMin, s.lifeMax) && r.range("speed", s.speedMin, s.speedMax) &&
                  r.number("angle", s.angle) && r.number("spread", s.spread) && r.vec2("gravity", s.gravity) &&
                  r.number("drag", s.drag) && r.range("size", s.sizeMin, s.sizeMax) &&
                  r.number("endScale", s.endScale) && r.range("spin", s.spinMin, s.spinMax) &&
                  r.number("fadeIn", s.fadeIn) && r.number("fadeOut", s.fadeOut) && r.vec2("area", s.area) &&
                  r.boolean("loop", s.loop) && r.boolean("destroyWhenDone", s.destroyWhenDone);
  if (!ok) return std::nullopt;
  s.burst = std::max(0, s.burst);
  // lifeMax is raised after lifeMin so the range stays ordered: [0, 0] becomes 0.01 to 0.01.
  s.lifeMin = std::max(0.01f, s.lifeMin);
  s.lifeMax = std::max(s.lifeMin, s.lifeMax);
  return s;
}

ParticleEmitter::ParticleEmitter(ParticleSettings settings) : settings_(std::move(settings)) {}

void ParticleEmitter::start() { restart(); }

void ParticleEmitter::onEnable() { restart(); }

void ParticleEmitter::restart() {
  for (Particle& p : particles_)
    if (Node* n = p.node.get()) n->destroy();
  particles_.clear();
  time_ = 0;
  owed_ = 0;
  burstDone_ = false;
}

// Counts filled refs, not entries, because a destroyed particle's entry stays listed until the
// next update() erases it.
size_t ParticleEmitter::liveParticles() const {
  return static_cast<size_t>(std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) {
    return static_cast<bool>(p.node);
  }));
}

bool ParticleEmitter::emitting() const {
  // A pending burst counts as emitting, even one of 0 particles, so done() stays false through the
  // delay.
  if (!burstDone_) return true;
  if (settings_.rate <= 0) return false;
  // The delay is part of the clock: delay 0.5 and duration 2 emit until time 2.5.
  return settings_.loop || time_ < settings_.delay + settings_.duration;
}

bool ParticleEmitter::done() const { return !emitting() && liveParticles() == 0; }

void ParticleEmitter::spawn() {
  const ParticleSettings& s = settings_;
  const std::string sprite = pick(s.sprites, std::string());
  const Color tint = pick(s.colors, Color::white());

  auto* image = node()->add<Image>("particle", sprite);
  const float side = between(s.sizeMin, s.sizeMax);
  Vec2 size{side, side};
  if (!sprite.empty()) {
    // Keep the picture's shape: the longer side takes the size.
    const Vec2 native = Resources::global().spriteSize(sprite);
    // A 40x10 sprite with side 20 is scaled by 0.5 to 20x5; without a usable native size the
    // square stays.
    if (native.x > 0 && native.y > 0) size = native * (side / std::max(native.x, native.y));
  }
  image->setSize(size);
  image->setPosition(between(-s.area.x / 2, s.area.x / 2), between(-s.area.y / 2, s.area.y / 2));
  image->setRotation(between(0, 360));
  image->setColor(tint.withAlpha(s.fadeIn > 0 ? 0 : tint.a));

  Particle p;
  p.node = image;
  // Half the spread falls on each side: angle 90 with spread 60 gives 60 to 120 degrees.
  const float direction = s.angle + between(-s.spread / 2, s.spread / 2);
  p.velocity = rotated({between(s.speedMin, s.speedMax), 0}, direction);
  p.life = between(s.lifeMin, s.lifeMax);
  p.spin = between(s.spinMin, s.spinMax);
  p.alpha = tint.a;
  particles_.push_back(p);
}

void ParticleEmitter::update(float dt) {
  const ParticleSettings& s = settings_;
  time_ += dt;
  if (time_ >= s.delay) {
    // The first frame past the delay emits only the burst; the rate starts adding up on the next
    // one.
    if (!burstDone_) {
      burstDone_ = true;
      for (int i = 0; i < s.burst; ++i) spawn();
    } else if (emitting()) {
      // The fraction carries over between frames: rate 20 at dt 0.08 owes 1.6, spawns one and
      // keeps 0.6, then owes 2.2 and spawns two.
      owed_ += s.rate * dt;
      for (; owed_ >= 1; owed_ -= 1) spawn();
    }
  }

  // Particles spawned above are already listed, so they age and move by a whole dt in their first
  // frame.
  for (Particle& p : particles_) {
    Node* n = p.node.get();
    if (!n) continue;
    p.age += dt;
    if (p.age >= p.life) {
      // destroy() empties the ref at once, which is how the erase below finds this entry.
      n->destroy();
      continue;
    }
    p.velocity += s.gravity * dt;
    // The floor at 0 lets strong drag stop a particle but not reverse it: drag 5 at dt 0.25 would
    // give a factor of -0.25.
    if (s.drag > 0) p.velocity = p.velocity * std::max(0.0f, 1 - s.drag * dt);
    n->setPosition(n->position() + p.velocity * dt);
    n->setRotation(n->rotation() + p.spin * dt);
    const float t = p.age / p.life;
    const float grow = 1 + (s.endScale - 1) * t;
    n->setScale(grow);
    float alpha = 1;
    if (s.fadeIn > 0 && t < s.fadeIn) alpha = t / s.fadeIn;
    // Where the fades overlap the lower one wins: fadeIn 0.5 and fadeOut 0.8 at t 0.4 give 0.8 and
    // 0.75, so 0.75.
    if (s.fadeOut > 0 && t > 1 - s.fadeOut) alpha = std::min(alpha, (1 - t) / s.fadeOut);
    n->setAlpha(p.alpha * alpha);
  }
  // Erased after the loop, since removing entries inside it would invalidate the iteration.
  std::erase_if(particles_, [](const Particle& p) { return !p.node; });
  // The node is detached now but freed later, so this component can still call done() below.
  if (s.destroyWhenDone && done()) node()->destroy();
  // Its delay passes with nothing on screen yet: the frames must still come.
  if (!done()) App::requestFrame();
}

}  // namespace engine
