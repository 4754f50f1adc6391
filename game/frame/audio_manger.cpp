#include "game/frame/audio_manger.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/scheduler.h"

AudioManger& AudioManger::getInstance() {
  static AudioManger instance;
  return instance;
}

AudioManger::AudioManger() { initData(); }

void AudioManger::initData() {
  _soundSourcesList.clear();
  _audioClips.clear();
  host();
  auto& prefs = engine::Prefs::global();
  isSound = prefs.getInt("is_sound", 1) == 1;
  isMusic = prefs.getInt("is_music", 1) == 1;
}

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
  if (!_soundSourcesList.empty()) {
    engine::AudioSource* source = _soundSourcesList.front();
    _soundSourcesList.erase(_soundSourcesList.begin());
    return source;
  }
  // One node per source, so a source can be destroyed on its own.
  return object->add<engine::Node>("AudioSource")->addComponent<engine::AudioSource>();
}

engine::AudioSource* AudioManger::PlaySound(const std::string& cue, float volume) {
  if (!isSound || !host()) return nullptr;
  auto cached = _audioClips.find(cue);
  if (cached == _audioClips.end())
    cached = _audioClips.emplace(cue, engine::Resources::global().sound("Audios/" + cue)).first;
  const engine::SoundClip* clip = cached->second;
  if (!clip) return nullptr;
  engine::AudioSource* source = GetAudioSource();
  if (!source) return nullptr;
  source->play(clip, volume <= 0 ? 1.0f : volume, false);
  WaitPlayEnd(source);
  return source;
}

void AudioManger::WaitPlayEnd(engine::AudioSource* source) {
  engine::Node* owner = source->node();
  engine::NodeRef alive(owner);
  engine::Scheduler::global().everyFrame(owner, [this, source, alive](float) {
    if (!alive) return false;
    if (source->isPlaying()) return true;
    recoverSource(source);
    return false;
  });
}

void AudioManger::recoverSource(engine::AudioSource* source) {
  if (!source || !audioPlayObject) return;
  if (static_cast<int>(_soundSourcesList.size()) >= maxSourceCount)
    source->node()->destroy();
  else if (std::find(_soundSourcesList.begin(), _soundSourcesList.end(), source) == _soundSourcesList.end())
    _soundSourcesList.push_back(source);
}

const engine::SoundClip* AudioManger::cachedClip(const std::string& cue) const {
  auto it = _audioClips.find(cue);
  return it == _audioClips.end() ? nullptr : it->second;
}
