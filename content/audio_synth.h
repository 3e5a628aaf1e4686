// A small offline synthesiser for the pack's sound effects and music: oscillators, envelopes,
// filters and a WAV writer. Everything is deterministic: noise comes from our own generator.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace audio {

constexpr int kRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Deterministic white noise in [-1, 1].
struct Noise {
  uint32_t state;
  explicit Noise(uint32_t seed = 1) : state(seed ? seed : 1) {}
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(int32_t(state)) * (1.0f / 2147483648.0f);
  }
};

// Amplitude shape of one sound: a linear attack, then an exponential decay with time constant
// `decay` seconds (0 = hold), and a linear release over the last `release` seconds.
struct Env {
  double attack = 0.002;
  double decay = 0.0;
  double release = 0.01;
  double sustain = 0.0;  // level the decay falls towards
};

// One pitched voice: frequency sweeps exponentially from f0 to f1 over the note (or over
// `sweepTime` seconds when that is set), with optional vibrato.
struct Voice {
  Wave wave = Wave::Square;
  double f0 = 440.0, f1 = 0.0;  // f1 0 = no sweep
  double sweepTime = 0.0;
  double duty = 0.5;            // Square only
  double vibRate = 0.0, vibDepth = 0.0;  // depth in semitones
  double amp = 1.0;
  Env env;
  uint32_t seed = 7;            // Noise only
};

// Two-operator FM voice: modulator at ratio × carrier, modulation index from i0 to i1 (exponential).
struct FmVoice {
  double freq = 440.0, ratio = 2.0;
  double i0 = 2.0, i1 = 0.2, indexTime = 0.3;
  double amp = 1.0;
  Env env;
};

// Mono sample buffer at kRate.
struct Buf {
  std::vector<float> s;
  explicit Buf(double seconds = 0.0) : s(size_t(seconds * kRate + 0.5), 0.0f) {}
  size_t at(double t) const { return size_t(t * kRate + 0.5); }
  void grow(size_t n) { if (s.size() < n) s.resize(n, 0.0f); }
};

void addVoice(Buf& b, double start, double dur, const Voice& v);
void addFm(Buf& b, double start, double dur, const FmVoice& v);
// Noise through a one-pole low-pass whose cutoff sweeps exponentially from lp0 to lp1 Hz, and
// a one-pole high-pass at hp Hz (0 = none).
void addNoise(Buf& b, double start, double dur, double amp, const Env& env, double lp0,
              double lp1, double hp, uint32_t seed);
// Plucked string (delay line with averaging feedback), bright 0..1.
void addPluck(Buf& b, double start, double dur, double freq, double amp, double bright,
              uint32_t seed);

// Two-pole resonant band-pass in place over [from, to) samples.
void bandPass(std::vector<float>& s, double freq, double q, size_t from = 0, size_t to = SIZE_MAX);
void lowPass1(std::vector<float>& s, double cutoff);
void highPass1(std::vector<float>& s, double cutoff);
// Feedback echo: delay seconds, feedback 0..1, wet level.
void echo(std::vector<float>& s, double delay, double feedback, double wet);

// Short fades at both ends (no clicks) and scaling to the given peak (0..1).
void finish(std::vector<float>& s, double peak, double fadeIn = 0.002, double fadeOut = 0.01);
float peakOf(const std::vector<float>& s);

// 16-bit PCM WAV, 1 or 2 channels interleaved; returns 0 on success.
int writeWav(const std::string& path, const std::vector<float>& interleaved, int channels);

double noteHz(double midi);

}  // namespace audio
