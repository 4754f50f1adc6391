/*
 * Measures WAV files, plays them through SDL_mixer and times each source by the game clock. A
 * clip's length is computed from the file's own bytes, so a source can count down the time left
 * whether or not a device is open. Playing a source asks the shared mixer object for a channel and
 * keeps the channel number together with a ticket. Both are compared again before the source stops
 * or pauses that channel, because a finished channel may since have been given to another sound.
 * Opening the device must come before loading, since a clip loaded while it is closed gets no
 * chunk and stays mute.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Little-endian read; the caller must have checked that four bytes exist at `at`. The cast through
// unsigned char keeps bytes of 0x80 and above from sign-extending: 44 AC 00 00 gives 44100.
uint32_t readU32(std::string_view bytes, size_t at) {
  auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
  return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

uint16_t readU16(std::string_view bytes, size_t at) {
  auto b = [&](size_t i) { return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at + i])); };
  return static_cast<uint16_t>(b(0) | b(1) << 8);
}

// Maps 0..1 onto the mixer's 0..128 scale, so 0.5 becomes 64; values outside the range are clamped
// first.
int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// Walks the chunks until it meets the sound data, remembering the byte rate from the format chunk
// on the way. Other chunks are skipped by their declared length.
std::optional<float> wavSeconds(std::string_view bytes, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<float> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return fail("not a RIFF/WAVE file");
  uint32_t byteRate = 0;
  // Chunks follow one another, each padded to an even length.
  for (uint64_t pos = 12; pos + 8 <= bytes.size();) {
    std::string_view id = bytes.substr(static_cast<size_t>(pos), 4);
    // Held in 64 bits so that a declared length near 4 GiB cannot wrap the position and send the
    // loop backwards.
    uint64_t length = readU32(bytes, static_cast<size_t>(pos) + 4);
    uint64_t body = pos + 8;
    if (id == "fmt ") {
      if (length < 16 || body + 16 > bytes.size()) return fail("truncated format chunk");
      uint16_t channels = readU16(bytes, static_cast<size_t>(body) + 2);
      uint32_t rate = readU32(bytes, static_cast<size_t>(body) + 4);
      byteRate = readU32(bytes, static_cast<size_t>(body) + 8);
      if (channels == 0 || rate == 0 || byteRate == 0) return fail("format chunk without a rate");
    } else if (id == "data") {
      if (byteRate == 0) return fail("sound data before the format chunk");
      // Streamed files may declare more data than they hold: count what is there.
      uint64_t present = std::min<uint64_t>(length, bytes.size() - body);
      // 88200 bytes at 176400 bytes per second (44.1 kHz, stereo, 16 bit) give 0.5 s.
      return static_cast<float>(static_cast<double>(present) / byteRate);
    }
    // An odd length is followed by one pad byte: a 5-byte chunk moves the position 6 past its
    // body's start.
    pos = body + length + (length & 1);
  }
  return fail("no sound data chunk");
}

SoundClip::~SoundClip() {
  if (chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
}

// ----- AudioSource

AudioSource::~AudioSource() { stop(); }

// Stops first, so the old channel is released while its ticket is still known. A null clip just
// leaves the source stopped. The source counts as playing even when no channel was obtained; then
// channel_ is -1 and its ticket reads 0. The clip is held by plain pointer, not owned.
void AudioSource::play(const SoundClip* clip, float volume, bool loop) {
  stop();
  clip_ = clip;
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  loop_ = loop;
  if (!clip) return;
  // An empty clip played once is over at once, but a looped one counts as playing until it is
  // stopped.
  playing_ = loop || clip->seconds > 0;
  remaining_ = clip->seconds;
  Audio& audio = Audio::global();
  channel_ = audio.playChunk(*clip, volume_, loop);
  ticket_ = audio.ticket(channel_);
}

// Can be called repeatedly: after the first call channel_ is -1 and the mixer is left alone. The
// ticket test keeps it from cutting off another source's sound on a reused channel.
void AudioSource::stop() {
  if (channel_ >= 0 && Audio::global().ticket(channel_) == ticket_) Audio::global().stopChannel(channel_);
  playing_ = false;
  paused_ = false;
  remaining_ = 0;
  channel_ = -1;
  ticket_ = 0;
}

// While paused, update() returns early, so remaining_ stands still and resume() continues with the
// same time left.
void AudioSource::pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  if (channel_ >= 0 && Audio::global().ticket(channel_) == ticket_) Audio::global().pauseChannel(channel_, true);
}

void AudioSource::resume() {
  if (!paused_) return;
  paused_ = false;
  if (channel_ >= 0 && Audio::global().ticket(channel_) == ticket_) Audio::global().pauseChannel(channel_, false);
}

bool AudioSource::isPlaying() const { return playing_ && !paused_; }

// Loops never run down here; they end only through stop() or a new play().
void AudioSource::update(float dt) {
  if (!playing_ || paused_ || loop_) return;
  remaining_ -= dt;
  if (remaining_ > 0) return;
  // The device plays out its own tail; the channel is no longer ours to stop.
  playing_ = false;
  remaining_ = 0;
  channel_ = -1;
  ticket_ = 0;
}

// ----- Audio

bool Audio::outputLikely(const std::function<const char*(const char*)>& env,
                         const std::function<bool(const std::string&)>& exists) {
  // A driver chosen on purpose (the tests' "dummy" among them) is always tried.
  if (const char* driver = env("SDL_AUDIODRIVER"); driver && *driver) return true;
  if (const char* server = env("PULSE_SERVER"); server && *server) return true;
  if (const char* runtime = env("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::string dir = runtime;
    if (exists(dir + "/pulse/native") || exists(dir + "/pipewire-0")) return true;
  }
  return exists("/dev/snd/controlC0") || exists("/dev/snd/pcmC0D0p");
}

Audio& Audio::global() {
  static Audio audio;
  return audio;
}

bool Audio::open(bool silent) {
  // A second request for sound keeps the open device, while a silent request falls through and
  // closes it.
  if (open_ && !silent) return true;
  close();
  if (silent) return false;
  // Without a sound server or card the system's sound library would print a
  // screenful of errors while SDL looks for one: play silent at once.
  auto env = [](const char* name) -> const char* { return std::getenv(name); };
  auto exists = [](const std::string& path) { return Files::exists(path); };
  if (!outputLikely(env, exists)) {
    log::info("audio: no sound server or sound card found, sound is silent");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::errorOnce("audio.open", std::string("no audio device, sound is silent: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::errorOnce("audio.open", std::string("cannot open the audio device, sound is silent: ") + Mix_GetError());
    // Balances the init above, as close() quits the subsystem only when open_ was set.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(CHANNELS);
  // nextTicket_ is not reset here, so a source still holding a ticket from before a close can't
  // match one issued after reopening.
  tickets_.fill(0);
  open_ = true;
  silent_ = false;
  return true;
}

void Audio::close() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  open_ = false;
  silent_ = true;
  tickets_.fill(0);
}

// A missing or malformed file gives null, but a file whose header reads well and whose samples
// fail to decode still gives a clip with its length.
std::unique_ptr<SoundClip> Audio::load(const std::string& path) {
  std::string error;
  std::optional<std::string> bytes = Files::readAll(path, &error);
  if (!bytes) {
    log::errorOnce("audio.load:" + path, "cannot load sound: " + error);
    return nullptr;
  }
  std::optional<float> seconds = wavSeconds(*bytes, &error);
  if (!seconds) {
    log::errorOnce("audio.load:" + path, "cannot load sound " + path + ": " + error);
    return nullptr;
  }
  auto clip = std::make_unique<SoundClip>();
  clip->name = path;
  clip->seconds = *seconds;
  if (open_) {
    // The stream reads straight from `bytes`, which must outlive the decoding call below; the
    // chunk holds its own samples, so `bytes` may go when this returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    clip->chunk = rw ? Mix_LoadWAV_RW(rw, /*freesrc=*/1) : nullptr;
    // Timing still works without the chunk; the clip just makes no sound.
    if (!clip->chunk) log::errorOnce("audio.decode:" + path, "cannot decode sound " + path + ": " + Mix_GetError());
  }
  return clip;
}

int Audio::playChunk(const SoundClip& clip, float volume, bool loop) {
  if (!open_ || !clip.chunk) return -1;
  // Pick the channel first so its volume is set before the first sample plays.
  int channel = Mix_GroupAvailable(-1);
  // The upper bound also protects tickets_, which has exactly CHANNELS entries.
  if (channel < 0 || channel >= CHANNELS) {
    log::errorOnce("audio.busy", "all audio channels are busy; sound " + clip.name + " dropped");
    return -1;
  }
  Mix_Volume(channel, mixerVolume(volume));
  if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(clip.chunk), loop ? -1 : 0) < 0) {
    log::errorOnce("audio.play:" + clip.name, "cannot play sound " + clip.name + ": " + Mix_GetError());
    return -1;
  }
  // Counting starts at 1, which leaves 0 to mean that no play has been started on the channel.
  tickets_[static_cast<size_t>(channel)] = ++nextTicket_;
  return channel;
}

uint64_t Audio::ticket(int channel) const {
  return channel >= 0 && channel < CHANNELS ? tickets_[static_cast<size_t>(channel)] : 0;
}

void Audio::stopChannel(int channel) {
  if (open_ && channel >= 0 && channel < CHANNELS) Mix_HaltChannel(channel);
}

void Audio::pauseChannel(int channel, bool pause) {
  if (!open_ || channel < 0 || channel >= CHANNELS) return;
  // SDL_mixer marks a paused channel with the tick count, and a count of 0
  // (the first millisecond after SDL started) reads as not paused.
  while (pause && SDL_GetTicks() == 0) SDL_Delay(1);
  if (pause)
    Mix_Pause(channel);
  else
    Mix_Resume(channel);
}

// Clearing the pointer keeps the clip's destructor from freeing the chunk twice. The length stays,
// so the clip can still be timed.
void Audio::free(SoundClip& clip) {
  if (clip.chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(clip.chunk));
  clip.chunk = nullptr;
}

}  // namespace engine
