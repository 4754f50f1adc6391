#pragma once
// The start screen "StartScene": asks for privacy consent where the region
// requires it, starts the platform services once per run, fixes the run's
// reference date, checks the country by IP, re-logs advanced players into the
// team service, recomputes the map index and preloads the next scene behind
// the progress bar. A first-level player goes straight into the game; everyone
// else gets the play button, which opens the home screen.
#include <cstdint>
#include <memory>

#include "engine/node.h"
#include "engine/scene.h"

class StartScene : public engine::Component {
 public:
  static constexpr const char* NAME = "StartScene";
  static constexpr const char* AGREE_PRIVACY = "agree_privacy";
  static constexpr float NOTICE_DELAY = 0.5f;
  static engine::SceneDefinition definition();

  engine::NodeRef LoadBar;   // the bar's fill; its parent is the bar's frame
  engine::NodeRef playBtn;
  engine::NodeRef loadImage;
  std::shared_ptr<engine::ScenePreload> async;  // the held preload, null until it starts
  int32_t shownPercent = 0;
  int32_t targetPercent = 0;

  void start() override;
  // Fits the background again when the window changed its shape.
  void update(float dt) override;
  // Opens the consent notice first when it is needed, else InitGame.
  void Init();
  void InitGame();
  // The country check ended: starts the attribution service for a normal country.
  void GetIpCallBack();
  // TimeInfo.mapIndex from the player's level (in memory; a later save stores it).
  static void ReSetMapIndex();
  void LoadAsyncScene();
  void OnPlayClick();
  // The scene the preload opens: the first level's game, else the home screen.
  static const char* targetScene();

 private:
  // One frame of the bar: false once it is full.
  bool stepBar();
  void fitBackground();
  uint64_t resizesSeen_ = 0;
  void barFull();
  void showPlay(bool shown);
  // The advanced players' team re-login.
  void reloginTeam();
};
