#pragma once
// The committed cue list: one recipe layer per line,
//   name kind key=value key=value ...   # comment
// Lines with the same name are layers of one cue, mixed together.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

struct CueLayer {
  std::string kind;
  std::map<std::string, std::string> params;
  int line = 0;
};

struct Cue {
  std::string name;
  std::vector<CueLayer> layers;
};

struct CueList {
  std::vector<Cue> cues;  // in order of first appearance
  std::string error;      // empty when the whole text parsed
};

CueList parseCueList(std::string_view text);

}  // namespace sound
