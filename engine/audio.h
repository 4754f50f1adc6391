#pragma once
// Sound output over SDL_mixer, or a silent device (headless, or no audio
// hardware). A source plays one clip at a time; whether it is still playing
// follows the game clock, so sound timing is the same with and without a device.
#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

struct SoundClip {
  std::string name;
  float seconds = 0;  // length
  void* chunk = nullptr;  // Mix_Chunk* when a device is open
};

// Attach to a node (the game's "audioPlayObject", a scene's "Audio").
class AudioSource : public Component {
 public:
  ~AudioSource() override;
  void play(const SoundClip* clip, float volume, bool loop = false);
  void stop();
  void pause();
  void resume();
  bool isPlaying() const;
  bool loop() const { return loop_; }
  float volume() const { return volume_; }
  const SoundClip* clip() const { return clip_; }
  void update(float dt) override;

 private:
  const SoundClip* clip_ = nullptr;
  float volume_ = 1;
  bool loop_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double remaining_ = 0;
  int channel_ = -1;
};

class Audio {
 public:
  static Audio& global();
  // Opens the device; false (and silent from then on) when there is none.
  bool open(bool silent);
  void close();
  bool silent() const { return silent_; }
  // Loads a WAV; null when the file is missing or unreadable.
  std::unique_ptr<SoundClip> load(const std::string& path);
  int playChunk(const SoundClip& clip, float volume, bool loop);  // channel or -1
  void stopChannel(int channel);
  void pauseChannel(int channel, bool pause);
  void free(SoundClip& clip);

 private:
  bool silent_ = true;
  bool open_ = false;
};

}  // namespace engine
