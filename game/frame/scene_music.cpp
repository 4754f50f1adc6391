/*
 * Plays a scene's music through an audio source on its own node, which is added on first use.
 * Starting, pausing and resuming all go through that one source.
 */
#include "game/frame/scene_music.h"

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/resources.h"
#include "game/frame/audio_manger.h"

void SceneMusic::start() {
  if (AudioManger::getInstance().isMusic) play();
}

engine::AudioSource* SceneMusic::source() {
  auto* existing = node()->getComponent<engine::AudioSource>();
  return existing ? existing : node()->addComponent<engine::AudioSource>();
}

void SceneMusic::play() {
  engine::AudioSource* music = source();
  // Checked first so that paused music resumes instead of starting the clip again.
  if (music->isPaused()) {
    music->resume();
    return;
  }
  // Repeated calls leave music that is already running untouched.
  if (music->isPlaying()) return;
  if (const engine::SoundClip* sound = engine::Resources::global().sound(clip)) music->play(sound, volume, true);
}

void SceneMusic::pause() { source()->pause(); }

SceneMusic* SceneMusic::current() {
  if (!engine::App::exists()) return nullptr;
  engine::Node* scene = engine::App::current().scenes().sceneRoot();
  engine::Node* audio = scene ? scene->find("Canvas/Audio") : nullptr;
  return audio ? audio->getComponent<SceneMusic>() : nullptr;
}
