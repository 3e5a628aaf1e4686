/*
 * Provides the synthesis primitives the music and effects are built from: an oscillator voice, an
 * FM voice, filtered noise and a plucked string. Each converts seconds to samples with kRate,
 * grows the Buf and adds into it, so calls stack up as a mix. Each shapes its amplitude with an
 * EnvGen stepped once per sample and reads one shared sine table. In-place filters, echo,
 * normalisation and a 16-bit WAV writer then process the finished sample vectors.
 */
#include "content/audio_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace audio {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Band-limited step correction: keeps square and saw edges from aliasing into a hiss.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Sine by table lookup with linear interpolation: the music renders millions of voice samples.
constexpr int kSineSize = 4096;
struct SineTable {
  // One extra entry lets sine() read v[i+1] for a phase just under 1.
  float v[kSineSize + 1];
  SineTable() {
    for (int i = 0; i <= kSineSize; ++i) v[i] = float(std::sin(kTwoPi * i / kSineSize));
  }
};
const SineTable kSine;

// phase must lie in [0,1), or the index runs past the table; callers pass it through wrap.
inline double sine(double phase) {  // phase in [0, 1)
  double x = phase * kSineSize;
  int i = int(x);
  double f = x - i;
  return kSine.v[i] + (kSine.v[i + 1] - kSine.v[i]) * f;
}

inline double wrap(double p) { return p - std::floor(p); }

// Steps an Env one sample at a time without an exp per sample.
struct EnvGen {
  size_t n, attackN, relStart, relN, k = 0;
  double g = 1.0, kd = 1.0, sustain, invA, invR;
  // The attack ramps linearly. During decay, g shrinks by kd each sample, so the level falls
  // toward sustain by a factor e every decay seconds. The release ramps down linearly over the
  // last relN samples, clamped to the note's length. A decay of 0 forces sustain to 1, giving a
  // flat level.
  EnvGen(const Env& e, double dur) {
    n = size_t(dur * kRate + 0.5);
    attackN = size_t(e.attack * kRate);
    relN = std::min(n, size_t(e.release * kRate));
    relStart = n - relN;
    kd = e.decay > 0.0 ? std::exp(-1.0 / (e.decay * kRate)) : 1.0;
    sustain = e.decay > 0.0 ? e.sustain : 1.0;
    invA = attackN ? 1.0 / double(attackN) : 0.0;
    invR = relN ? 1.0 / double(relN) : 0.0;
  }
  double next() {
    double a = k < attackN ? double(k) * invA : 1.0;
    double level = sustain + (1.0 - sustain) * g;
    if (k >= attackN) g *= kd;
    double r = k >= relStart ? double(n - k) * invR : 1.0;
    ++k;
    return a * level * r;
  }
};

// WAV fields are little-endian, so bytes are written low first.
void put16(std::FILE* f, uint32_t v) {
  unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
  std::fwrite(b, 1, 2, f);
}
void put32(std::FILE* f, uint32_t v) {
  unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  std::fwrite(b, 1, 4, f);
}

}  // namespace

// A4 is MIDI 69 at 440 Hz; MIDI 62 gives about 293.7 Hz.
double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

void addVoice(Buf& b, double start, double dur, const Voice& v) {
  size_t i0 = b.at(start), n = size_t(dur * kRate + 0.5);
  b.grow(i0 + n);
  double sweepT = v.sweepTime > 0.0 ? v.sweepTime : dur;
  size_t sweepN = std::max<size_t>(1, size_t(sweepT * kRate));
  // The frequency slides geometrically from f0 to f1 over sweepT, and an f1 of 0 means no slide.
  double step = (v.f1 > 0.0) ? std::pow(v.f1 / v.f0, 1.0 / double(sweepN)) : 1.0;
  double f = v.f0, phase = 0.0, vib = 1.0;
  Noise nz(v.seed);
  float held = nz.next();
  // A pulse with duty d averages 2d-1; duty 0.125 gives -0.75. That offset is subtracted so narrow
  // pulses do not carry DC.
  float dc = v.wave == Wave::Square ? float(2.0 * v.duty - 1.0) : 0.0f;
  EnvGen env(v.env, dur);
  float* out = b.s.data() + i0;
  for (size_t k = 0; k < n; ++k) {
    if (v.vibDepth > 0.0 && k % 32 == 0)  // vibrato is slow: a new factor every 32 samples
      vib = std::pow(2.0, v.vibDepth / 12.0 * sine(wrap(v.vibRate * double(k) / kRate)));
    double fk = f * vib;
    // dt is capped at 0.5 so the step correction stays within half a cycle.
    double dt = std::min(fk / kRate, 0.5);
    double x = 0.0;
    switch (v.wave) {
      case Wave::Sine: x = sine(phase); break;
      case Wave::Triangle: x = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
      case Wave::Saw: x = 2.0 * phase - 1.0 - polyBlep(phase, dt); break;
      case Wave::Square: {
        x = phase < v.duty ? 1.0 : -1.0;
        x += polyBlep(phase, dt);
        double p2 = phase + 1.0 - v.duty;
        if (p2 >= 1.0) p2 -= 1.0;
        x -= polyBlep(p2, dt);
        x -= dc;
        break;
      }
      // Noise holds one random value per oscillator cycle, so its pitch follows f.
      case Wave::Noise: x = held; break;
    }
    phase += dt;
    if (phase >= 1.0) {
      phase -= 1.0;
      held = nz.next();
    }
    if (k < sweepN) f *= step;
    out[k] += float(x * v.amp * env.next());
  }
}

void addFm(Buf& b, double start, double dur, const FmVoice& v) {
  size_t i0 = b.at(start), n = size_t(dur * kRate + 0.5);
  b.grow(i0 + n);
  double pc = 0.0, pm = 0.0;
  double dc = v.freq / kRate, dm = v.freq * v.ratio / kRate;
  size_t idxN = std::max<size_t>(1, size_t(v.indexTime * kRate));
  double idx = v.i0;
  // The modulation index glides geometrically from i0 to i1 over indexTime. If either is not
  // positive, it stays at i0.
  double idxStep = (v.i0 > 0.0 && v.i1 > 0.0) ? std::pow(v.i1 / v.i0, 1.0 / double(idxN)) : 1.0;
  EnvGen env(v.env, dur);
  float* out = b.s.data() + i0;
  for (size_t k = 0; k < n; ++k) {
    double x = sine(wrap(pc + idx * sine(pm)));
    pc += dc;
    pm += dm;
    if (pc >= 1.0) pc -= 1.0;
    if (pm >= 1.0) pm -= 1.0;
    if (k < idxN) idx *= idxStep;
    out[k] += float(x * v.amp * env.next());
  }
}

void addNoise(Buf& b, double start, double dur, double amp, const Env& env, double lp0,
              double lp1, double hp, uint32_t seed) {
  size_t i0 = b.at(start), n = size_t(dur * kRate + 0.5);
  b.grow(i0 + n);
  Noise nz(seed);
  // The low-pass cutoff sweeps geometrically from lp0 to lp1 over the whole duration, so lp0 must
  // be positive.
  double step = std::pow(lp1 / lp0, 1.0 / double(std::max<size_t>(1, n)));
  double cut = lp0, lp = 0.0, hpState = 0.0, a = 0.0;
  double aHp = hp > 0.0 ? 1.0 - std::exp(-kTwoPi * hp / kRate) : 0.0;
  EnvGen eg(env, dur);
  float* out = b.s.data() + i0;
  for (size_t k = 0; k < n; ++k) {
    // The coefficient is recomputed every 16 samples with the cutoff capped at 20 kHz, which keeps
    // exp out of the inner loop.
    if (k % 16 == 0) a = 1.0 - std::exp(-kTwoPi * std::min(cut, 20000.0) / kRate);
    lp += a * (nz.next() - lp);
    double x = lp;
    if (hp > 0.0) {
      hpState += aHp * (x - hpState);
      x -= hpState;
    }
    cut *= step;
    out[k] += float(x * amp * eg.next());
  }
}

void addPluck(Buf& b, double start, double dur, double freq, double amp, double bright,
              uint32_t seed) {
  size_t i0 = b.at(start), n = size_t(dur * kRate + 0.5);
  b.grow(i0 + n);
  // The delay line is one period long, at least 2 samples, and the noise burst in it is smoothed
  // by bright.
  size_t len = std::max<size_t>(2, size_t(kRate / freq + 0.5));
  std::vector<float> line(len);
  Noise nz(seed);
  float lp = 0.0f;
  for (auto& x : line) {
    lp += float(bright) * (nz.next() - lp);
    x = lp;
  }
  float mean = 0.0f;
  for (float x : line) mean += x;
  mean /= float(len);
  for (auto& x : line) x -= mean;  // no offset left ringing in the loop
  EnvGen env(Env{0.001, 0.0, std::min(0.05, dur * 0.5), 0.0}, dur);
  size_t pos = 0;
  for (size_t k = 0; k < n; ++k) {
    size_t next = pos + 1 == len ? 0 : pos + 1;
    float out = line[pos];
    // Averaging neighbours with a 0.996 loss makes the tone darker and quieter on each trip around
    // the line.
    line[pos] = 0.996f * 0.5f * (line[pos] + line[next]);
    pos = next;
    b.s[i0 + k] += float(out * amp * 2.0 * env.next());
  }
}

void bandPass(std::vector<float>& s, double freq, double q, size_t from, size_t to) {
  to = std::min(to, s.size());
  // Biquad band-pass with unity peak gain at freq. It filters only [from,to), starting from zero
  // state.
  double w = kTwoPi * freq / kRate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
  double a0 = 1.0 + alpha;
  double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2.0 * c / a0, a2 = (1.0 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (size_t i = from; i < to; ++i) {
    double x = s[i];
    double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    s[i] = float(y);
  }
}

void lowPass1(std::vector<float>& s, double cutoff) {
  double a = 1.0 - std::exp(-kTwoPi * cutoff / kRate), y = 0.0;
  for (auto& x : s) {
    y += a * (x - y);
    x = float(y);
  }
}

void highPass1(std::vector<float>& s, double cutoff) {
  double a = 1.0 - std::exp(-kTwoPi * cutoff / kRate), y = 0.0;
  for (auto& x : s) {
    y += a * (x - y);
    // The signal minus its one-pole low-pass is a high-pass.
    x = float(x - y);
  }
}

void echo(std::vector<float>& s, double delay, double feedback, double wet) {
  size_t d = std::max<size_t>(1, size_t(delay * kRate));
  std::vector<float> line(d, 0.0f);  // ring of the last d samples of the feedback line
  size_t pos = 0;
  for (float& x : s) {
    float delayed = line[pos];
    // Each trip around the line multiplies by feedback. Echoes that would fall past the end of s
    // are lost.
    line[pos] = x + float(feedback) * delayed;
    x += float(wet) * delayed;
    if (++pos == d) pos = 0;
  }
}

float peakOf(const std::vector<float>& s) {
  float p = 0.0f;
  for (float x : s) p = std::max(p, std::fabs(x));
  return p;
}

// Fades both ends, then scales so the loudest sample equals peak. Silence is left unscaled.
void finish(std::vector<float>& s, double peak, double fadeIn, double fadeOut) {
  size_t n = s.size();
  size_t fi = std::min(n, size_t(fadeIn * kRate)), fo = std::min(n, size_t(fadeOut * kRate));
  for (size_t i = 0; i < fi; ++i) s[i] *= float(i) / float(fi);
  for (size_t i = 0; i < fo; ++i) s[n - 1 - i] *= float(i) / float(fo);
  float p = peakOf(s);
  if (p <= 0.0f) return;
  float g = float(peak) / p;
  for (auto& x : s) x *= g;
}

int writeWav(const std::string& path, const std::vector<float>& interleaved, int channels) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return -1;
  uint32_t dataBytes = uint32_t(interleaved.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  put32(f, 36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, uint32_t(channels));
  put32(f, kRate);
  put32(f, uint32_t(kRate * channels * 2));
  put16(f, uint32_t(channels * 2));
  put16(f, 16);
  std::fwrite("data", 1, 4, f);
  put32(f, dataBytes);
  std::vector<unsigned char> bytes(interleaved.size() * 2);
  for (size_t i = 0; i < interleaved.size(); ++i) {
    // Samples are scaled by 32767 and clamped to ±32767, so values beyond ±1 clip instead of
    // wrapping.
    double v = std::lround(double(interleaved[i]) * 32767.0);
    int q = int(std::clamp(v, -32767.0, 32767.0));
    bytes[2 * i] = uint8_t(q & 0xFF);
    bytes[2 * i + 1] = uint8_t((q >> 8) & 0xFF);
  }
  size_t w = std::fwrite(bytes.data(), 1, bytes.size(), f);
  int rc = (w == bytes.size()) ? 0 : -1;
  if (std::fclose(f) != 0) rc = -1;
  return rc;
}

}  // namespace audio
