#pragma once
// Named tween animations that an effect or overlay template carries, so the
// art decides how "hammerBeat" or a chain's "break" moves and code only says
// when it plays:
//   "components": [{ "type": "TweenClips", "autoplay": "burst", "clips": {
//     "burst": [ { "scale": 1.4, "time": 0.2 },
//                { "alpha": 0, "time": 0.3, "join": true },
//                { "target": "shard1", "move": [40, 30], "rotate": 90, "time": 0.4 } ] } }]
// Each step tweens its target (the node, or a child by path) to `rotate`
// (degrees), `scale` (number or [x, y]) or its group `alpha`, moves it by
// `move`, or shakes its rotation by `shake` degrees; `wait` pauses first,
// `join` runs it with the previous step, `ease` names the curve
// ("linear", "outQuad", "inQuad", "outBack", "inOutSine"; default outQuad).
// A clip named in "loop" repeats until another clip plays; playing a clip
// stops the one still running.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/node.h"
#include "engine/tween.h"

class TweenClips : public engine::Component {
 public:
  struct Step {
    std::string target;  // a child path; empty = the node itself
    float time = 0;
    float wait = 0;
    bool join = false;
    engine::Ease ease = engine::Ease::OutQuad;
    std::optional<float> rotate;
    std::optional<engine::Vec2> scale;
    std::optional<engine::Vec2> move;
    std::optional<float> alpha;
    std::optional<float> shake;
  };

  // The clips of a template's component entry; malformed steps are skipped with a log line.
  static std::map<std::string, std::vector<Step>> parseClips(const nlohmann::ordered_json& clips);

  std::map<std::string, std::vector<Step>> clips;
  std::string autoplay;            // played when the node starts
  std::vector<std::string> loop;   // clips that repeat

  void start() override;
  // Plays a clip from the nodes' current state; false when there is no such clip.
  bool play(const std::string& name);
  // How long a clip runs (0 for an unknown one).
  float duration(const std::string& name) const;
  // The clip playing or played last ("" before the first).
  const std::string& playing() const { return playing_; }

 private:
  engine::Sequence timeline_;
  std::string playing_;
};
