#include "game/screens/setting_ctrl.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "engine/widgets.h"
#include "game/frame/audio_manger.h"
#include "home_fixture.h"

namespace {

using home_test::HomeFixture;

class SettingCtrlTest : public HomeFixture {
 protected:
  void SetUp() override {
    writeMapList(0);
    player().curlevel = 5;
    openHome();
  }
  engine::Node* menu(const std::string& item) { return app.find("Scene/Canvas/setMenu/" + item); }
  bool tapGear() { return app.tap("Scene/Canvas/topBg/setBtn"); }
};

TEST_F(SettingCtrlTest, TheGearOpensTheMenuAndASecondTapWithinItsAnimationDoesNothing) {
  EXPECT_FALSE(menu("musicBtn")->active());
  EXPECT_TRUE(tapGear());
  app.advance(0.5f);
  EXPECT_TRUE(menu("musicBtn")->active());
  EXPECT_TRUE(menu("quitBtn")->active());
  EXPECT_FLOAT_EQ(menu("quitBtn")->scale().x, 1.0f);
  EXPECT_FALSE(tapGear()) << "the open menu's catcher lies over the gear and closes it";
  app.advance(0.2f);
  EXPECT_TRUE(tapGear()) << "within 0.45 s of the close: ignored";
  app.advance(0.5f);
  EXPECT_FALSE(menu("musicBtn")->active()) << "closed by the first tap, not opened again";
  EXPECT_FALSE(menu("blackLayer")->active());
}

TEST_F(SettingCtrlTest, MusicAndSoundSwitchesAreKeptInThePreferences) {
  tapGear();
  app.advance(0.5f);
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/musicBtn"));
  EXPECT_EQ(engine::Prefs::global().getInt("is_music", 1), 0);
  EXPECT_FALSE(AudioManger::getInstance().isMusic);
  EXPECT_EQ(dynamic_cast<engine::Image*>(menu("musicBtn"))->sprite(), "ui/btn_music_off");
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/soundBtn"));
  EXPECT_EQ(engine::Prefs::global().getInt("is_sound", 1), 0);
  EXPECT_FALSE(AudioManger::getInstance().isSound);
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/musicBtn"));
  EXPECT_EQ(engine::Prefs::global().getInt("is_music", 0), 1);
}

TEST_F(SettingCtrlTest, QuitReturnsToTheStartScreenWhichOnlyShowsPlay) {
  app.advance(1);
  ConstValue::hasInitSdk = true;  // start-up ran earlier in this run
  tapGear();
  app.advance(0.5f);
  EXPECT_TRUE(app.tap("Scene/Canvas/setMenu/quitBtn"));
  app.advance(0.5f);
  EXPECT_EQ(app.app().scenes().currentName(), StartScene::NAME);
  app.advanceFrames(2);
  EXPECT_TRUE(app.find("Scene/Canvas/playBtn")->activeInHierarchy());
}

}  // namespace
