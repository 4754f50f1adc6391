#pragma once
// A small particle emitter for the named effects (bursts, glows, sparkles,
// confetti, firework bursts). Each particle is a child Image of the emitter's
// node that flies, turns, grows or shrinks and fades. Its randomness comes
// from the effects stream, so an effect never changes a seeded game. The
// emitter starts when its node first updates and again whenever the node
// becomes active; by default it destroys its node once its last particle died.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/node.h"

namespace engine {

struct ParticleSettings {
  std::vector<std::string> sprites;  // each particle takes one at random ("" = a solid square)
  std::vector<Color> colors;         // and one tint (white when empty)
  int burst = 12;                    // particles at the start
  float rate = 0;                    // then this many per second...
  float duration = 0;                // ...for this many seconds
  float delay = 0;                   // seconds before the first particle
  float lifeMin = 0.6f, lifeMax = 1.0f;
  float speedMin = 80, speedMax = 240;  // canvas units per second
  float angle = 90;                  // mean direction, degrees counter-clockwise from +x (90 = up)
  float spread = 360;                // full width of the directions around it
  Vec2 gravity{0, 0};                // units per second squared
  float drag = 0;                    // share of the speed lost per second
  float sizeMin = 16, sizeMax = 28;  // the longer side at the start, in units
  float endScale = 1;                // size factor reached at the end of a life
  float spinMin = 0, spinMax = 0;    // degrees per second
  float fadeIn = 0;                  // share of a life spent fading in
  float fadeOut = 0.4f;              // share of a life spent fading out
  Vec2 area{0, 0};                   // particles start anywhere in this box around the centre
  bool loop = false;                 // keep emitting at `rate` for ever
  bool destroyWhenDone = true;       // the node goes once the last particle died
};

// Reads the settings from a template's component fields ({"type":
// "ParticleEmitter", "burst": 20, "sprites": ["fx/spark"], ...}); absent
// fields keep their defaults, a field of the wrong kind is an error.
std::optional<ParticleSettings> particleSettingsFromJson(const nlohmann::ordered_json& params, std::string* error);

class ParticleEmitter : public Component {
 public:
  explicit ParticleEmitter(ParticleSettings settings = {});

  void start() override;
  void onEnable() override;
  void update(float dt) override;

  // Drops the live particles and emits from the beginning.
  void restart();
  size_t liveParticles() const;
  // Nothing more will be emitted and every particle has died.
  bool done() const;
  const ParticleSettings& settings() const { return settings_; }

 private:
  struct Particle {
    NodeRef node;
    Vec2 velocity;
    float age = 0;
    float life = 1;
    float spin = 0;
    float alpha = 1;  // the tint's own alpha
  };
  void spawn();
  bool emitting() const;

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  float time_ = 0;       // since the last (re)start
  float owed_ = 0;       // particles the rate owes since the burst
  bool burstDone_ = false;
};

}  // namespace engine
