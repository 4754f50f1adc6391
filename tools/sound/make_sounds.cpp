// make_sounds CUES_FILE OUT_DIR
// Synthesises every cue of the list into OUT_DIR/<cue>.wav (16-bit PCM mono,
// 44100 Hz). A bad recipe stops the build with the line it is on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "cue_kinds.h"
#include "cue_list.h"
#include "synth.h"
#include "wav_file.h"

namespace {

// The seed depends only on the cue's name and the layer's index, so adding or moving other cues
// leaves this one's sound unchanged, while renaming it or reordering its layers does not. Using
// layer + 1 keeps the first layer from being multiplied by zero.
std::uint64_t seedFor(const std::string& name, std::size_t layer) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
  return hash ^ (0x9E3779B97F4A7C15ull * (layer + 1));
}

// Short ramps at both ends so no cue starts or stops with a click.
void softenEdges(sound::Buffer& buf) {
  // About 44 samples in and 265 out, each capped at the buffer's length so very short or empty
  // buffers are never overrun.
  const std::size_t in = std::min(buf.size(), sound::samplesFor(0.001));
  const std::size_t out = std::min(buf.size(), sound::samplesFor(0.006));
  for (std::size_t i = 0; i < in; ++i) buf[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i) buf[buf.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

// Drops trailing samples below 1e-4. A buffer that is quiet throughout becomes empty, which
// renderCue reports as silence.
void trimTail(sound::Buffer& buf) {
  std::size_t end = buf.size();
  while (end > 0 && std::abs(buf[end - 1]) < 1e-4f) --end;
  buf.resize(end);
}

std::optional<sound::Buffer> renderCue(const sound::Cue& cue, std::string& error) {
  sound::Buffer mix;
  // front() is valid because the parser creates a cue only together with its first layer.
  const bool loop = cue.layers.front().kind == "music";
  for (std::size_t i = 0; i < cue.layers.size(); ++i) {
    if ((cue.layers[i].kind == "music") != loop || (loop && i > 0)) {
      error = "line " + std::to_string(cue.layers[i].line) + ": a music cue has exactly one layer";
      return std::nullopt;
    }
    auto layer = sound::renderLayer(cue.layers[i], seedFor(cue.name, i), error);
    if (!layer) return std::nullopt;
    // Levels each layer to its own gain before mixing, so gain sets the peak whatever amplitude
    // the generator produced.
    sound::normalise(layer->samples, layer->gain);
    const std::size_t start = sound::samplesFor(layer->at);
    if (mix.size() < start + layer->samples.size()) mix.resize(start + layer->samples.size(), 0.0f);
    for (std::size_t s = 0; s < layer->samples.size(); ++s) mix[start + s] += layer->samples[s];
  }
  float peak = 0.0f;
  for (float s : mix) peak = std::max(peak, std::abs(s));
  // Only turns down: layers that add up to a peak of 1.4 are scaled to 0.95, while quieter mixes
  // keep their level.
  if (peak > 0.95f) sound::normalise(mix, 0.95);
  // Trimming comes first so that the fade-out lands on the audible end. Loops skip both steps,
  // because a changed length or faded edge would be heard at the seam.
  if (!loop) {
    trimTail(mix);
    softenEdges(mix);
  }
  if (mix.empty()) {
    error = "line " + std::to_string(cue.layers.front().line) + ": the cue renders to silence";
    return std::nullopt;
  }
  return mix;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_sounds CUES_FILE OUT_DIR\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::cerr << "make_sounds: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << file.rdbuf();
  sound::CueList list = sound::parseCueList(text.str());
  if (!list.error.empty()) {
    std::cerr << argv[1] << ": " << list.error << "\n";
    return 1;
  }
  const std::filesystem::path outDir = argv[2];
  std::error_code ignored;
  std::filesystem::create_directories(outDir, ignored);
  // The first failing cue ends the run; files written for earlier cues stay in place.
  for (const sound::Cue& cue : list.cues) {
    std::string error;
    auto samples = renderCue(cue, error);
    if (!samples) {
      std::cerr << argv[1] << ": cue \"" << cue.name << "\": " << error << "\n";
      return 1;
    }
    if (auto failed = sound::writeWav(outDir / (cue.name + ".wav"), *samples, sound::kSampleRate)) {
      std::cerr << "make_sounds: " << *failed << "\n";
      return 1;
    }
  }
  return 0;
}
