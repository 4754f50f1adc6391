#pragma once
// Sound output over SDL_mixer, or a silent device (headless, or no audio
// hardware). A source plays one clip at a time; whether it is still playing
// follows the game clock, so sound timing is the same with and without a device.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace engine {

// A loaded sound: its length always, its mixer chunk when a device is open.
// Owned by one holder (Resources caches them); frees its chunk when destroyed.
struct SoundClip {
  SoundClip() = default;
  ~SoundClip();
  SoundClip(const SoundClip&) = delete;
  SoundClip& operator=(const SoundClip&) = delete;

  std::string name;
  float seconds = 0;  // length
  void* chunk = nullptr;  // Mix_Chunk* when a device is open
};

// The length in seconds of a RIFF/WAVE file's sound data, read from its
// header alone; nullopt (and a reason in `error`) when the bytes are no WAV.
std::optional<float> wavSeconds(std::string_view bytes, std::string* error = nullptr);

// Attach to a node (the game's "audioPlayObject", a scene's "Audio").
// Music is such a source playing its clip with loop = true.
class AudioSource : public Component {
 public:
  ~AudioSource() override;
  // Starts `clip` from the beginning (stopping what played); volume 0..1.
  void play(const SoundClip* clip, float volume, bool loop = false);
  void stop();
  void pause();
  void resume();
  // True from play() until the clip's length has passed in game time (never
  // for a loop) or stop(); false while paused.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  bool loop() const { return loop_; }
  float volume() const { return volume_; }
  const SoundClip* clip() const { return clip_; }
  void update(float dt) override;
  // An inactive or destroyed node's source falls silent, as it does on a phone.
  void onDisable() override { stop(); }
  void onDestroy() override { stop(); }

 private:
  const SoundClip* clip_ = nullptr;
  float volume_ = 1;
  bool loop_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double remaining_ = 0;
  int channel_ = -1;
  uint64_t ticket_ = 0;  // which play on channel_ is ours
};

class Audio {
 public:
  static constexpr int FREQUENCY = 44100;
  static constexpr int CHANNELS = 16;  // mixing channels, not speakers

  static Audio& global();
  // Opens the device; false (and silent from then on) when `silent` is asked
  // for or there is no device (logged once).
  bool open(bool silent);
  void close();
  // Whether a sound output can be there: a driver named in SDL_AUDIODRIVER,
  // a sound server's socket or a sound card (read through `env` and `exists`).
  static bool outputLikely(const std::function<const char*(const char*)>& env,
                           const std::function<bool(const std::string&)>& exists);
  bool silent() const { return silent_; }
  // Loads a WAV; null when the file is missing or no WAV. In silent mode the
  // clip has its length but no chunk.
  std::unique_ptr<SoundClip> load(const std::string& path);
  // Plays on a free channel; returns it, or -1 when silent or all are busy.
  int playChunk(const SoundClip& clip, float volume, bool loop);
  // The play last started on `channel`: a source stops or pauses its channel
  // only while the ticket is still its own (a finished channel is reused).
  uint64_t ticket(int channel) const;
  void stopChannel(int channel);
  void pauseChannel(int channel, bool pause);
  void free(SoundClip& clip);

 private:
  bool silent_ = true;
  bool open_ = false;
  bool ownsSubsystem_ = false;
  uint64_t nextTicket_ = 0;
  std::array<uint64_t, CHANNELS> tickets_{};
};

}  // namespace engine
