/*
 * Plays sound cues through a pool of audio sources that live under one persistent node.
 * PlaySound() looks up the clip, takes a source from the pool or creates one, and starts a
 * per-frame watch that returns the source when the sound ends. host() comes first in this path,
 * because it rebuilds the node after an app was torn down and drops the sources and clips that
 * belonged to it.
 */
#include "game/frame/audio_manger.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/core/prefs.h"
#include "engine/resources.h"
#include "engine/scheduler.h"

AudioManger::AudioManger() { initData(); }

void AudioManger::initData() {
  _soundSourcesList.clear();
  _audioClips.clear();
  host();
  auto& prefs = engine::Prefs::global();
  // Both switches are on until a preference says otherwise.
  isSound = prefs.getInt("is_sound", 1) == 1;
  isMusic = prefs.getInt("is_music", 1) == 1;
}

// Returns the living node or makes a new one; null while no app exists, in which case nothing can
// play.
engine::Node* AudioManger::host() {
  if (engine::Node* node = audioPlayObject.get()) return node;
  // The sources of a torn-down app died with it, and its clips may have been unloaded.
  _soundSourcesList.clear();
  _audioClips.clear();
  if (!engine::App::exists()) return nullptr;
  auto* node = engine::App::current().persistentRoot().add<engine::Node>("audioPlayObject");
  node->addComponent<MonoStub>();
  audioPlayObject = node;
  return node;
}

engine::AudioSource* AudioManger::GetAudioSource() {
  engine::Node* object = host();
  if (!object) return nullptr;
  // A pooled source dies with its node (a torn-down app, a destroyed host).
  std::erase_if(_soundSourcesList, [](const SourceRef& ref) { return !ref; });
  if (!_soundSourcesList.empty()) {
    engine::AudioSource* source = _soundSourcesList.front().get();
    // A source leaves the pool while it plays, so two sounds cannot share it.
    _soundSourcesList.erase(_soundSourcesList.begin());
    return source;
  }
  // One node per source, so a source can be destroyed on its own.
  return object->add<engine::Node>("AudioSource")->addComponent<engine::AudioSource>();
}

AudioManger::SourceRef AudioManger::PlaySound(const std::string& cue, float volume) {
  // host() must run before the clip lookup, as it may empty the clip cache.
  if (!isSound || !host()) return {};
  auto cached = _audioClips.find(cue);
  if (cached == _audioClips.end())
    cached = _audioClips.emplace(cue, engine::Resources::global().sound("Audios/" + cue)).first;
  // A null result stays in the cache too, so a missing sound is looked up once per host.
  const engine::SoundClip* clip = cached->second;
  if (!clip) return {};
  engine::AudioSource* source = GetAudioSource();
  if (!source) return {};
  // A volume of zero or less means full volume, not silence.
  source->play(clip, volume <= 0 ? 1.0f : volume, false);
  WaitPlayEnd(source);
  return source;
}

// Checks every frame: true keeps the watch going, false ends it. It holds a reference, not a
// pointer, because the source may be destroyed before its sound ends.
void AudioManger::WaitPlayEnd(engine::AudioSource* source) {
  engine::Scheduler::global().everyFrame(source->node(), [this, ref = SourceRef(source)](float) {
    engine::AudioSource* live = ref.get();
    if (!live) return false;
    if (live->isPlaying()) return true;
    recoverSource(live);
    return false;
  });
}

// The clip is compared because the pool may have given this source to another sound since the
// caller got it.
void AudioManger::stopIfPlaying(const SourceRef& source, const engine::SoundClip* clip) {
  if (source && source->clip() == clip && source->isPlaying()) source->stop();
}

// Destroys the source when the pool already holds maxSourceCount. Otherwise it is added unless it
// is there already, since a double entry would be handed to two sounds.
void AudioManger::recoverSource(engine::AudioSource* source) {
  if (!source || !audioPlayObject) return;
  if (static_cast<int>(_soundSourcesList.size()) >= maxSourceCount)
    source->node()->destroy();
  else if (std::find(_soundSourcesList.begin(), _soundSourcesList.end(), SourceRef(source)) == _soundSourcesList.end())
    _soundSourcesList.emplace_back(source);
}

// Only looks and never loads: null means either not requested yet or not found.
const engine::SoundClip* AudioManger::cachedClip(const std::string& cue) const {
  auto it = _audioClips.find(cue);
  return it == _audioClips.end() ? nullptr : it->second;
}
