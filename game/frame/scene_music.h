#pragma once
// A scene's looping music on its object "Audio": it starts with the scene when
// music is on, and the settings menu pauses and resumes it.
#include <string>

#include "engine/node.h"

namespace engine {
class AudioSource;
}

class SceneMusic : public engine::Component {
 public:
  std::string clip = "Audios/music_main";
  float volume = 0.5f;

  void start() override;
  void play();
  void pause();
  // The music of the current scene (its object "Audio"), or null.
  static SceneMusic* current();

 private:
  engine::AudioSource* source();
};
