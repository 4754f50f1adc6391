#pragma once
// The scene "ChallengeLevel": the challenge track's map, one page at a time.
// It opens the page the saved level is on (the page of the level just won
// right after a win), pays what a closed game left of a gift first, plays
// the page's entry animation on the very first opening, moves on to the next
// page when one is cleared ("NextLayer") and leaves for another scene on
// "JumpScene".
#include <string>

#include "engine/node.h"
#include "engine/scene.h"

class ChallengeLayer;

class ChallengeLevel : public engine::Component {
 public:
  static constexpr const char* NAME = "ChallengeLevel";
  static constexpr const char* FIRST_OPEN = "first_open_challange";
  // The challenge game screen: the game screen with its own table and the target strip.
  static constexpr const char* GAME_SCENE = "ChallengeScene";
  static constexpr const char* TABLE_BACKGROUND = "challenge/table_bg";
  static constexpr const char* STRIP = "challenge/strip";
  static engine::SceneDefinition definition();

  void start() override;
  void onDestroy() override;
  void NextLayer();
  void JumpScene(const std::string& scene);
  ChallengeLayer* layer() const;

  engine::NodeRef loadImage;
  engine::NodeRef layerRoot;
  int32_t page = 0;

 private:
  ChallengeLayer* openPage(int32_t index);
  void payLeftOver(ChallengeLayer& layer);
};
