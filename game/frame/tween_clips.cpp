/*
 * Turns JSON clip descriptions into steps and plays them as one engine timeline. parseClips judges
 * each step by itself, logging and dropping malformed ones. play builds a sequence from a stored
 * clip, where a step either follows what came before or joins it, and replaces the timeline that
 * was running. duration adds up the step times without building any tweens.
 */
#include "game/frame/tween_clips.h"

#include <algorithm>

#include "game/services/debug_mgr.h"

namespace {

using Json = nlohmann::ordered_json;

std::optional<engine::Ease> easeNamed(const std::string& name) {
  static const std::map<std::string, engine::Ease> eases = {
      {"linear", engine::Ease::Linear},   {"outQuad", engine::Ease::OutQuad},
      {"inQuad", engine::Ease::InQuad},   {"outBack", engine::Ease::OutBack},
      {"inOutSine", engine::Ease::InOutSine}, {"outSine", engine::Ease::OutSine},
  };
  auto it = eases.find(name);
  if (it == eases.end()) return std::nullopt;
  return it->second;
}

std::optional<float> number(const Json& step, const char* key) {
  auto it = step.find(key);
  if (it == step.end() || !it->is_number()) return std::nullopt;
  return it->get<float>();
}

// A number for both axes, or [x, y].
std::optional<engine::Vec2> pair(const Json& step, const char* key) {
  auto it = step.find(key);
  if (it == step.end()) return std::nullopt;
  if (it->is_number()) return engine::Vec2{it->get<float>(), it->get<float>()};
  if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
    return engine::Vec2{(*it)[0].get<float>(), (*it)[1].get<float>()};
  return std::nullopt;
}

std::optional<TweenClips::Step> parseStep(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  TweenClips::Step step;
  if (auto it = json.find("target"); it != json.end() && it->is_string()) step.target = it->get<std::string>();
  // A missing or negative time or wait counts as 0.
  step.time = std::max(0.0f, number(json, "time").value_or(0));
  step.wait = std::max(0.0f, number(json, "wait").value_or(0));
  if (auto it = json.find("join"); it != json.end() && it->is_boolean()) step.join = it->get<bool>();
  if (auto it = json.find("ease"); it != json.end()) {
    auto ease = it->is_string() ? easeNamed(it->get<std::string>()) : std::nullopt;
    // An unknown ease drops the whole step, whereas a number of the wrong type only leaves its own
    // field unset.
    if (!ease) return std::nullopt;
    step.ease = *ease;
  }
  step.rotate = number(json, "rotate");
  step.scale = pair(json, "scale");
  step.move = pair(json, "move");
  step.alpha = number(json, "alpha");
  step.shake = number(json, "shake");
  return step;
}

// The tweens of one step, in the order they join.
std::vector<engine::Tween> stepTweens(engine::Node* target, const TweenClips::Step& s) {
  namespace tween = engine::tween;
  std::vector<engine::Tween> out;
  if (s.rotate) out.push_back(tween::rotateTo(target, *s.rotate, s.time));
  if (s.scale) out.push_back(tween::scaleTo(target, *s.scale, s.time));
  if (s.move) out.push_back(tween::moveBy(target, *s.move, s.time));
  if (s.alpha) out.push_back(tween::fadeGroupTo(target, *s.alpha, s.time));
  // Runs before the shake is added, so the step's ease does not apply to the shake.
  for (engine::Tween& t : out) t.ease(s.ease);
  if (s.shake) out.push_back(tween::shakeRotation(target, s.time, *s.shake, 14, 40));
  return out;
}

}  // namespace

std::map<std::string, std::vector<TweenClips::Step>> TweenClips::parseClips(const Json& clips) {
  std::map<std::string, std::vector<Step>> out;
  if (!clips.is_object()) return out;
  for (auto it = clips.begin(); it != clips.end(); ++it) {
    if (!it.value().is_array()) continue;
    // Creates the entry before its steps are read, so a clip whose steps are all malformed still
    // exists and play returns true for it.
    std::vector<Step>& steps = out[it.key()];
    for (const Json& json : it.value()) {
      if (auto step = parseStep(json))
        steps.push_back(*step);
      else
        DebugMgr::LogWarning("TweenClips: a step of \"" + it.key() + "\" is malformed: " + json.dump());
    }
  }
  return out;
}

void TweenClips::start() {
  if (!autoplay.empty()) play(autoplay);
}

bool TweenClips::play(const std::string& name) {
  auto clip = clips.find(name);
  if (clip == clips.end()) return false;
  // Stops the old clip so that two timelines do not drive the same nodes. It follows the lookup,
  // so an unknown name leaves the current clip running.
  timeline_.kill();
  engine::Sequence timeline = engine::tween::sequence(node());
  for (const Step& step : clip->second) {
    engine::Node* target = step.target.empty() ? node() : node()->find(step.target);
    // A step whose target is not found is passed over together with its wait and time.
    if (!target) continue;
    if (!step.join && step.wait > 0) timeline.appendInterval(step.wait);
    std::vector<engine::Tween> tweens = stepTweens(target, step);
    if (tweens.empty()) {
      // A step without any property to change is a pause of its length; a joined one adds nothing.
      if (!step.join) timeline.appendInterval(step.time);
      continue;
    }
    for (size_t i = 0; i < tweens.size(); ++i) {
      // Only the first tween of an unjoined step takes a new place in the sequence. The others
      // join it, so all properties of one step change together.
      if (i == 0 && !step.join)
        timeline.append(tweens[i]);
      else
        timeline.join(tweens[i]);
    }
  }
  if (std::find(loop.begin(), loop.end(), name) != loop.end()) timeline.loops(-1);
  timeline_ = timeline;
  playing_ = name;
  return true;
}

float TweenClips::duration(const std::string& name) const {
  auto clip = clips.find(name);
  if (clip == clips.end()) return 0;
  float start = 0, end = 0;
  for (const Step& step : clip->second) {
    // A joined step keeps the previous start, and its wait is ignored, as in play. For steps of
    // 0.3, a joined 0.5, then 0.1 after a wait of 0.2, the end goes 0.3, 0.5, 0.8.
    if (!step.join) start = end + step.wait;
    // The max matters when a joined step is shorter than the one it joins.
    end = std::max(end, start + step.time);
  }
  return end;
}
