/*
 * Plays cues through AudioManger and watches its pool of sources. A source counts as busy while
 * its cue plays and goes back to the idle ones afterwards; at most five idle ones are kept. Clips
 * are cached by cue name, including the result that a cue doesn't exist. The tests let time pass
 * with `app.advance`, since sources return only as frames run.
 */
#include "game/frame/audio_manger.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/resources.h"
#include "support/frame_scene.h"

namespace {

class SoundPool : public FrameScene {
 protected:
  // The manager is one shared object. The switch is set before and after each test, because one
  // test turns the sound off.
  SoundPool() { sound.isSound = true; }
  ~SoundPool() override { sound.isSound = true; }
  size_t hostedSources() const {
    engine::Node* host = AudioManger::audioPlayObject.get();
    // The host node may not exist before the first sound; that counts as no sources.
    return host ? host->childCount() : 0;
  }
  AudioManger& sound = AudioManger::getInstance();
};

TEST_F(SoundPool, LivesOnAPersistentNode) {
  sound.PlaySound("button");
  ASSERT_TRUE(AudioManger::audioPlayObject);
  EXPECT_EQ(AudioManger::audioPlayObject->path(), "Persistent/audioPlayObject");
}

TEST_F(SoundPool, SoundOffReturnsNullAndPlaysNothing) {
  sound.isSound = false;
  size_t before = hostedSources();
  EXPECT_FALSE(sound.PlaySound("button", 1));
  EXPECT_EQ(hostedSources(), before);
}

// No frame runs between the six plays, so no source can become idle and be reused: the set holds
// six different ones.
TEST_F(SoundPool, ASixthSourceReturningToAFullPoolIsDestroyed) {
  std::set<engine::AudioSource*> sources;
  for (int i = 0; i < 6; ++i) {
    engine::AudioSource* source = sound.PlaySound("button").get();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    sources.insert(source);
  }
  EXPECT_EQ(sources.size(), 6u);
  EXPECT_EQ(sound.idleSourceCount(), 0u);
  // Long enough for the cues to end. Five sources go back to the pool and the sixth is destroyed,
  // so the host is left with five children. From here on one pointer in `sources` is dead.
  app.advance(3.0f);
  EXPECT_EQ(sound.idleSourceCount(), 5u);
  EXPECT_EQ(hostedSources(), 5u);
}

TEST_F(SoundPool, AnIdleSourceIsReusedAndTheClipComesFromTheCache) {
  engine::AudioSource* first = sound.PlaySound("button").get();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(sound.isCached("button"));
  EXPECT_EQ(sound.cachedClip("button"), engine::Resources::global().sound("Audios/button"));
  app.advance(3.0f);
  ASSERT_EQ(sound.idleSourceCount(), 1u);
  engine::AudioSource* again = sound.PlaySound("button").get();
  // The same object comes back, and the idle count drops from 1 to 0 as it is taken.
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->clip(), sound.cachedClip("button"));
  EXPECT_EQ(sound.idleSourceCount(), 0u);
}

TEST_F(SoundPool, VolumeZeroOrLessPlaysAtFull) {
  struct Case {
    float asked;
    float played;
  };
  // 0 and -2 both play at 1, while 0.5 is kept as asked.
  for (Case c : {Case{0, 1}, Case{-2, 1}, Case{0.5f, 0.5f}}) {
    engine::AudioSource* source = sound.PlaySound("button", c.asked).get();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume(), c.played);
    EXPECT_FALSE(source->loop());
  }
}

TEST_F(SoundPool, AMissingCueIsCachedEmptyAndPlaysNothing) {
  EXPECT_FALSE(sound.PlaySound("no_such_cue"));
  // The cache holds an empty clip for this name. That keeps "looked for and missing" apart from
  // "never asked", and the second play must cope with the empty entry.
  EXPECT_TRUE(sound.isCached("no_such_cue"));
  EXPECT_EQ(sound.cachedClip("no_such_cue"), nullptr);
  EXPECT_FALSE(sound.PlaySound("no_such_cue"));
}

}  // namespace
