/*
 * Serves one folder of PNG sprites, spread over two temporary roots, as a single bundle and checks
 * how long the manager keeps it. The fixture points the global resources at its own roots, and its
 * destructor puts the saved roots and the logging back. The manager is shared by the whole
 * process, so the bundle is unloaded on both sides of every test.
 */
#include "game/frame/ab_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/resources.h"
#include "support/temp_assets.h"

namespace {

// Two roots, as in the game: generated sprites first, committed ones second.
class Bundles : public ::testing::Test {
 protected:
  Bundles() {
    first.writePng("sprites/test/logos/logo_2.png", 4, 4, engine::Color::white());
    first.writePng("sprites/test/logos/logo_1.png", 4, 4, engine::Color::white());
    first.write("sprites/test/logos/notes.txt", "not a sprite");
    second.writePng("sprites/test/logos/logo_3.png", 4, 4, engine::Color::white());
    savedRoots = engine::Resources::global().roots();
    engine::Resources::global().setRoots({first.root(), second.root()});
    engine::log::setQuiet(true);
    // A bundle cached earlier under this name would be returned with its old contents, hiding the
    // files just written.
    manager.UnLoadAsset("test/logos");
  }
  ~Bundles() override {
    manager.UnLoadAsset("test/logos");
    engine::Resources::global().setRoots(savedRoots);
    engine::log::setQuiet(false);
  }
  TempAssets first;
  TempAssets second;
  std::vector<std::string> savedRoots;
  ABManager& manager = ABManager::Instance();
};

TEST_F(Bundles, ABundleIsEverySpriteOfItsFolder) {
  AssetBundle* bundle = manager.GetBundle("test/logos");
  ASSERT_NE(bundle, nullptr);
  // The names come back sorted and merged: logo_2 was written before logo_1, and logo_3 lies in
  // the second root.
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"logo_1", "logo_2", "logo_3"}));
  EXPECT_EQ(bundle->LoadAsset("logo_2"), "test/logos/logo_2");
  EXPECT_EQ(bundle->LoadAsset("notes"), "");
  EXPECT_EQ(manager.GetBundle("test/logos"), bundle);
}

TEST_F(Bundles, AMissingFolderGivesNoBundle) {
  EXPECT_EQ(manager.GetBundle("test/nothing"), nullptr);
  EXPECT_FALSE(manager.IsCached("test/nothing"));
}

TEST_F(Bundles, AddBundleKeepsACachedOne) {
  AssetBundle* loaded = manager.LoadFromFileAsync("test/logos");
  // The name is still cached here, so this bundle is dropped; after UnLoadAsset the same call
  // takes effect.
  manager.AddBundle("test/logos", std::make_unique<AssetBundle>("test/logos", std::vector<std::string>{"other"}));
  EXPECT_EQ(manager.GetBundle("test/logos"), loaded);
  manager.UnLoadAsset("test/logos");
  EXPECT_FALSE(manager.IsCached("test/logos"));
  manager.AddBundle("test/logos", std::make_unique<AssetBundle>("test/logos", std::vector<std::string>{"other"}));
  EXPECT_TRUE(manager.GetBundle("test/logos")->Contains("other"));
}

}  // namespace
