#pragma once
// The home screen headless, on small fixtures: map lists, one-card levels and
// stand-in popup templates in a scratch asset folder read before the game's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources.h"
#include "game/screens/level_scroll.h"
#include "game/screens/main_scene.h"
#include "game/screens/map_scenes.h"
#include "game/screens/start_scene.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/rules/map_data.h"
#include "game/table/table_fixture.h"
#include "support/headless_app.h"
#include "support/temp_assets.h"

namespace home_test {

// The scene's button list: the given reward types, then plain buttons; the
// buttons listed in `hard` are hard levels.
inline std::string mapListText(int scene, const std::vector<int>& rewards, const std::vector<int>& hard = {}) {
  const MapScene& s = MapScenes::all()[static_cast<size_t>(scene)];
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (int k = 0; k < s.buttons(); ++k) {
    const bool isHard = std::find(hard.begin(), hard.end(), k) != hard.end();
    list.push_back({{"lv", s.first + k},
                    {"difficulty", isHard ? 1 : 0},
                    {"rewardType", k < static_cast<int>(rewards.size()) ? rewards[static_cast<size_t>(k)] : 0},
                    {"num", 0}});
  }
  return nlohmann::ordered_json{{"list", list}}.dump();
}

class HomeFixture : public ::testing::Test {
 protected:
  explicit HomeFixture(HeadlessOptions options = {}) : app(options) {
    auto roots = engine::Resources::global().roots();
    roots.insert(roots.begin(), assets.root());
    engine::Resources::global().setRoots(roots);
  }

  GameData& player() { return DataManager::GetGameData(); }
  TimeInfo& timers() { return TimeManger::GetTimeInfo(); }

  void writeMapList(int scene, std::vector<int> rewards = {}, std::vector<int> hard = {}) {
    write(MapScenes::dataName(scene) + ".json", mapListText(scene, rewards, hard));
  }
  // A level won with one tap: a 4 on the table, a 5 drawn first.
  void writeLevel(int n) {
    using namespace table_test;
    write("Maps/map" + std::to_string(n) + ".json",
          mapDataToJson(level({card(0, 4, CardColor::Club, 0, 0)}, 2, {fixedDraw(1, CardColor::Heart, 5)})).dump());
  }
  // A stand-in for a popup that comes with a later feature: a bare node by that name.
  void writePopup(const std::string& name) {
    const std::string leaf = name.substr(name.rfind('/') + 1);
    write("templates/" + name + ".json", nlohmann::ordered_json{{"name", leaf}, {"size", {720, 1280}}}.dump());
  }
  void write(const std::string& path, const std::string& text) {
    assets.write(path, text);
    engine::Resources::global().clearCache();
  }

  // Opens the home screen and runs its first frame (the entry sequence).
  MainScene& openHome() {
    EXPECT_TRUE(app.loadScene(MainScene::NAME));
    app.advanceFrames(1);
    return *ConstValue::main;
  }
  LevelScroll& map() { return *ConstValue::main->levelScroll(); }
  engine::Node* ui(const std::string& path) { return app.find("Scene/Canvas/PageView/content/mapPage/mainUi/" + path); }
  std::string text(const std::string& path) {
    auto* label = app.find<engine::Text>(path);
    return label ? label->text() : "<no text at " + path + ">";
  }
  // Popups of this name open on the screen's Canvas.
  int opened(const std::string& name) {
    engine::Node* canvas = app.find("Scene/Canvas");
    int n = 0;
    for (const auto& child : canvas->children()) n += child->name() == name && !child->isDestroyed();
    return n;
  }

  engine::log::ScopedQuiet quiet;
  HeadlessApp app;
  TempAssets assets;
};

}  // namespace home_test
