/*
 * Fills the level map's button lists by arithmetic on a button's place k, counted from 0, and a
 * slot drawn from the file's name. mapListFiles and isHardLevel both decide through hardButton, so
 * a written list and a question about a single level agree. No state is kept between calls.
 */
#include "tools/levelgen/map_lists.h"

#include <nlohmann/json.hpp>

#include "game/screens/map_scenes.h"

namespace {

// Where in each run of ten buttons the hard one sits, by file: varied so the
// scenes do not all beat the same rhythm. The first scene has none.
int hardSlot(const std::string& file) {
  if (file == "lv_da_1_20") return -1;
  size_t h = 0;
  for (char c : file) h = h * 31 + static_cast<unsigned char>(c);
  return 5 + static_cast<int>(h % 3);  // 5, 6 or 7
}

bool hardButton(const std::string& file, int32_t k, int32_t buttons) {
  const int slot = hardSlot(file);
  // The first and last buttons are never hard. With slot 6 the hard ones are 6, 16, 26 and so on.
  return slot >= 0 && k > 0 && k < buttons - 1 && k % 10 == slot;
}

int32_t rewardOf(const std::string& file, int32_t k, int32_t buttons) {
  if (k == buttons - 1) return MapReward::SceneChest;
  // Tested ahead of the patterns below, so a hard button pays nothing even where a pattern matches
  // it.
  if (k == 0 || hardButton(file, k, buttons)) return MapReward::None;
  const int slot = hardSlot(file) < 0 ? 6 : hardSlot(file);
  if (k % 50 == 25) return MapReward::SpinWheel;
  // Button 19 gives the daily video, 49 gives 101 + 1 = 102, 79 the daily one again, 109 gives
  // 104.
  if (k % 30 == 19) return (k / 30) % 2 == 0 ? MapReward::DailyVideo : MapReward::FirstSingleVideo + (k / 30) % 5;
  if (k % 20 == 12) return MapReward::Flower;
  // The button after a hard level pays a booster.
  if (k % 10 == (slot + 1) % 10) {
    const int32_t boosters[] = {MapReward::Add5, MapReward::Undo, MapReward::Wild};
    return boosters[(k / 10) % 3];
  }
  if (k % 10 == (slot + 4) % 10) return (k / 10) % 2 == 0 ? MapReward::Coins : MapReward::Life;
  return MapReward::None;
}

}  // namespace

int sceneOfLevel(int32_t level) {
  const int scene = MapScenes::sceneFor(0, level - 1);
  // Callers index MapScenes::all() with this, so a negative answer must not get through.
  return scene < 0 ? MapScenes::COUNT - 1 : scene;
}

int32_t buttonOfLevel(int32_t level) { return level - MapScenes::all()[static_cast<size_t>(sceneOfLevel(level))].first; }

std::vector<MapListFile> mapListFiles() {
  std::vector<MapListFile> files;
  for (int s = 0; s < MapScenes::COUNT; ++s) {
    const MapScene& scene = MapScenes::all()[static_cast<size_t>(s)];
    MapListFile* file = nullptr;
    for (MapListFile& f : files)
      if (f.name == scene.dataFile) file = &f;
    if (file) {
      // A later scene adds only its index: the entries keep the first scene's level numbers.
      file->scenes.push_back(s);
      continue;
    }
    MapListFile made;
    made.name = scene.dataFile;
    made.buttons = scene.buttons();
    made.scenes = {s};
    for (int32_t k = 0; k < made.buttons; ++k) {
      LvData d;
      d.lv = scene.first + k;
      d.difficulty = hardButton(made.name, k, made.buttons) ? 1 : 0;
      d.rewardType = rewardOf(made.name, k, made.buttons);
      made.list.list.push_back(d);
    }
    files.push_back(std::move(made));
  }
  return files;
}

bool isHardLevel(int32_t level) {
  if (level < 1 || level > MAP_LEVEL_COUNT) return false;
  const MapScene& scene = MapScenes::all()[static_cast<size_t>(sceneOfLevel(level))];
  return hardButton(scene.dataFile, buttonOfLevel(level), scene.buttons());
}

std::string mapListText(const LvDataList& list) { return lvDataListToJson(list).dump() + "\n"; }
