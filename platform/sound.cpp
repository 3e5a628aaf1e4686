// Sound: effects in memory with overlapping plays on channels of their own, one streamed music
// track. Without an audio device (headless, or none found) sounds keep their timing on the game
// clock, so soundPlaying behaves the same and runs stay exact.
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include "platform/internal.h"

namespace plat {
namespace detail {

namespace {

constexpr int kMaxPlays = 8;

struct Sound {
  bool used = false;
  bool streamed = false;
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;
  int lengthMs = 0;
  int volume = 255;
  int plays = 3;
  int channel[kMaxPlays] = {};  // first of `plays` consecutive mixer channels
  // Clock-kept plays when there is no device.
  int32_t startMs[kMaxPlays] = {};
  bool active[kMaxPlays] = {};
  bool loop[kMaxPlays] = {};
  int nextPlay = 0;
};

struct SoundState {
  bool device = false;
  int loadMode = 0;
  std::vector<Sound> sounds = std::vector<Sound>(1);  // slot 0 unused
  std::vector<bool> channelTaken;
  SoundHandle currentMusic = -1;
  bool paused = false;
  int32_t pausedAt = 0;
};
SoundState gSound;

// The clock of clock-kept plays: it stands still while the sound is paused.
int32_t soundNow() { return gSound.paused ? gSound.pausedAt : nowMs(); }

Sound* soundOf(SoundHandle h) {
  if (h <= 0 || size_t(h) >= gSound.sounds.size() || !gSound.sounds[h].used) return nullptr;
  return &gSound.sounds[h];
}

uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

// One MPEG audio layer III frame header at p: its length in bytes and samples, or false.
bool mp3Frame(const uint8_t* b, size_t size, size_t p, size_t& len, int& samples, int& freq) {
  if (p + 4 > size) return false;
  static const int rates1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  static const int rates2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  static const int freqs[3] = {44100, 48000, 32000};
  const uint32_t h = uint32_t(b[p]) << 24 | b[p + 1] << 16 | b[p + 2] << 8 | b[p + 3];
  const int version = (h >> 19) & 3, layer = (h >> 17) & 3, rateIdx = (h >> 12) & 15, freqIdx = (h >> 10) & 3;
  if ((h & 0xFFE00000u) != 0xFFE00000u || version == 1 || layer != 1 || rateIdx == 0 || rateIdx == 15 ||
      freqIdx == 3)
    return false;
  const bool mpeg1 = version == 3;
  freq = freqs[freqIdx] >> (mpeg1 ? 0 : (version == 2 ? 1 : 2));
  const int kbps = mpeg1 ? rates1[rateIdx] : rates2[rateIdx];
  samples = mpeg1 ? 1152 : 576;
  len = std::max<size_t>(size_t(samples / 8 * kbps * 1000 / freq + ((h >> 9) & 1)), 4);
  return true;
}

size_t id3Skip(const uint8_t* b, size_t size) {
  if (size >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3')
    return 10 + (size_t(b[6] & 0x7F) << 21 | size_t(b[7] & 0x7F) << 14 | size_t(b[8] & 0x7F) << 7 | (b[9] & 0x7F));
  return 0;
}

}  // namespace

// Length of a RIFF WAVE file from its format and data chunks; 0 when it is not one. Every field
// is read only where the bytes hold it: a chunk cut short counts as missing.
int wavLengthMs(const uint8_t* b, size_t n) {
  if (!b || n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return 0;
  uint32_t byteRate = 0, dataSize = 0;
  size_t p = 12;
  while (n - p >= 8) {
    const uint32_t size = le32(b + p + 4);
    const size_t body = p + 8, have = n - body;
    // The byte rate sits 8 bytes into the format chunk's body.
    if (std::memcmp(b + p, "fmt ", 4) == 0 && size >= 12 && have >= 12) byteRate = le32(b + body + 8);
    if (std::memcmp(b + p, "data", 4) == 0) {
      dataSize = uint32_t(std::min<uint64_t>(size, have));
      break;
    }
    const uint64_t step = 8 + uint64_t(size) + (size & 1);
    if (step > n - p) break;
    p += size_t(step);
  }
  return byteRate ? int(uint64_t(dataSize) * 1000 / byteRate) : 0;
}

// Length of an MPEG audio layer III stream by walking its frame headers.
int mp3LengthMs(const uint8_t* b, size_t n) {
  if (!b) return 0;
  size_t p = id3Skip(b, n);
  uint64_t samplesByRate = 0;  // sum of samples / rate, in microseconds
  size_t len = 0;
  int samples = 0, freq = 0;
  while (p < n && n - p >= 4) {
    if (!mp3Frame(b, n, p, len, samples, freq)) {
      ++p;
      continue;
    }
    samplesByRate += uint64_t(samples) * 1000000 / freq;
    if (len > n - p) break;
    p += len;
  }
  return int(samplesByRate / 1000);
}

bool looksLikeSound(const uint8_t* b, size_t n) {
  if (!b) return false;
  if (n >= 12 && std::memcmp(b, "RIFF", 4) == 0 && std::memcmp(b + 8, "WAVE", 4) == 0) return true;
  if (n >= 4 && std::memcmp(b, "OggS", 4) == 0) return true;
  if (n >= 10 && std::memcmp(b, "ID3", 3) == 0) return true;
  size_t len = 0, len2 = 0;
  int samples = 0, freq = 0;
  return mp3Frame(b, n, 0, len, samples, freq) && len <= n &&
         (len == n || mp3Frame(b, n, len, len2, samples, freq));
}

namespace {

int takeChannels(int n) {
  // n consecutive free mixer channels, growing the mixer's channel count when needed.
  const int total = int(gSound.channelTaken.size());
  for (int first = 0; first + n <= total; ++first) {
    bool free = true;
    for (int i = 0; i < n && free; ++i) free = !gSound.channelTaken[size_t(first + i)];
    if (!free) continue;
    for (int i = 0; i < n; ++i) gSound.channelTaken[size_t(first + i)] = true;
    return first;
  }
  gSound.channelTaken.resize(size_t(total + n), true);
  Mix_AllocateChannels(total + n);
  return total;
}

int mixVolume(int v) { return v * MIX_MAX_VOLUME / 255; }

bool clockPlaying(const Sound& s, int i) {
  if (!s.active[i]) return false;
  return s.loop[i] || soundNow() - s.startMs[i] < s.lengthMs;
}

void release(Sound& s) {
  if (s.chunk) {
    for (int i = 0; i < s.plays; ++i) {
      Mix_HaltChannel(s.channel[0] + i);
      gSound.channelTaken[size_t(s.channel[0] + i)] = false;
    }
    Mix_FreeChunk(s.chunk);
  }
  if (s.music) {
    if (&s == soundOf(gSound.currentMusic)) {
      Mix_HaltMusic();
      gSound.currentMusic = -1;
    }
    Mix_FreeMusic(s.music);
  }
  s = Sound{};
}

}  // namespace

QuietStderr::QuietStderr() {
  std::fflush(stderr);
  saved = dup(2);
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved >= 0 && devNull >= 0) dup2(devNull, 2);
  if (devNull >= 0) close(devNull);
}

QuietStderr::~QuietStderr() {
  std::fflush(stderr);
  if (saved >= 0) {
    dup2(saved, 2);
    close(saved);
  }
}

namespace {

bool openDevice() {
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

}  // namespace

int initSound(bool headless) {
  gSound = SoundState{};
  if (headless) return 0;
  // No audio device is not fatal: the game runs silent with sounds kept on the clock.
  if (!openDevice()) {
    std::fprintf(stderr, "lumi: no sound device answered; the game runs silent\n");
    return 0;
  }
  Mix_AllocateChannels(0);
  gSound.device = true;
  return 0;
}

void endSound() {
  for (Sound& s : gSound.sounds)
    if (s.used) release(s);
  if (gSound.device) {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  gSound = SoundState{};
}

}  // namespace detail

using namespace detail;

void setSoundLoadMode(int mode) { gSound.loadMode = mode; }

SoundHandle loadSound(const char* path, int plays) {
  if (!path) return -1;
  const std::string host = toHostPath(path);
  std::vector<uint8_t> bytes;
  const bool streamed = gSound.loadMode >= 2;
  if (readHostFile(host, streamed ? FileKind::kMusic : FileKind::kSoundEffect, bytes) != 0) return -1;
  // A file that is no sound at all (a misnamed picture, text) never reaches the decoders, which
  // would fill the terminal with their complaints while they look for frames in it.
  if (!looksLikeSound(bytes.data(), bytes.size())) {
    warnOnce(host, printable(host) + ": not a WAV, MP3 or Ogg sound; left out");
    return -1;
  }
  Sound s;
  s.streamed = streamed;
  s.plays = std::clamp(plays, 1, kMaxPlays);
  s.lengthMs = s.streamed ? mp3LengthMs(bytes.data(), bytes.size()) : wavLengthMs(bytes.data(), bytes.size());
  if (s.lengthMs == 0)
    s.lengthMs = s.streamed ? wavLengthMs(bytes.data(), bytes.size()) : mp3LengthMs(bytes.data(), bytes.size());
  if (gSound.device) {
    QuietStderr quiet;
    if (s.streamed) {
      s.music = Mix_LoadMUS(host.c_str());
    } else {
      // From the bytes already read and checked: the file is not opened a second time.
      s.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
      if (s.chunk) {
        s.channel[0] = takeChannels(s.plays);
        for (int i = 1; i < s.plays; ++i) s.channel[i] = s.channel[0] + i;
      }
    }
  }
  if (gSound.device && !s.music && !s.chunk) {
    warnOnce(host, printable(host) + ": cannot be decoded; left out");
    return -1;
  }
  s.used = true;
  for (size_t i = 1; i < gSound.sounds.size(); ++i)
    if (!gSound.sounds[i].used) {
      gSound.sounds[i] = s;
      return SoundHandle(i);
    }
  gSound.sounds.push_back(s);
  return SoundHandle(gSound.sounds.size() - 1);
}

void playSound(SoundHandle h, int mode, int restart) {
  Sound* s = soundOf(h);
  if (!s) return;
  const bool loop = mode == 3;
  if (!restart && soundPlaying(h)) return;
  if (s->streamed) {
    // One track at a time: starting one ends the other.
    if (gSound.currentMusic != h) stopSound(gSound.currentMusic);
    gSound.currentMusic = h;
    s->active[0] = true;
    s->loop[0] = loop;
    s->startMs[0] = nowMs();
    if (s->music) {
      Mix_VolumeMusic(mixVolume(s->volume));
      Mix_PlayMusic(s->music, loop ? -1 : 1);
    }
    return;
  }
  // Effects: a free play, else the oldest one starts over.
  int slot = -1;
  for (int i = 0; i < s->plays && slot < 0; ++i) {
    const bool busy = s->chunk ? Mix_Playing(s->channel[i]) != 0 : clockPlaying(*s, i);
    if (!busy) slot = i;
  }
  if (slot < 0) {
    slot = s->nextPlay;
    s->nextPlay = (s->nextPlay + 1) % s->plays;
  }
  s->active[slot] = true;
  s->loop[slot] = loop;
  s->startMs[slot] = nowMs();
  if (s->chunk) {
    Mix_Volume(s->channel[slot], mixVolume(s->volume));
    Mix_PlayChannel(s->channel[slot], s->chunk, loop ? -1 : 0);
  }
}

void stopSound(SoundHandle h) {
  Sound* s = soundOf(h);
  if (!s) return;
  for (int i = 0; i < s->plays; ++i) s->active[i] = false;
  if (s->chunk)
    for (int i = 0; i < s->plays; ++i) Mix_HaltChannel(s->channel[i]);
  if (s->streamed && gSound.currentMusic == h) {
    if (s->music) Mix_HaltMusic();
    gSound.currentMusic = -1;
  }
}

void deleteSound(SoundHandle h) {
  Sound* s = soundOf(h);
  if (!s) return;
  stopSound(h);
  release(*s);
}

void pauseAllSound() {
  if (gSound.paused) return;
  gSound.paused = true;
  gSound.pausedAt = nowMs();
  if (gSound.device) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  }
}

void resumeAllSound() {
  if (!gSound.paused) return;
  const int32_t held = nowMs() - gSound.pausedAt;
  for (Sound& s : gSound.sounds)
    for (int32_t& start : s.startMs) start += held;
  gSound.paused = false;
  if (gSound.device) {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

int soundPaused() { return gSound.paused ? 1 : 0; }

int soundPlaying(SoundHandle h) {
  const Sound* s = soundOf(h);
  if (!s) return 0;
  if (s->streamed) {
    if (gSound.currentMusic != h) return 0;
    if (s->music) return Mix_PlayingMusic() ? 1 : 0;
    return clockPlaying(*s, 0) ? 1 : 0;
  }
  for (int i = 0; i < s->plays; ++i) {
    const bool on = s->chunk ? Mix_Playing(s->channel[i]) != 0 : clockPlaying(*s, i);
    if (on) return 1;
  }
  return 0;
}

void setSoundVolume(SoundHandle h, int v) {
  Sound* s = soundOf(h);
  if (!s) return;
  s->volume = std::clamp(v, 0, 255);
  if (s->chunk)
    for (int i = 0; i < s->plays; ++i) Mix_Volume(s->channel[i], mixVolume(s->volume));
  if (s->music && gSound.currentMusic == h) Mix_VolumeMusic(mixVolume(s->volume));
}

int soundVolume(SoundHandle h) {
  const Sound* s = soundOf(h);
  return s ? s->volume : -1;
}

}  // namespace plat
