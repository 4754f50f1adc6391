// One frame of a busy screen, headless at 720 x 1280: a table background,
// 200 nodes (cards, badges and labels) and 300 running tweens, updated and
// drawn by the software renderer.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"

namespace {

using namespace engine;

// A sprite that exists in the built assets, or "" (a solid rect) without them.
std::string spriteOr(const std::string& name) {
  return Resources::global().spriteSize(name).x > 0 ? name : "";
}

void buildBusyScene(Node& scene) {
  auto* background = scene.add<Image>("bg", spriteOr("ui_bg/bg1"));
  background->setSize({720, 1280});
  for (int i = 0; i < 200; ++i) {
    Vec2 at{static_cast<float>((i % 10) * 70 - 315), static_cast<float>((i / 10) * 60 - 570)};
    Node* node = nullptr;
    if (i % 4 == 3) {
      auto* label = scene.add<Text>("label" + std::to_string(i), "<color=yellow>" + std::to_string(i * 37) + "</color> pts");
      label->setSize({120, 40});
      label->setBold(i % 8 == 3);
      label->setOutline(i % 8 == 7);
      node = label;
    } else {
      auto* card = scene.add<Image>("card" + std::to_string(i), spriteOr("card/fang_" + std::to_string(i % 13 + 1)));
      card->setSize({94, 142});
      card->setScale(0.6f);
      node = card;
    }
    node->setPosition(at);
    // One or two tweens each, 300 in all, looping so they never finish: every
    // node moves, every second one also turns, pulses or fades.
    tween::moveBy(node, {20, 30}, 0.5f + static_cast<float>(i % 7) * 0.1f).loops(-1, LoopType::Yoyo);
    if (i % 2 != 0) continue;
    if (i % 6 == 0) tween::rotateBy(node, 30, 1.0f).loops(-1, LoopType::Yoyo);
    if (i % 6 == 2) tween::scaleTo(node, 0.7f, 0.4f).loops(-1, LoopType::Yoyo);
    if (i % 6 == 4) tween::fadeTo(node, 0.3f, 0.8f).loops(-1, LoopType::Yoyo);
  }
}

void runFrames(benchmark::State& state, bool render) {
  Resources::global().setRoots({PG_DEFAULT_ASSETS, PG_SOURCE_ASSETS});
  AppConfig config;
  config.headless = true;
  config.silentAudio = true;
  config.windowWidth = 720;
  config.windowHeight = 1280;
  config.renderHeadless = render;
  {
    App app(config);
    buildBusyScene(*app.root().child(0));
    app.advanceFrames(2);  // textures and text are loaded before timing
    for (auto _ : state) app.step(static_cast<float>(App::FIXED_STEP_MICROS) / 1e6f);
    state.counters["tweens"] = static_cast<double>(TweenManager::global().activeCount());
    state.counters["nodes"] = static_cast<double>(Node::liveCount());
  }
  TweenManager::global().clear();
  Scheduler::global().clear();
}

void BM_FrameUpdateAndRender(benchmark::State& state) { runFrames(state, true); }
void BM_FrameUpdateOnly(benchmark::State& state) { runFrames(state, false); }

}  // namespace

BENCHMARK(BM_FrameUpdateAndRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameUpdateOnly)->Unit(benchmark::kMicrosecond);
