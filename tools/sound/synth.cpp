/*
 * Holds the signal-level building blocks shared by the recipes and the music. Times in seconds
 * become sample counts through samplesFor, note names become frequencies, and timbre supplies the
 * partials that addVoice sums as enveloped sines. Voices are added to what the buffer already
 * holds, so callers can layer them freely. Rng and Biquad carry state from call to call, so their
 * results depend on the order of use.
 */
#include "synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace sound {

std::size_t samplesFor(double seconds) {
  // Negative times are raised to 0 before the cast, because converting a negative double to an
  // unsigned type is undefined.
  return static_cast<std::size_t>(std::max(0.0, std::round(seconds * kSampleRate)));
}

// A zero state would stay zero forever under shifts and xors, so seed 0 is replaced.
Rng::Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

double Rng::uniform() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
  // never reaches 1.
  return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) / 9007199254740992.0;
}

double Rng::range(double low, double high) { return low + (high - low) * uniform(); }

double Rng::bipolar() { return uniform() * 2.0 - 1.0; }

std::size_t Rng::index(std::size_t count) {
  // count must be at least 1, because count - 1 would wrap around for 0.
  return std::min(count - 1, static_cast<std::size_t>(uniform() * static_cast<double>(count)));
}

std::optional<double> noteFrequency(std::string_view note) {
  if (note.empty()) return std::nullopt;
  if (note[0] >= '0' && note[0] <= '9') {
    double hz = 0;
    auto [end, error] = std::from_chars(note.data(), note.data() + note.size(), hz);
    if (error != std::errc() || end != note.data() + note.size() || hz <= 0 || hz > 20000) return std::nullopt;
    return hz;
  }
  // Semitones above C, because octave numbers change at C and not at A.
  static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = note[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = semitones[letter - 'A'];
  std::size_t pos = 1;
  if (pos < note.size() && (note[pos] == '#' || note[pos] == 'b')) {
    semitone += note[pos] == '#' ? 1 : -1;
    ++pos;
  }
  // Exactly one octave digit, 0 to 8, must remain after the letter and optional accidental.
  if (pos + 1 != note.size() || note[pos] < '0' || note[pos] > '8') return std::nullopt;
  int octave = note[pos] - '0';
  // C4 gives 0 - 9 + 0 = -9, about 261.6 Hz; Bb3 gives 10 - 9 - 12 = -11, about 233.1 Hz.
  int fromA4 = semitone - 9 + (octave - 4) * 12;
  return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

std::optional<std::vector<Partial>> timbre(std::string_view name, double bright) {
  if (name == "soft") return std::vector<Partial>{{1, 1, 1}, {2, 0.22 * bright, 1.5}, {3, 0.08 * bright, 2}};
  if (name == "pluck") {
    std::vector<Partial> partials;
    for (int n = 1; n <= 6; ++n) partials.push_back({double(n), (n == 1 ? 1.0 : bright / n), 1.0 + 0.8 * (n - 1)});
    return partials;
  }
  // A tuned wooden bar: its overtones sit near 4 and 10 times the note and die fast.
  if (name == "marimba") return std::vector<Partial>{{1, 1, 1}, {3.99, 0.45 * bright, 4}, {9.9, 0.15 * bright, 9}};
  if (name == "bell") {
    return std::vector<Partial>{{1, 1, 1},          {2, 0.55, 1.3},           {2.76, 0.4 * bright, 1.8},
                                {5.4, 0.22 * bright, 2.6}, {8.93, 0.1 * bright, 3.5}};
  }
  if (name == "glass") {
    return std::vector<Partial>{{1, 1, 1}, {2.32, 0.45 * bright, 1.6}, {4.25, 0.25 * bright, 2.4},
                                {6.63, 0.12 * bright, 3.4}};
  }
  return std::nullopt;
}

void addVoice(Buffer& out, double startSeconds, const Voice& voice, bool wrap) {
  const std::size_t start = samplesFor(startSeconds);
  const std::size_t count = samplesFor(voice.length);
  if (count == 0 || (wrap && out.empty())) return;
  if (!wrap && out.size() < start + count) out.resize(start + count, 0.0f);
  const double dt = 1.0 / kSampleRate;
  // Attack and release are at least one sample because both are divisors below; release is also
  // capped at the voice's length.
  const std::size_t attack = std::max<std::size_t>(1, samplesFor(voice.attack));
  const std::size_t hold = samplesFor(voice.hold);
  const std::size_t release = std::min(count, std::max<std::size_t>(1, samplesFor(voice.release)));
  for (const Partial& partial : voice.partials) {
    const double freq = voice.freq * partial.ratio;
    // Partials above 12 kHz only add hiss to these soft sounds.
    if (freq >= 12000 || partial.amp <= 0) continue;
    // A rotating phasor is far cheaper than sin() per sample and stays exact
    // enough over a few seconds in double precision.
    const double step = 2.0 * std::numbers::pi * freq * dt;
    const double cosStep = std::cos(step);
    const double sinStep = std::sin(step);
    double re = 1.0;
    double im = 0.0;
    // A larger fade shortens the time constant: decay 0.3 with fade 2 falls by a factor of e every
    // 0.15 s.
    const double decayPerSample =
        voice.decay > 0 ? std::exp(-dt * partial.fade / voice.decay) : 1.0;
    double level = 1.0;
    for (std::size_t i = 0; i < count; ++i) {
      double env = i < attack ? double(i) / double(attack) : 1.0;
      if (i >= attack + hold) level *= decayPerSample;
      // With count 1000 and release 100, the factor goes from 0.99 at i = 901 to 0.01 at i = 999,
      // on top of any decay.
      if (i + release > count) env *= double(count - i) / double(release);
      const std::size_t at = wrap ? (start + i) % out.size() : start + i;
      out[at] += static_cast<float>(voice.amp * partial.amp * env * level * im);
      // Rotates the phasor by one sample. nextRe is held back because the line for im still needs
      // the old re. Starting at im = 0 lets each partial begin at a zero crossing.
      const double nextRe = re * cosStep - im * sinStep;
      im = re * sinStep + im * cosStep;
      re = nextRe;
    }
  }
}

Biquad::Biquad(Kind kind, double freq, double q) : kind_(kind) { tune(freq, q); }

void Biquad::tune(double freq, double q) {
  // The clamp keeps the frequency between 20 and 19845 Hz, below half the sample rate, so callers
  // may pass multiples of a pitch unchecked. q must not be zero.
  const double w = 2.0 * std::numbers::pi * std::clamp(freq, 20.0, kSampleRate * 0.45) / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double cosw = std::cos(w);
  const double a0 = 1.0 + alpha;
  switch (kind_) {
    case Kind::LowPass:
      b0_ = (1.0 - cosw) / 2.0;
      b1_ = 1.0 - cosw;
      b2_ = b0_;
      break;
    case Kind::HighPass:
      b0_ = (1.0 + cosw) / 2.0;
      b1_ = -(1.0 + cosw);
      b2_ = b0_;
      break;
    case Kind::BandPass:
      b0_ = alpha;
      b1_ = 0.0;
      b2_ = -alpha;
      break;
  }
  // Dividing by a0 here spares process that division on every sample.
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2.0 * cosw / a0;
  a2_ = (1.0 - alpha) / a0;
}

float Biquad::process(float in) {
  const double y = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = in;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

void normalise(Buffer& buf, double peak) {
  float largest = 0.0f;
  for (float s : buf) largest = std::max(largest, std::abs(s));
  // Avoids dividing by zero for silent or empty buffers.
  if (largest <= 0.0f) return;
  const float scale = static_cast<float>(peak / largest);
  for (float& s : buf) s *= scale;
}

}  // namespace sound
