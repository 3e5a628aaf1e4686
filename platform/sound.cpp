// Sound: effects in memory with overlapping plays on channels of their own, one streamed music
// track. Without an audio device (headless, or none found) sounds keep their timing on the game
// clock, so soundPlaying behaves the same and runs stay exact.
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <fstream>
#include <iterator>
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

// Length of a RIFF WAVE file from its format and data chunks; 0 when it is not one.
int wavLengthMs(const std::vector<uint8_t>& b) {
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return 0;
  uint32_t byteRate = 0, dataSize = 0;
  size_t p = 12;
  while (p + 8 <= b.size()) {
    const std::string id(b.begin() + long(p), b.begin() + long(p) + 4);
    const uint32_t size = le32(&b[p + 4]);
    if (id == "fmt " && p + 16 <= b.size()) byteRate = le32(&b[p + 16]);
    if (id == "data") {
      dataSize = uint32_t(std::min<uint64_t>(size, b.size() - (p + 8)));
      break;
    }
    p += 8 + uint64_t(size) + (size & 1);
  }
  return byteRate ? int(uint64_t(dataSize) * 1000 / byteRate) : 0;
}

// Length of an MPEG audio layer III stream by walking its frame headers.
int mp3LengthMs(const std::vector<uint8_t>& b) {
  size_t p = 0;
  if (b.size() >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3')
    p = 10 + (size_t(b[6] & 0x7F) << 21 | size_t(b[7] & 0x7F) << 14 | size_t(b[8] & 0x7F) << 7 | (b[9] & 0x7F));
  static const int rates1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  static const int rates2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  static const int freqs[3] = {44100, 48000, 32000};
  uint64_t samplesByRate = 0;  // sum of samples / rate, in microseconds
  while (p + 4 <= b.size()) {
    const uint32_t h = uint32_t(b[p]) << 24 | b[p + 1] << 16 | b[p + 2] << 8 | b[p + 3];
    const int version = (h >> 19) & 3, layer = (h >> 17) & 3, rateIdx = (h >> 12) & 15, freqIdx = (h >> 10) & 3;
    if ((h & 0xFFE00000u) != 0xFFE00000u || version == 1 || layer != 1 || rateIdx == 0 || rateIdx == 15 ||
        freqIdx == 3) {
      ++p;
      continue;
    }
    const bool mpeg1 = version == 3;
    const int freq = freqs[freqIdx] >> (mpeg1 ? 0 : (version == 2 ? 1 : 2));
    const int kbps = mpeg1 ? rates1[rateIdx] : rates2[rateIdx];
    const int samples = mpeg1 ? 1152 : 576;
    const size_t len = size_t(samples / 8 * kbps * 1000 / freq + ((h >> 9) & 1));
    samplesByRate += uint64_t(samples) * 1000000 / freq;
    p += std::max<size_t>(len, 4);
  }
  return int(samplesByRate / 1000);
}

bool readAll(const std::string& host, std::vector<uint8_t>& out) {
  std::ifstream f(host, std::ios::binary);
  if (!f) return false;
  out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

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

namespace {

// The sound libraries below SDL print their own complaints when no device answers; while the
// device is opened they go nowhere, and the game says it in one line of its own.
struct QuietStderr {
  int saved = -1;
  QuietStderr() {
    std::fflush(stderr);
    saved = dup(2);
    const int devNull = open("/dev/null", O_WRONLY);
    if (saved >= 0 && devNull >= 0) dup2(devNull, 2);
    if (devNull >= 0) close(devNull);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved >= 0) {
      dup2(saved, 2);
      close(saved);
    }
  }
};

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
  if (!readAll(host, bytes)) return -1;
  Sound s;
  s.streamed = gSound.loadMode >= 2;
  s.plays = std::clamp(plays, 1, kMaxPlays);
  s.lengthMs = s.streamed ? mp3LengthMs(bytes) : wavLengthMs(bytes);
  if (s.lengthMs == 0) s.lengthMs = s.streamed ? wavLengthMs(bytes) : mp3LengthMs(bytes);
  if (gSound.device) {
    if (s.streamed) {
      s.music = Mix_LoadMUS(host.c_str());
      if (!s.music) return -1;
    } else {
      s.chunk = Mix_LoadWAV(host.c_str());
      if (!s.chunk) return -1;
      s.channel[0] = takeChannels(s.plays);
      for (int i = 1; i < s.plays; ++i) s.channel[i] = s.channel[0] + i;
    }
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
