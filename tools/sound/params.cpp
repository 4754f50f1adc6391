/*
 * Reads typed values from one recipe line and collects the first error. Each getter goes through
 * find, which notes the key as used, and on bad input records a failure and returns a usable value
 * instead of stopping. Callers can therefore read everything, call finish, and check error once.
 */
#include "params.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "synth.h"

namespace sound {

Params::Params(const CueLayer& layer) : layer_(layer) {}

const std::string* Params::find(const std::string& key) {
  // Marked even when the key is absent, since asking for it is what makes it known to finish.
  used_.insert(key);
  auto it = layer_.params.find(key);
  return it == layer_.params.end() ? nullptr : &it->second;
}

void Params::fail(const std::string& message) {
  // Later problems are often consequences of the first, so only the first is kept.
  if (error_.empty()) error_ = "line " + std::to_string(layer_.line) + ": " + message;
}

double Params::number(const std::string& key, double fallback, double low, double high) {
  const std::string* text = find(key);
  if (!text) return fallback;
  double value = 0;
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The end check rejects trailing text such as 0.5s, and the finite check rejects inf and nan.
  if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(value)) {
    fail(key + "=" + *text + " is not a number");
    return fallback;
  }
  if (value < low || value > high) {
    std::ostringstream range;
    range << key << "=" << *text << " is outside " << low << ".." << high;
    fail(range.str());
    return fallback;
  }
  return value;
}

int Params::count(const std::string& key, int fallback, int low, int high) {
  double value = number(key, fallback, low, high);
  if (value != std::floor(value)) fail(key + " must be a whole number");
  return static_cast<int>(value);
}

std::vector<double> Params::notes(const std::string& key) {
  const std::string* text = find(key);
  std::vector<double> freqs;
  if (!text) {
    fail("missing " + key + "=");
    return freqs;
  }
  std::istringstream items(*text);
  std::string item;
  // An empty item, as in C4,,E4, fails as a note, while a single trailing comma is ignored by
  // getline.
  while (std::getline(items, item, ',')) {
    auto freq = noteFrequency(item);
    if (!freq) {
      fail("\"" + item + "\" is not a note (C4, F#5, Bb3) or a frequency");
      return {};
    }
    freqs.push_back(*freq);
  }
  if (freqs.empty()) fail(key + "= lists no notes");
  return freqs;
}

std::string Params::word(const std::string& key, const std::string& fallback) {
  const std::string* text = find(key);
  return text ? *text : fallback;
}

void Params::finish() {
  for (const auto& [key, value] : layer_.params) {
    if (!used_.count(key)) fail("unknown parameter \"" + key + "\" for " + layer_.kind);
  }
}

}  // namespace sound
