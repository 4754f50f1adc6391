#pragma once
// Small fixture levels and a headless game screen to play them on.
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/resources.h"
#include "game/frame/audio_manger.h"
#include "game/frame/feature_host.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/save_dump.h"
#include "game/table/autoplay_bot.h"
#include "game/table/engine_rule_random.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"
#include "game/table/game_scene.h"
#include "game/table/rules/map_data.h"
#include "game/table/rules/pre_level_step.h"
#include "game/table/tap_point.h"
#include "support/headless_app.h"
#include "support/temp_assets.h"

namespace table_test {

// One frame of the headless app.
constexpr float FRAME = 1.0f / 60;

inline CardData card(int key, int point, int color, float x, float y, std::vector<int32_t> covers = {},
                     int special = 0) {
  CardData d;
  d.key = key;
  d.point = point;
  d.color = color;
  d.specialType = special;
  d.position = {x, y, 0};
  d.preCardList = std::move(covers);
  return d;
}

inline MapData level(std::vector<CardData> cards, int drawCardSize, std::vector<std::string> drawList = {}) {
  MapData map;
  map.stars = {49, 73, 96};
  map.drawCardSize = drawCardSize;
  map.drawCardList = std::move(drawList);
  map.gameCardList = std::move(cards);
  return map;
}

// A draw-list value for a suit and rank.
inline std::string fixedDraw(int position, int suit, int rank) {
  return std::to_string(position) + "#" + std::to_string(cardNumber(suit, rank) + 1);
}

// A table model on its own seeded stream.
struct ModelTable {
  explicit ModelTable(int32_t levelNumber, uint64_t seed = 1)
      : stream(seed), random(stream), model(random, levelNumber) {}
  // Deals, turns the free cards and draws the opening card, as the screen's start does.
  void start(const MapData& map) {
    model.deal(map, false);
    flipFree();
    model.openingDraw();
  }
  void flipFree() {
    for (CardId id : model.slots())
      if (id != NO_CARD) model.flip(id);
  }
  engine::Random stream;
  EngineRuleRandom random;
  TableModel model;
};

// `count` face-up cards side by side, ranks `first`, first + 1, ... (wrapping),
// so a current card one below `first` lets them be played as one streak.
inline std::vector<CardData> ladder(int count, int first, int suit, float y = 200) {
  std::vector<CardData> cards;
  for (int i = 0; i < count; ++i)
    cards.push_back(card(i, (first - 1 + i) % 13 + 1, suit, -300 + 110 * static_cast<float>(i % 6), y - 170 * static_cast<float>(i / 6)));
  return cards;
}

// The save file's GameData (in this data folder, or in `dir`) as --dump-save prints it.
inline nlohmann::json savedGameData(const std::string& dir = engine::Files::dataDir()) {
  std::ostringstream out, err;
  if (dumpSaveFile(dir + "/game_data.fun", out, err) != 0) return {};
  return nlohmann::json::parse(out.str(), nullptr, false);
}

class TableFixture {
 public:
  explicit TableFixture(uint64_t seed = 1) : TableFixture(HeadlessOptions{.seed = seed}) {}
  explicit TableFixture(HeadlessOptions options) : app(options) {
    if (!app.app().scenes().has(GameScene::NAME)) app.app().scenes().registerScene(GameScene::definition());
    // The table alone: its pre-level video offer is turned down at once,
    // drawing the roll the offer's gift box draws as it opens.
    FeatureHost::Instance().preLevelOffer([](engine::Node*, std::function<void(int32_t)>, std::function<void()> declined) {
      if (giftBoxRolls(DataManager::GetGameData().curlevel)) engine::Random::rules().range(0, GIFT_BOX_ROLLS);
      declined();
    });
  }

  // Writes the level as "Maps/map<n>" of a scratch asset folder, makes n the
  // player's level and opens the game screen.
  GameControl& start(const MapData& map, int n) {
    levels.write("Maps/map" + std::to_string(n) + ".json", mapDataToJson(map).dump());
    auto roots = engine::Resources::global().roots();
    roots.insert(roots.begin(), levels.root());
    engine::Resources::global().setRoots(roots);
    engine::Resources::global().clearCache();
    DataManager::GetGameData().curlevel = n;
    app.loadScene(GameScene::NAME);
    return *ConstValue::gameControl;
  }

  GameControl& gc() { return *ConstValue::gameControl; }
  // Taps the card where a finger would: a visible point of it, through the
  // app's input (a blocker or a covering card gets the tap first). False when
  // no part of the card can be reached.
  bool tap(const Card* card) {
    const auto point = card ? AutoplayBot::tapPoint(*card) : std::nullopt;
    if (!point) return false;
    app.tapAt(*point);
    return true;
  }
  // Taps a node (a button) where a finger would; false when nothing of it can be reached.
  bool press(const engine::NodeRef& node) {
    const auto point = node ? visibleTapPoint(*node.get()) : std::nullopt;
    if (!point) return false;
    app.tapAt(*point);
    return true;
  }
  double now() { return engine::App::current().gameTime(); }
  // Game time since the level's start sequence ran.
  double sinceStart() { return now() - gc().startTime; }
  void advanceTo(double sinceStartSeconds) {
    const double left = sinceStartSeconds - sinceStart();
    if (left > 0) app.advance(static_cast<float>(left));
  }
  // Taps "continue" on the tip that waits for it (a level's introduction, a
  // tutorial step); false when none waits.
  bool continueTip() {
    const auto next = gc().gameGrade ? gc().gameGrade->continuePoint() : std::nullopt;
    if (!next) return false;
    app.tapAt(*next);
    app.advanceFrames(1);
    return true;
  }
  // Runs frames until a player could act again (at most `limit` seconds).
  bool untilIdle(double limit = 10) {
    const double end = now() + limit;
    while (now() < end) {
      app.advanceFrames(1);
      if (AutoplayBot::boardIdle(gc())) return true;
    }
    return false;
  }

  // True while a source of the sound player plays this cue.
  static bool cuePlaying(const std::string& cue) {
    engine::Node* host = AudioManger::audioPlayObject.get();
    if (!host) return false;
    for (const auto& child : host->children()) {
      const auto* source = child->getComponent<engine::AudioSource>();
      if (source && source->isPlaying() && source->clip() && source->clip()->name == "Audios/" + cue) return true;
    }
    return false;
  }

  HeadlessApp app;
  TempAssets levels;
};

}  // namespace table_test
