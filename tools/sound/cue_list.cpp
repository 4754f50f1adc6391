/*
 * Parses the cue list text into cues and their layers in a single pass. Each line is stripped of
 * its comment, split at whitespace and checked, then its layer is added to the cue of that name.
 * Parsing stops at the first bad line with error set, so callers must check error before using the
 * cues. Kinds and parameter values stay plain text here.
 */
#include "cue_list.h"

#include <algorithm>
#include <sstream>

namespace sound {
namespace {

bool validName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

CueList parseCueList(std::string_view text) {
  CueList list;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string name;
    if (!(words >> name)) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    CueLayer layer;
    layer.line = number;
    if (!validName(name) || !(words >> layer.kind)) {
      list.error = where + "expected a cue name (letters, digits, _) and a recipe kind";
      return list;
    }
    std::string pair;
    while (words >> pair) {
      // Splits at the first equals sign and needs text on both sides, so a=b=c gives key a with
      // value b=c.
      auto equals = pair.find('=');
      if (equals == std::string::npos || equals == 0 || equals + 1 == pair.size()) {
        list.error = where + "\"" + pair + "\" is not key=value";
        return list;
      }
      if (!layer.params.emplace(pair.substr(0, equals), pair.substr(equals + 1)).second) {
        list.error = where + "parameter \"" + pair.substr(0, equals) + "\" given twice";
        return list;
      }
    }
    // Layers of one cue need not be on adjacent lines.
    auto cue = std::find_if(list.cues.begin(), list.cues.end(), [&](const Cue& c) { return c.name == name; });
    if (cue == list.cues.end()) {
      list.cues.push_back({name, {}});
      // push_back may move the vector's storage, so the iterator is taken again.
      cue = list.cues.end() - 1;
    }
    cue->layers.push_back(std::move(layer));
  }
  return list;
}

}  // namespace sound
