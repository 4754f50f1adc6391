/*
 * Tests how WAV lengths are read, when an output device is looked for, and how sources play clips,
 * using WAV bytes built by the helpers below. Playback is covered twice: in silent mode, where a
 * source counts its clip's length down through update, and with SDL's dummy driver, where
 * SDL_mixer can be asked what its channels do. Audio::global() is shared by the tests, so each
 * playback test opens it in the mode it needs.
 */
#include "engine/audio.h"

#include <SDL_mixer.h>

#include <fstream>

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/log.h"
#include "support/scoped_env.h"
#include "support/scratch_dir.h"

namespace {

using engine::Audio;
using engine::AudioSource;
using engine::SoundClip;
using testing_support::ScopedEnv;
using testing_support::ScratchDir;

// WAV numbers are little-endian, so the lowest byte goes first whatever the host's order: 44100
// (0xAC44) becomes 44 AC 00 00. The shift binds tighter than the mask.
void putU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xff));
}
void putU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
// The id must have four characters, hence the space in "fmt ". The size leaves out the pad byte
// that brings an odd body to an even length: "abc" declares 3 and takes 4 + 4 + 3 + 1 = 12 bytes.
std::string chunk(const std::string& id, const std::string& body) {
  std::string out = id;
  putU32(out, static_cast<uint32_t>(body.size()));
  out += body;
  if (body.size() % 2) out.push_back('\0');
  return out;
}
std::string fmtChunk(uint16_t channels, uint32_t rate) {
  std::string body;
  putU16(body, 1);  // PCM
  putU16(body, channels);
  putU32(body, rate);
  putU32(body, rate * channels * 2);  // byte rate, 16-bit samples
  // The bytes of one sample across all channels: 2 for mono, 4 for stereo.
  putU16(body, static_cast<uint16_t>(channels * 2));
  putU16(body, 16);
  return chunk("fmt ", body);
}
std::string riff(const std::string& chunks) {
  std::string out = "RIFF";
  // The size covers "WAVE" and the chunks but not the eight bytes before it, hence the 4.
  putU32(out, static_cast<uint32_t>(4 + chunks.size()));
  return out + "WAVE" + chunks;
}
// A 16-bit PCM file of silence, `seconds` long.
std::string wav(float seconds, uint16_t channels = 1, uint32_t rate = 44100) {
  // The cast cuts to whole samples before multiplying, so no stereo pair is split. Half a second
  // of mono at 44100 is 22050 samples, or 44100 bytes.
  size_t bytes = static_cast<size_t>(seconds * rate) * channels * 2;
  return riff(fmtChunk(channels, rate) + chunk("data", std::string(bytes, '\0')));
}

// No sound server and no card: the device is not even looked for (which would
// fill the console with the sound library's errors).
TEST(AudioOutput, IsLookedForOnlyWhereOneCanBe) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> env;
    std::set<std::string> files;
    bool likely;
  };
  const Case cases[] = {
      {"nothing at all", {}, {}, false},
      {"a driver asked for", {{"SDL_AUDIODRIVER", "dummy"}}, {}, true},
      {"a pulse server named", {{"PULSE_SERVER", "tcp:host"}}, {}, true},
      {"a pulse socket", {{"XDG_RUNTIME_DIR", "/run/u"}}, {"/run/u/pulse/native"}, true},
      {"a pipewire socket", {{"XDG_RUNTIME_DIR", "/run/u"}}, {"/run/u/pipewire-0"}, true},
      {"a runtime folder without a server", {{"XDG_RUNTIME_DIR", "/run/u"}}, {}, false},
      {"a sound card", {}, {"/dev/snd/controlC0"}, true},
  };
  for (const Case& c : cases) {
    // The two lambdas stand in for the machine's environment and file system, so the result
    // doesn't depend on where the test runs. Null means an unset variable, as with getenv.
    auto env = [&c](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    auto exists = [&c](const std::string& path) { return c.files.count(path) > 0; };
    EXPECT_EQ(Audio::outputLikely(env, exists), c.likely) << c.what;
  }
}

TEST(WavSeconds, ReadsTheLengthFromTheHeader) {
  // Put together by hand because chunk() would write the true size. It declares 160,000 bytes, ten
  // seconds at 16,000 bytes a second, and holds 8,000, so 0.5 s is expected.
  std::string declaredTooLong = riff(fmtChunk(1, 8000));
  declaredTooLong += "data";
  putU32(declaredTooLong, 16000 * 10);
  declaredTooLong += std::string(8000, '\0');  // half a second present of ten declared

  struct Case {
    const char* name;
    std::string bytes;
    float seconds;
  };
  // The "abc" body is odd: a reader that forgot its pad byte would look for "data" one byte too
  // early. The 4000 bytes after it last 0.25 s at 16,000 bytes a second.
  const Case cases[] = {
      {"mono 44.1 kHz", wav(0.5f), 0.5f},
      {"stereo 22.05 kHz", wav(2.0f, 2, 22050), 2.0f},
      {"odd chunk before the data is skipped with its pad byte",
       riff(fmtChunk(1, 8000) + chunk("LIST", "abc") + chunk("data", std::string(4000, '\0'))), 0.25f},
      {"streamed file declaring more than it holds", declaredTooLong, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<float> seconds = engine::wavSeconds(c.bytes);
    ASSERT_TRUE(seconds);
    EXPECT_NEAR(*seconds, c.seconds, 1e-4);
  }
}

TEST(WavSeconds, RefusesWhatIsNoWav) {
  // The "short" body has 5 bytes where a PCM format needs 16, and zero channels make the byte rate
  // zero, from which no length can be worked out.
  const std::string cases[] = {
      "",
      "RIFF\x04\0\0\0WAVX",
      std::string("OggS") + std::string(40, '\0'),
      riff(chunk("data", "ab") + fmtChunk(1, 8000)),  // data before format
      riff(fmtChunk(1, 8000)),                        // no data
      riff(chunk("fmt ", "short")),
      riff(fmtChunk(0, 8000) + chunk("data", "ab")),  // no channels
  };
  for (const std::string& bytes : cases) {
    // A new string for each case, so an earlier message can't pass for this one's.
    std::string error;
    EXPECT_FALSE(engine::wavSeconds(bytes, &error)) << bytes.size();
    EXPECT_FALSE(error.empty());
  }
}

class SilentAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    // open tells whether a device is in use, so false is the right answer in silent mode.
    EXPECT_FALSE(Audio::global().open(/*silent=*/true));
    std::ofstream(dir / "flip.wav", std::ios::binary) << wav(0.5f);
    clip = Audio::global().load(dir / "flip.wav");
    ASSERT_TRUE(clip);
  }
  engine::log::ScopedQuiet quiet;
  ScratchDir dir;
  std::unique_ptr<SoundClip> clip;
  // Declared after clip and so destroyed before it: the source never outlives the clip it was
  // given by raw pointer.
  AudioSource source;
};

TEST_F(SilentAudioTest, AClipKnowsItsLengthWithoutADevice) {
  EXPECT_TRUE(Audio::global().silent());
  EXPECT_NEAR(clip->seconds, 0.5f, 1e-4);
  EXPECT_EQ(clip->chunk, nullptr);
}

TEST_F(SilentAudioTest, LoadOfAMissingOrForeignFileIsNull) {
  std::ofstream(dir / "notes.wav", std::ios::binary) << "just text";
  EXPECT_EQ(Audio::global().load(dir / "missing.wav"), nullptr);
  EXPECT_EQ(Audio::global().load(dir / "notes.wav"), nullptr);
}

TEST_F(SilentAudioTest, AOneShotPlaysForItsLengthOfGameTime) {
  source.play(clip.get(), 0.8f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.clip(), clip.get());
  EXPECT_FLOAT_EQ(source.volume(), 0.8f);
  // The updates add up to 0.3, 0.49 and 0.51 s around the clip's 0.5 s; the 0.01 s margins keep
  // float rounding from deciding the result.
  source.update(0.3f);
  EXPECT_TRUE(source.isPlaying());
  source.update(0.19f);
  EXPECT_TRUE(source.isPlaying());
  source.update(0.02f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentAudioTest, PlayRestartsFromTheBeginning) {
  source.play(clip.get(), 1);
  source.update(0.4f);
  source.play(clip.get(), 1);
  // Together 0.8 s have passed, more than the clip lasts, so it still plays only because the
  // second play started the count again.
  source.update(0.4f);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(SilentAudioTest, ALoopNeverEnds) {
  source.play(clip.get(), 1, /*loop=*/true);
  // Ten seconds in all, twenty times the clip's length.
  for (int i = 0; i < 600; ++i) source.update(1.0f / 60);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(source.loop());
  source.stop();
  EXPECT_FALSE(source.isPlaying());
}

// Playing 0.3 s leaves 0.2 s. The 5 s spent paused must not count, so 0.15 s after resuming 0.05 s
// is left, and the next 0.1 s ends it.
TEST_F(SilentAudioTest, PauseHoldsTheRemainingTime) {
  source.play(clip.get(), 1);
  source.update(0.3f);
  source.pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.isPaused());
  source.update(5.0f);
  source.resume();
  EXPECT_TRUE(source.isPlaying());
  source.update(0.15f);
  EXPECT_TRUE(source.isPlaying());
  source.update(0.1f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentAudioTest, VolumeIsClampedAndANullClipPlaysNothing) {
  source.play(clip.get(), 3.0f);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  source.play(clip.get(), -1.0f);
  EXPECT_FLOAT_EQ(source.volume(), 0.0f);
  // A null clip stops what was playing instead of being ignored, and leaves resume nothing to
  // continue.
  source.play(nullptr, 1);
  EXPECT_FALSE(source.isPlaying());
  source.resume();
  EXPECT_FALSE(source.isPlaying());
}

// SDL's dummy driver is a real mixer device that outputs nowhere.
class DeviceAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Audio::global().open(/*silent=*/false)) << SDL_GetError();
    std::ofstream(dir / "music.wav", std::ios::binary) << wav(1.0f, 2);
    clip = Audio::global().load(dir / "music.wav");
    ASSERT_TRUE(clip);
  }
  void TearDown() override {
    // The clip's chunk belongs to SDL_mixer and must be freed while the mixer is open. The
    // member's own destructor would run only after TearDown, too late for that.
    clip.reset();
    Audio::global().close();
  }

  engine::log::ScopedQuiet quiet;
  // Members are built before SetUp runs, so the variable is in place when open has SDL choose a
  // driver.
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  ScratchDir dir;
  std::unique_ptr<SoundClip> clip;
};

TEST_F(DeviceAudioTest, PlaysTheChunkOnAFreeChannelAtTheMixerVolume) {
  EXPECT_FALSE(Audio::global().silent());
  ASSERT_NE(clip->chunk, nullptr);
  EXPECT_NEAR(clip->seconds, 1.0f, 1e-4);
  int channel = Audio::global().playChunk(*clip, 0.5f, false);
  ASSERT_GE(channel, 0);
  EXPECT_TRUE(Mix_Playing(channel));
  // A volume of -1 only asks for the current one. SDL_mixer's scale ends at 128, so 0.5 is 64.
  EXPECT_EQ(Mix_Volume(channel, -1), 64);
  EXPECT_NE(Audio::global().ticket(channel), 0u);
  Audio::global().stopChannel(channel);
  EXPECT_FALSE(Mix_Playing(channel));
}

TEST_F(DeviceAudioTest, ASourceDrivesItsChannel) {
  AudioSource music;
  music.play(clip.get(), 1, /*loop=*/true);
  // Channel -1 stands for all channels, and this is the only sound. SDL_mixer counts a paused
  // channel as playing, so the pause is checked through Mix_Paused.
  EXPECT_EQ(Mix_Playing(-1), 1);
  music.pause();
  EXPECT_EQ(Mix_Paused(-1), 1);
  music.resume();
  EXPECT_EQ(Mix_Paused(-1), 0);
  music.stop();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(DeviceAudioTest, AFinishedSourceLeavesTheReusedChannelAlone) {
  AudioSource first;
  first.play(clip.get(), 1);
  first.update(1.5f);  // over by game time: its channel may go to another sound
  EXPECT_FALSE(first.isPlaying());
  Mix_HaltChannel(-1);  // the device finished it too: the channel is free again
  AudioSource second;
  second.play(clip.get(), 1);
  // The second source may now hold the channel the first one had; a stop that went by the
  // remembered number alone would silence it.
  first.stop();
  EXPECT_EQ(Mix_Playing(-1), 1) << "the second source still sounds";
}

// An unknown driver name makes opening fail as if there were no sound device. Both calls fall back
// to silence, but only the first may add a log line.
TEST(AudioOpen, NoDeviceMeansSilentLoggedOnce) {
  engine::log::ScopedQuiet quiet;
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  uint64_t before = engine::log::lineCount();
  EXPECT_FALSE(Audio::global().open(false));
  EXPECT_TRUE(Audio::global().silent());
  EXPECT_FALSE(Audio::global().open(false));
  EXPECT_EQ(engine::log::lineCount(), before + 1);
}

}  // namespace
