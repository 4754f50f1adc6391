#pragma once
// Small synthesis kit for the cues and the music: a seeded noise source, note
// names, decaying sine voices and a retunable biquad filter.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sound {

inline constexpr int kSampleRate = 44100;
using Buffer = std::vector<float>;

std::size_t samplesFor(double seconds);

// xorshift64*: the same seed gives the same sounds on every build.
class Rng {
 public:
  explicit Rng(std::uint64_t seed);
  double uniform();  // [0, 1)
  double range(double low, double high);
  double bipolar();  // [-1, 1)
  std::size_t index(std::size_t count);

 private:
  std::uint64_t state_;
};

// "C5", "F#4", "Bb3" (A4 = 440 Hz) or a plain frequency such as "523.25".
std::optional<double> noteFrequency(std::string_view note);

// One sine partial of a voice: frequency ratio, level, and how much faster
// than the fundamental it dies away.
struct Partial {
  double ratio;
  double amp;
  double fade;
};

// Partial sets by timbre name ("soft", "pluck", "marimba", "bell", "glass");
// bright in [0, 1] scales the upper partials.
std::optional<std::vector<Partial>> timbre(std::string_view name, double bright);

struct Voice {
  double freq = 440;
  double length = 0.4;    // seconds, release included
  double attack = 0.004;  // linear rise
  double hold = 0;        // full level after the attack
  double decay = 0.3;     // exponential time constant after the hold; 0 = sustain
  double release = 0.02;  // linear fade at the very end
  double amp = 1;
  std::vector<Partial> partials{{1, 1, 1}};
};

// Mixes the voice into out from startSeconds on. With wrap, samples past the
// end continue at the start (for seamless loops); otherwise out grows.
void addVoice(Buffer& out, double startSeconds, const Voice& voice, bool wrap = false);

// RBJ biquad; retuning keeps the state so a filter can sweep without clicks.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };
  Biquad(Kind kind, double freq, double q);
  void tune(double freq, double q);
  float process(float in);

 private:
  Kind kind_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Scales buf so its largest magnitude is peak (silence stays silent).
void normalise(Buffer& buf, double peak);

}  // namespace sound
