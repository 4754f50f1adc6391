/*
 * Renders a looping piece from fixed chord, melody and arpeggio tables. The buffer is sized to a
 * whole number of bars first, then every voice is mixed in with wrapping on, so tails past the end
 * sound over the beginning. Each bar adds pad, bass, arpeggio and melody from its table rows, and
 * a filtered noise tick on every eighth note follows in a second pass. The Rng varies only the
 * arpeggio timing and the noise.
 */
#include "music.h"

#include <array>
#include <cmath>

namespace sound {
namespace {

struct Chord {
  const char* root;                 // bass note
  std::array<const char*, 4> tones;  // pad and arpeggio notes, low to high
};

struct MelodyNote {
  double beat;  // from the start of its bar
  const char* note;
  double beats;
};

// C - Am - F - G, then C - Am - Dm7 - G leading back to the top.
const std::array<Chord, 8> kChords{{
    {"C2", {"C4", "E4", "G4", "B4"}},
    {"A1", {"A3", "C4", "E4", "G4"}},
    {"F2", {"F3", "A3", "C4", "E4"}},
    {"G2", {"G3", "B3", "D4", "E4"}},
    {"C2", {"C4", "E4", "G4", "B4"}},
    {"A1", {"A3", "C4", "E4", "G4"}},
    {"D2", {"D4", "F4", "A4", "C5"}},
    {"G2", {"G3", "B3", "D4", "F4"}},
}};

// One row per bar, in step with kChords. Rows with fewer than four notes leave the remaining slots
// with a null note, which the melody loop skips.
const std::array<std::array<MelodyNote, 4>, 8> kMelody{{
    {{{0, "E5", 2}, {2, "D5", 1}, {3, "C5", 1}}},
    {{{0, "E5", 1.5}, {1.5, "G5", 0.5}, {2, "A5", 2}}},
    {{{0, "A5", 1}, {1, "G5", 1}, {2, "E5", 2}}},
    {{{0, "D5", 3}, {3, "G4", 1}}},
    {{{0, "C5", 1}, {1, "E5", 1}, {2, "G5", 2}}},
    {{{0, "A5", 1}, {1, "G5", 1}, {2, "E5", 1}, {3, "C5", 1}}},
    {{{0, "D5", 1}, {1, "F5", 1}, {2, "E5", 1}, {3, "D5", 1}}},
    {{{0, "D5", 2}, {2, "B4", 1}, {3, "D5", 1}}},
}};

// Arpeggio order over the four chord tones, one per eighth note.
constexpr std::array<int, 8> kArpeggio{0, 1, 2, 3, 2, 1, 2, 1};

double hz(const char* note) { return noteFrequency(note).value_or(440.0); }

}  // namespace

Buffer renderMusic(Params& p, Rng& rng) {
  const double bpm = p.number("bpm", 90, 50, 160);
  const int bars = p.count("bars", 8, 4, 8);
  // count() already limits the range, so this rejects 5, 6 and 7. Rendering still runs to the end,
  // and renderLayer then discards the result.
  if (bars != 4 && bars != 8) p.fail("bars must be 4 or 8");
  const double beat = 60.0 / bpm;
  const double bar = 4 * beat;
  // At 90 bpm a bar is 2.667 s, so eight bars make 940800 samples. The full size is needed up
  // front, since a wrapping voice never grows the buffer and adds nothing to an empty one.
  Buffer out(samplesFor(bars * bar), 0.0f);
  const auto soft = *timbre("soft", 0.4);
  const auto pluck = *timbre("pluck", 0.5);
  const auto bell = *timbre("bell", 0.35);
  for (int b = 0; b < bars; ++b) {
    const Chord& chord = kChords[b % 8];
    const double barStart = b * bar;
    for (const char* note : chord.tones) {
      // Two slightly detuned copies give the pad its slow shimmer.
      for (double detune : {0.9985, 1.0015}) {
        // Attack and hold together last exactly one bar, so the pad stays full up to the bar line
        // and then dies away over 1.2 s beneath the next chord.
        addVoice(out, barStart,
                 Voice{.freq = hz(note) * detune, .length = bar + 1.2, .attack = 0.5, .hold = bar - 0.5,
                       .decay = 0.6, .release = 0.7, .amp = 0.05, .partials = soft},
                 true);
      }
    }
    for (int half = 0; half < 2; ++half) {
      addVoice(out, barStart + half * 2 * beat,
               Voice{.freq = hz(chord.root), .length = 2 * beat, .attack = 0.01, .decay = 0.9, .release = 0.2,
                     .amp = half == 0 ? 0.32 : 0.24, .partials = soft},
               true);
    }
    for (int e = 0; e < 8; ++e) {
      const double accent = e % 2 == 0 ? 1.0 : 0.7;
      // Each pluck starts up to 6 ms late for a less mechanical feel, and sounds an octave above
      // the chord tone.
      addVoice(out, barStart + e * beat / 2 + rng.range(0, 0.006),
               Voice{.freq = hz(chord.tones[kArpeggio[e]]) * 2, .length = 0.9, .attack = 0.003, .decay = 0.28,
                     .release = 0.1, .amp = 0.085 * accent, .partials = pluck},
               true);
    }
    for (const MelodyNote& m : kMelody[b % 8]) {
      if (!m.note) continue;
      addVoice(out, barStart + m.beat * beat,
               Voice{.freq = hz(m.note), .length = m.beats * beat + 0.8, .attack = 0.01, .decay = 0.55,
                     .release = 0.3, .amp = 0.14, .partials = bell},
               true);
    }
  }
  // A faint shaker on the off-beats keeps the loop moving.
  Biquad hiss(Biquad::Kind::HighPass, 6000, 0.7);
  const std::size_t tick = samplesFor(0.05);
  for (int e = 0; e < bars * 8; ++e) {
    const std::size_t start = samplesFor(e * beat / 2);
    // Odd eighths fall between the beats and are the louder ones.
    const double amp = e % 2 == 1 ? 0.035 : 0.015;
    for (std::size_t i = 0; i < tick; ++i) {
      const double env = std::exp(-double(i) / (0.012 * kSampleRate));
      out[(start + i) % out.size()] += static_cast<float>(amp * env * hiss.process(static_cast<float>(rng.bipolar())));
    }
  }
  return out;
}

}  // namespace sound
