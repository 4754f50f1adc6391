/*
 * Turns one parsed recipe line into a buffer of mono samples. renderLayer wraps the line in a
 * Params and a seeded Rng, picks a generator by kind, and the generator reads its parameters, then
 * mixes noise bursts, voices or its own samples into a buffer. Bad parameters do not stop a
 * generator: the read returns its fallback and Params keeps the first error, which renderLayer
 * checks at the end and then drops the buffer. Random draws come from one sequence per layer, so
 * adding, removing or reordering a draw changes the later ones in that layer.
 */
#include "cue_kinds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "music.h"
#include "params.h"

namespace sound {
namespace {

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Position along a series of count items, 0 for the first and 1 for the last.
double along(int i, int count) { return count > 1 ? double(i) / double(count - 1) : 0.0; }

// Level of item i of a series that fades linearly from 1 to `fade`.
double fading(double fade, int i, int count) { return lerp(1.0, fade, along(i, count)); }

// value moved randomly by up to `spread` of itself either way.
double jittered(double value, double spread, Rng& rng) { return value * (1.0 + spread * rng.bipolar()); }

// The named timbre's partials; an unknown name fails the line.
std::optional<std::vector<Partial>> timbreOf(Params& p, const std::string& name, double bright) {
  // The failure is recorded in Params here, so callers can simply return an empty buffer on
  // nullopt; renderLayer later turns the recorded error into its own failure.
  auto partials = timbre(name, bright);
  if (!partials) p.fail("unknown timbre \"" + name + "\" (soft, pluck, marimba, bell, glass)");
  return partials;
}

// Only ever grows the buffer, with silence, so sounds already mixed in stay intact when a shorter
// or earlier one is added.
void ensureSize(Buffer& out, std::size_t size) {
  if (out.size() < size) out.resize(size, 0.0f);
}

// A burst of filtered noise with a near-instant attack and exponential decay.
void addNoiseBurst(Buffer& out, double startSeconds, double length, Biquad filter, double amp, Rng& rng) {
  // The filter arrives by value, so each burst runs on its own copy and leaves the caller's filter
  // state untouched.
  const std::size_t start = samplesFor(startSeconds);
  const std::size_t count = samplesFor(length);
  ensureSize(out, start + count);
  // The attack lasts about 35 samples. The decay constant is a fifth of the length, so the burst
  // has fallen to about e^-5, or 0.7 percent, when it is cut off; the lower bound of 1 keeps the
  // division below well defined for tiny lengths.
  const double attack = 0.0008 * kSampleRate;
  const double tau = std::max(1.0, length * kSampleRate / 5.0);
  for (std::size_t i = 0; i < count; ++i) {
    double env = std::min(1.0, double(i) / attack) * std::exp(-double(i) / tau);
    out[start + i] += static_cast<float>(amp * env * filter.process(static_cast<float>(rng.bipolar())));
  }
}

Buffer click(Params& p, Rng& rng) {
  const double pitch = p.number("pitch", 2600, 200, 12000);
  const double len = p.number("len", 0.03, 0.005, 0.5);
  const int count = p.count("count", 1, 1, 64);
  const double step = p.number("step", 0.05, 0, 1);
  const double jitter = p.number("jitter", 0, 0, 1);
  const double fade = p.number("fade", 1, 0, 4);
  const double body = p.number("body", 0.25, 0, 1);
  const double q = p.number("q", 1.2, 0.3, 10);
  Buffer out;
  for (int i = 0; i < count; ++i) {
    // Jitter scales with the nominal time, so the first click stays at 0 and later ones wander
    // more: with step 0.05 and jitter 1, click 2 lands between 0.07 and 0.13 s.
    const double start = std::max(0.0, jittered(i * step, 0.3 * jitter, rng));
    // Jitter only ever lowers the level, by up to 40 percent. The draw happens even when jitter is
    // 0, so the noise that follows does not depend on whether jitter is used.
    const double amp = fading(fade, i, count) * (1.0 - 0.4 * jitter * rng.uniform());
    const double centre = jittered(pitch, 0.25 * jitter, rng);
    addNoiseBurst(out, start, len, Biquad(Biquad::Kind::BandPass, centre, q), amp, rng);
    // The body is a short sine far below the click and tied to its jittered centre: a centre of
    // 2600 Hz gives 234 Hz. At the default body of 0.25 it has 0.15 of the click's amplitude.
    if (body > 0) {
      Voice thump{.freq = centre * 0.09, .length = len, .attack = 0.001, .decay = len / 4, .amp = amp * body * 0.6};
      addVoice(out, start, thump);
    }
  }
  return out;
}

Buffer tone(Params& p) {
  const std::vector<double> notes = p.notes("notes");
  // With the default step of 0 all notes start together as a chord; a positive step plays them in
  // list order, overlapping when len is longer than step.
  const double step = p.number("step", 0, 0, 2);
  const double len = p.number("len", 0.4, 0.02, 4);
  const std::string timbreName = p.word("timbre", "soft");
  const double bright = p.number("bright", 0.5, 0, 1);
  // The default follows len, which must therefore be read first: a len of 0.4 gives a decay of
  // about 0.133 s.
  const double decay = p.number("decay", len / 3, 0.005, 4);
  const double attack = p.number("attack", 0.004, 0.001, 1);
  const double hold = p.number("hold", 0, 0, 4);
  const double release = p.number("release", 0.03, 0.002, 2);
  const double fade = p.number("fade", 1, 0, 4);
  const double detune = p.number("detune", 0, 0, 0.05);
  auto partials = timbreOf(p, timbreName, bright);
  if (!partials) return {};
  Buffer out;
  const int count = static_cast<int>(notes.size());
  for (int i = 0; i < count; ++i) {
    Voice voice{.freq = notes[i], .length = len, .attack = attack, .hold = hold, .decay = decay, .release = release,
                .amp = fading(fade, i, count), .partials = *partials};
    addVoice(out, i * step, voice);
    // A second, slightly sharper copy at 60 percent level beats against the first: 440 Hz with
    // detune 0.01 adds 444.4 Hz, a beat of 4.4 per second.
    if (detune > 0) {
      voice.freq *= 1.0 + detune;
      voice.amp *= 0.6;
      addVoice(out, i * step, voice);
    }
  }
  return out;
}

Buffer knock(Params& p, Rng& rng) {
  const double pitch = p.number("pitch", 150, 40, 2000);
  const double len = p.number("len", 0.14, 0.02, 1);
  const double drop = p.number("drop", 0.6, 0, 4);
  const double noise = p.number("noise", 0.35, 0, 1);
  const int count = p.count("count", 1, 1, 16);
  const double step = p.number("step", 0.1, 0, 1);
  const double fade = p.number("fade", 1, 0, 4);
  Buffer out;
  for (int k = 0; k < count; ++k) {
    const std::size_t start = samplesFor(k * step);
    const std::size_t n = samplesFor(len);
    ensureSize(out, start + n);
    const double amp = fading(fade, k, count);
    // Built afresh for each knock, so no filter ringing carries over from the previous one. The
    // cutoff follows the pitch, 750 Hz for the default 150.
    Biquad dull(Biquad::Kind::LowPass, pitch * 5, 0.7);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double t = double(i) / kSampleRate;
      // The pitch falls quickly onto the note, like a struck box.
      const double freq = pitch * (1.0 + drop * std::exp(-t / 0.012));
      // The phase is summed step by step because the frequency changes with every sample;
      // computing sin from freq * t would bend the pitch wrongly. With the defaults the sweep
      // starts at 240 Hz and is down to about 183 Hz after 12 ms.
      phase += 2.0 * std::numbers::pi * freq / kSampleRate;
      double env = std::min(1.0, t / 0.0015) * std::exp(-t / (len / 4));
      // Fades the last 440 samples, about 10 ms, linearly towards zero. The shortest len of 0.02
      // gives 882 samples, so the fade always fits.
      if (i + 440 > n) env *= double(n - i) / 440.0;
      const double tick = noise * std::exp(-t / 0.012) * dull.process(static_cast<float>(rng.bipolar()));
      out[start + i] += static_cast<float>(amp * (env * std::sin(phase) + tick));
    }
  }
  return out;
}

Buffer whoosh(Params& p, Rng& rng) {
  const double from = p.number("from", 500, 40, 16000);
  const double to = p.number("to", 2000, 40, 16000);
  const double len = p.number("len", 0.3, 0.02, 4);
  const double q = p.number("q", 1.2, 0.3, 20);
  // Unlike the attack of other kinds, this is a fraction of the whole length, not seconds: 0.35 of
  // a 0.3 s whoosh peaks at 0.105 s. Its range excludes 0 and 1 because the envelope divides by
  // both rise and 1 - rise.
  const double rise = p.number("attack", 0.35, 0.01, 0.99);
  const std::size_t n = samplesFor(len);
  Buffer out(n, 0.0f);
  Biquad band(Biquad::Kind::BandPass, from, q);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = double(i) / double(n);
    // The centre moves by equal ratios, so 500 to 2000 Hz passes 1000 Hz halfway. Retuning every
    // 16 samples saves most of the trigonometry, and the filter keeps its state across the change.
    if (i % 16 == 0) band.tune(from * std::pow(to / from, t), q);
    // A squared sine rises to 1 at t = rise and a squared cosine falls from there, so the two
    // halves meet without a jump.
    const double env = t < rise ? std::pow(std::sin(0.5 * std::numbers::pi * t / rise), 2)
                                : std::pow(std::cos(0.5 * std::numbers::pi * (t - rise) / (1 - rise)), 2);
    out[i] = static_cast<float>(env * band.process(static_cast<float>(rng.bipolar())));
  }
  return out;
}

Buffer sparkle(Params& p, Rng& rng) {
  const std::vector<double> pool = p.notes("notes");
  const int count = p.count("count", 8, 1, 64);
  const double len = p.number("len", 0.8, 0.05, 4);
  const double noteLen = p.number("note_len", 0.3, 0.02, 2);
  const std::string timbreName = p.word("timbre", "glass");
  const double bright = p.number("bright", 0.7, 0, 1);
  const bool rising = p.count("rise", 0, 0, 1) == 1;
  auto partials = timbreOf(p, timbreName, bright);
  // An empty pool must stop here, since pool.size() - 1 below and rng.index both need at least one
  // note. notes() has already recorded the error in that case.
  if (!partials || pool.empty()) return {};
  std::vector<double> times;
  // Starts are limited so a twinkle ends within len; when note_len exceeds len, every start is 0.
  for (int i = 0; i < count; ++i) times.push_back(rng.range(0, std::max(0.0, len - noteLen)));
  // Sorting makes the index follow time, which the rising mode relies on to walk through the pool
  // in order.
  std::sort(times.begin(), times.end());
  Buffer out;
  for (int i = 0; i < count; ++i) {
    // Spreads the pool evenly over the twinkles, rounding to the nearest entry: with 8 twinkles
    // and 3 notes, i = 3 gives 0.857 + 0.5, so entry 1. The order is that of the list, so a rising
    // line needs its notes written low to high.
    const std::size_t pick = rising ? static_cast<std::size_t>(along(i, count) * double(pool.size() - 1) + 0.5)
                                    : rng.index(pool.size());
    Voice voice{.freq = pool[pick], .length = noteLen, .attack = 0.002, .decay = noteLen / 3,
                .amp = rng.range(0.45, 1.0), .partials = *partials};
    addVoice(out, times[i], voice);
  }
  return out;
}

Buffer crack(Params& p, Rng& rng) {
  const int count = p.count("count", 14, 1, 200);
  const double len = p.number("len", 0.35, 0.02, 3);
  const double pitch = p.number("pitch", 3500, 500, 12000);
  const double q = p.number("q", 0.9, 0.3, 10);
  Buffer out(samplesFor(len), 0.0f);
  for (int i = 0; i < count; ++i) {
    // Squaring the draw crowds the snaps towards the start, as a break settles.
    const double u = rng.uniform();
    // A draw of 0.5 lands at 0.2 * len, so about half the snaps fall in the first fifth, and none
    // starts after 0.8 * len.
    const double start = len * 0.8 * u * u;
    const double burst = rng.range(0.003, 0.014);
    Biquad band(Biquad::Kind::BandPass, pitch * rng.range(0.6, 1.6), q);
    // Later snaps are quieter: the factor falls from 1 at the start to 0.2 at 0.8 * len.
    addNoiseBurst(out, start, burst, band, rng.range(0.3, 1.0) * (1.0 - start / len), rng);
  }
  return out;
}

Buffer metal(Params& p, Rng& rng) {
  const double pitch = p.number("pitch", 1900, 200, 8000);
  const int count = p.count("count", 3, 1, 32);
  const double step = p.number("step", 0.07, 0, 1);
  const double len = p.number("len", 0.18, 0.02, 2);
  const double jitter = p.number("jitter", 0.3, 0, 1);
  const double fade = p.number("fade", 0.7, 0, 4);
  // Ratios of a small steel ring: nothing lines up with a harmonic series.
  const std::vector<Partial> ring{{1, 1, 1}, {1.47, 0.7, 1.3}, {2.09, 0.5, 1.8}, {2.76, 0.35, 2.4}, {3.61, 0.2, 3}};
  Buffer out;
  for (int i = 0; i < count; ++i) {
    const double start = std::max(0.0, jittered(i * step, 0.4 * jitter, rng));
    const double amp = fading(fade, i, count);
    const double freq = jittered(pitch, 0.15 * jitter, rng);
    addVoice(out, start, Voice{.freq = freq, .length = len, .attack = 0.001, .decay = len / 3.5, .amp = amp,
                               .partials = ring});
    // A 4 ms burst of noise at three times the ring's frequency supplies the strike itself.
    addNoiseBurst(out, start, 0.004, Biquad(Biquad::Kind::BandPass, freq * 3, 1.0), amp * 0.6, rng);
  }
  return out;
}

}  // namespace

std::optional<RenderedLayer> renderLayer(const CueLayer& layer, std::uint64_t seed, std::string& error) {
  Params p(layer);
  Rng rng(seed);
  RenderedLayer out;
  // Read before the generator runs so both keys count as known for every kind. They are only
  // passed on here; the caller applies them when it mixes the layers.
  out.at = p.number("at", 0, 0, 10);
  out.gain = p.number("gain", 0.5, 0, 1);
  if (layer.kind == "click") {
    out.samples = click(p, rng);
  } else if (layer.kind == "tone") {
    out.samples = tone(p);
  } else if (layer.kind == "knock") {
    out.samples = knock(p, rng);
  } else if (layer.kind == "noise") {
    out.samples = whoosh(p, rng);
  } else if (layer.kind == "sparkle") {
    out.samples = sparkle(p, rng);
  } else if (layer.kind == "crack") {
    out.samples = crack(p, rng);
  } else if (layer.kind == "metal") {
    out.samples = metal(p, rng);
  } else if (layer.kind == "music") {
    out.samples = renderMusic(p, rng);
  } else {
    p.fail("unknown recipe kind \"" + layer.kind + "\"");
  }
  // Must come after the generator's reads, or its own keys would be flagged as unknown. After an
  // unknown kind this may fail again, but the first message is the one kept.
  p.finish();
  if (!p.error().empty()) {
    error = p.error();
    return std::nullopt;
  }
  return out;
}

}  // namespace sound
