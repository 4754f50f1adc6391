#pragma once
// The sound-effect player. One-shot cues ("Audios/<cue>") play on pooled
// sources hosted by the persistent node "audioPlayObject"; at most
// maxSourceCount idle sources are kept, clips are cached by cue for the run.
// The "is_sound" / "is_music" preferences (1 = on) give the switches.
#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component_ref.h"
#include "engine/node.h"
#include "game/frame/base_singelton.h"

// An empty behaviour: the owner the sound routines are bound to.
class MonoStub : public engine::Component {};

class AudioManger : public BaseSingelton<AudioManger> {
 public:
  static AudioManger& getInstance() { return Instance(); }

  static inline engine::NodeRef audioPlayObject;
  bool isSound = true;
  bool isMusic = true;
  int maxSourceCount = 5;

  using SourceRef = engine::ComponentRef<engine::AudioSource>;

  // Plays the cue once at `volume` (1 when 0 or less). Empty when sound is off
  // or the cue has no sound (a missing cue is remembered and plays nothing).
  // The source goes back to the pool when the cue ends, so a caller that keeps
  // the handle checks the source still plays its clip before stopping it.
  SourceRef PlaySound(const std::string& cue, float volume = 1);
  // An idle source from the pool, or a new one.
  engine::AudioSource* GetAudioSource();
  // Back to the pool, or destroyed when the pool is full.
  void recoverSource(engine::AudioSource* source);
  // Waits (once a frame) until the source stops, then recovers it.
  void WaitPlayEnd(engine::AudioSource* source);
  // Stops `source` if it still plays `clip` (not a later cue on the reused source).
  static void stopIfPlaying(const SourceRef& source, const engine::SoundClip* clip);

  size_t idleSourceCount() const { return _soundSourcesList.size(); }
  // The cached clip of a cue: null when it is not cached or has no sound.
  const engine::SoundClip* cachedClip(const std::string& cue) const;
  bool isCached(const std::string& cue) const { return _audioClips.contains(cue); }

 private:
  friend class BaseSingelton<AudioManger>;
  AudioManger();
  void initData();
  // The host node, made again when the app that held it was torn down.
  engine::Node* host();

  std::vector<SourceRef> _soundSourcesList;
  std::map<std::string, const engine::SoundClip*> _audioClips;
};
