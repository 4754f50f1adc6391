#pragma once
// The sticker album on the home screen headless: an album and a season
// written before the screen opens, the album's popups opened as their
// buttons would, and the saved records read back.
#include <gtest/gtest.h>

#include <string>

#include "game/features/album/paster_manager.h"
#include "game/screens/home_fixture.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace album_test {

class AlbumFixture : public home_test::HomeFixture {
 protected:
  explicit AlbumFixture(HeadlessOptions options = {}) : HomeFixture(options) {
    for (int scene = 0; scene < 2; ++scene) writeMapList(scene);
    player().curlevel = 25;
    StartScene::ReSetMapIndex();
    ConstValue::firstEnterMain = false;
    seasonDay(3);
  }

  // The season began `days` ago.
  void seasonDay(int days) { timers().pasterStartDate = app.now().date().addDays(-days); }
  // Every sticker of `page` held `copies` times.
  void fill(int32_t page, int32_t copies = 1) {
    for (Paster& p : PasterManager::GetPasters()[static_cast<size_t>(page - 1)]) p.num = copies;
    PasterManager::SavePasterList();
  }
  int32_t copies() const {
    int32_t held = 0;
    for (const auto& page : PasterManager::GetPasters())
      for (const Paster& p : page) held += p.num;
    return held;
  }
  PasterGrid savedAlbum() { return PasterManager::LoadData(); }
  TimeInfo savedTimers() { return TimeManger::LoadData(); }
  GameData savedPlayer() {
    DataManager::forget();
    return DataManager::GetGameData();
  }
  bool shown(const std::string& path) {
    engine::Node* n = app.find(path);
    return n && n->activeInHierarchy();
  }
  static constexpr const char* PAGE = "Scene/Canvas/PageView/content/albumPage/";
};

}  // namespace album_test
