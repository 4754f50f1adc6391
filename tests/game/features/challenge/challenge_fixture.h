#pragma once
// The challenge track headless: a player record at a main level, a challenge
// level and a coin balance, the track's scene opened on it, and the parts a
// test taps (level buttons, gift boxes, the start popup, toasts).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/prefs.h"
#include "engine/widgets.h"
#include "game/features/challenge/challenge_layer.h"
#include "game/features/challenge/challenge_level.h"
#include "game/features/challenge/target_start.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "support/headless_app.h"

namespace challenge_test {

class ChallengeFixture : public ::testing::Test {
 protected:
  GameData& player() { return DataManager::GetGameData(); }

  void setPlayer(int32_t curlevel, int32_t challengeLevel, int32_t coins) {
    player().curlevel = curlevel;
    ConstValue::curLevel = curlevel;
    player().challengeLevel = challengeLevel;
    player().coin = coins;
    DataManager::SetGameData();
  }
  // Opens the track as the home button does; `seenBefore` skips the first opening's animation.
  ChallengeLayer* open(bool seenBefore = true) {
    if (seenBefore) engine::Prefs::global().setInt(ChallengeLevel::FIRST_OPEN, 1);
    app.loadScene(ChallengeLevel::NAME);
    app.advanceFrames(2);
    return layer();
  }
  ChallengeLayer* layer() {
    for (int p = 0; p < 7; ++p)
      if (engine::Node* page = app.find(pagePath(p))) return page->getComponent<ChallengeLayer>();
    return nullptr;
  }
  static std::string pagePath(int p) { return "Scene/Canvas/layer/Challenge" + std::to_string(p); }
  std::string levelButton(int i) { return layer()->lvBtns[static_cast<size_t>(i)]->path(); }
  std::string giftButton(int k) { return layer()->liheBtn[static_cast<size_t>(k)]->path(); }
  std::string toast() {
    auto* text = app.find<engine::Text>("Scene/Canvas/noadtxt/Text");
    return text ? text->text() : "";
  }
  TargetStart* startPopup() {
    engine::Node* popup = app.find("Scene/Canvas/TargetStart");
    return popup ? popup->getComponent<TargetStart>() : nullptr;
  }

  HeadlessApp app;
};

}  // namespace challenge_test
