// The sound effects, each built from a few synthesiser layers to match what it accompanies.
#include <cstdio>
#include <functional>

#include "content/audio_parts.h"
#include "content/audio_synth.h"

namespace audio {

namespace {

// Linear peak for the final level: 10^(-3/20) ≈ 0.708, so `finish` scales each effect to about 3
// dB below full scale.
constexpr double kPeak = 0.708;  // -3 dBFS

Env hit(double decay, double release = 0.01) { return Env{0.002, decay, release, 0.0}; }
// A swelling envelope: the attack is the given time and the decay field is zero. This suits held
// sounds such as the charge hum and the window swish.
Env swell(double attack, double release) { return Env{attack, 0.0, release, 0.0}; }

// Packs a synthesiser voice that moves from f0 to f1. Every steady note in this file passes 0 as
// f1. The duty value applies to square waves; 0.25 and 0.125 give the thinner pulse tones used for
// blips and coins.
Voice tone(Wave w, double f0, double f1, double amp, Env e, double duty = 0.5) {
  Voice v;
  v.wave = w;
  v.f0 = f0;
  v.f1 = f1;
  v.amp = amp;
  v.env = e;
  v.duty = duty;
  return v;
}

// Takes the voice by value and returns a copy with vibrato set, so calls can be nested around
// `tone(...)`.
Voice vib(Voice v, double rate, double depth) {
  v.vibRate = rate;
  v.vibDepth = depth;
  return v;
}

// Packs an FM voice whose index goes from i0 to i1. The index time defaults to 0.3; callers that
// want another can overwrite it on the returned copy, as `shot05` does.
FmVoice bell(double freq, double ratio, double i0, double i1, double amp, Env e) {
  FmVoice v;
  v.freq = freq;
  v.ratio = ratio;
  v.i0 = i0;
  v.i1 = i1;
  v.indexTime = 0.3;
  v.amp = amp;
  v.env = e;
  return v;
}

// Menu blips.
void ok(Buf& b) {
  // Two quick square pulses a little over a fifth apart, with the second starting just before the
  // first ends. It ends at 0.15 s, which matches its table entry.
  addVoice(b, 0.0, 0.06, tone(Wave::Square, 1318.5, 0, 0.8, hit(0.04), 0.25));
  addVoice(b, 0.05, 0.10, tone(Wave::Square, 1975.5, 0, 0.8, hit(0.05), 0.25));
  addVoice(b, 0.05, 0.10, tone(Wave::Sine, 987.8, 0, 0.3, hit(0.05)));
}
// Falling counterpart of `ok`. Its last layer ends at 0.055 + 0.11 = 0.165 s, inside the 0.17 s
// entry.
void cansel(Buf& b) {
  addVoice(b, 0.0, 0.06, tone(Wave::Square, 880.0, 0, 0.7, hit(0.04)));
  addVoice(b, 0.055, 0.11, tone(Wave::Square, 587.3, 0, 0.7, hit(0.05)));
  addVoice(b, 0.055, 0.11, tone(Wave::Triangle, 293.7, 0, 0.4, hit(0.05)));
}
void select(Buf& b) {
  // A very short decay (12 ms) and a 1/8 duty make a click rather than a note. The noise tick
  // lasts only as long as that decay.
  addVoice(b, 0.0, 0.05, tone(Wave::Square, 1760.0, 0, 0.8, hit(0.012), 0.125));
  addNoise(b, 0.0, 0.012, 0.3, hit(0.004, 0.004), 9000, 6000, 3000, 11);
}

// The five magic shots, the charged release and the shot change.
void shot01(Buf& b) {  // rapid fire: short bright zap
  addVoice(b, 0.0, 0.12, tone(Wave::Square, 1600, 500, 0.7, hit(0.05), 0.25));
  addNoise(b, 0.0, 0.05, 0.3, hit(0.02), 8000, 2000, 0, 21);
}
// The noise layer's filter arguments rise from 2000 to 6000 while the saw glides upward. Fast
// vibrato (18) on the saw gives the swirl.
void shot02(Buf& b) {  // storm: swirling wind
  addNoise(b, 0.0, 0.28, 0.9, Env{0.01, 0.1, 0.03, 0.0}, 2000, 6000, 800, 22);
  addVoice(b, 0.0, 0.28, vib(tone(Wave::Saw, 300, 1200, 0.35, hit(0.1, 0.03)), 18, 1.0));
}
void shot03(Buf& b) {  // wave: wobbling rise
  addVoice(b, 0.0, 0.3, vib(tone(Wave::Sine, 500, 1000, 1.0, Env{0.005, 0.12, 0.02, 0.0}), 25, 2.0));
  addVoice(b, 0.0, 0.3, vib(tone(Wave::Triangle, 1000, 2000, 0.3, Env{0.005, 0.1, 0.02, 0.0}), 25, 2.0));
}
void shot04(Buf& b) {  // blast: heavy low shot
  addVoice(b, 0.0, 0.35, tone(Wave::Square, 700, 90, 0.5, hit(0.12)));
  addNoise(b, 0.0, 0.3, 0.6, hit(0.1), 6000, 400, 0, 24);
  addVoice(b, 0.0, 0.35, tone(Wave::Sine, 120, 50, 0.7, hit(0.15)));
}
void shot05(Buf& b) {  // gravity: deep falling warble
  // The FM index starts high (6.0) and falls to 0.5, giving a growl that smooths out. The next
  // line stretches that fall to 0.4 s instead of the default 0.3 from `bell`.
  FmVoice fm = bell(110, 1.5, 6.0, 0.5, 0.6, Env{0.005, 0.2, 0.03, 0.0});
  fm.indexTime = 0.4;
  addFm(b, 0.0, 0.45, fm);
  addVoice(b, 0.0, 0.45, vib(tone(Wave::Sine, 440, 55, 0.5, Env{0.005, 0.2, 0.03, 0.0}), 12, 0.6));
}
// Four layers stacked from the same start. A wide noise sweep from 12000 down to 300, a falling
// saw and a low sine boom run the full 0.8 s. A square zap stops at 0.5 s.
void chargeshot(Buf& b) {
  addNoise(b, 0.0, 0.8, 0.8, Env{0.002, 0.25, 0.05, 0.0}, 12000, 300, 0, 25);
  addVoice(b, 0.0, 0.8, vib(tone(Wave::Saw, 1400, 70, 0.6, hit(0.3, 0.05)), 12, 0.5));
  addVoice(b, 0.0, 0.8, tone(Wave::Sine, 90, 40, 0.9, hit(0.3, 0.05)));
  addVoice(b, 0.0, 0.5, tone(Wave::Square, 700, 100, 0.3, hit(0.15)));
}
void change(Buf& b) {
  // An ascending triad of bells staggered 0.06 s apart. Each length is shortened by its own
  // offset, so all three end together at 0.6 s, the table length.
  const double notes[3] = {1046.5, 1568.0, 2093.0};
  for (int i = 0; i < 3; ++i)
    addFm(b, 0.06 * i, 0.6 - 0.06 * i, bell(notes[i], 3.5, 3.0, 0.2, 0.5, Env{0.002, 0.25, 0.05, 0.0}));
}

// Sword, movement and damage.
void sword(Buf& b) {
  // Two noise swishes offset by 20 ms: a bright sweep rising to 9000 and a duller one under it.
  addNoise(b, 0.0, 0.22, 1.0, Env{0.03, 0.08, 0.03, 0.0}, 1500, 9000, 1200, 31);
  addNoise(b, 0.02, 0.18, 0.4, Env{0.04, 0.05, 0.03, 0.0}, 600, 2500, 300, 32);
}
void swordHit(Buf& b) {
  addNoise(b, 0.0, 0.2, 0.9, hit(0.04), 10000, 1500, 500, 33);
  addVoice(b, 0.0, 0.28, tone(Wave::Sine, 180, 60, 0.8, hit(0.08)));
  addVoice(b, 0.0, 0.15, tone(Wave::Square, 1200, 900, 0.25, hit(0.05), 0.25));
}
void jump01(Buf& b) {
  addVoice(b, 0.0, 0.16, tone(Wave::Square, 280, 760, 0.6, Env{0.002, 0.08, 0.02, 0.0}));
  addVoice(b, 0.0, 0.16, tone(Wave::Triangle, 280, 760, 0.4, Env{0.002, 0.08, 0.02, 0.0}));
}
void jump02(Buf& b) {  // landing thud
  addVoice(b, 0.0, 0.12, tone(Wave::Sine, 140, 45, 1.0, hit(0.04)));
  addNoise(b, 0.0, 0.08, 0.6, hit(0.02), 900, 200, 0, 41);
}
void charge(Buf& b) {  // rising hum while the charge builds
  addVoice(b, 0.0, 1.0, tone(Wave::Saw, 110, 330, 0.35, swell(0.25, 0.1)));
  addVoice(b, 0.0, 1.0, vib(tone(Wave::Sine, 220, 660, 0.5, swell(0.2, 0.1)), 6, 0.3));
  addVoice(b, 0.0, 1.0, vib(tone(Wave::Square, 440, 1320, 0.15, swell(0.3, 0.1), 0.125), 10, 0.2));
  lowPass1(b.s, 3000);
}
void nodamage(Buf& b) {  // a dull clunk on armour: a muffled knock, nothing rings
  addVoice(b, 0.0, 0.18, tone(Wave::Triangle, 210, 120, 0.9, hit(0.035)));
  addVoice(b, 0.0, 0.1, tone(Wave::Square, 330, 260, 0.2, hit(0.02), 0.3));
  addNoise(b, 0.0, 0.09, 0.55, hit(0.018), 1400, 300, 60, 42);
  lowPass1(b.s, 1800);
}
void hit01(Buf& b) {  // the player is hurt
  addVoice(b, 0.0, 0.32, vib(tone(Wave::Square, 700, 160, 0.7, Env{0.002, 0.15, 0.03, 0.0}), 30, 1.5));
  addNoise(b, 0.0, 0.12, 0.4, hit(0.05), 4000, 800, 0, 43);
}
void hit02(Buf& b) {  // an enemy is hit
  addNoise(b, 0.0, 0.12, 0.8, hit(0.03), 7000, 1500, 0, 44);
  addVoice(b, 0.0, 0.14, tone(Wave::Square, 420, 140, 0.5, hit(0.05), 0.25));
}
void enemyShot(Buf& b) {
  addVoice(b, 0.0, 0.2, tone(Wave::Square, 1200, 300, 0.4, hit(0.07), 0.125));
  addVoice(b, 0.0, 0.2, vib(tone(Wave::Sine, 600, 150, 0.6, hit(0.08)), 40, 1.0));
}

// Boxes, items and the field.
void boxopen01(Buf& b) {  // creaking lid: a slowing train of clicks through wood resonances
  // Scratch buffer with the same 0.55 s as this effect's table entry. The loop below indexes `b`
  // by `c`'s sample count, so `b` must be at least this long.
  Buf c(0.55);
  // A 45→26 Hz saw with deep, slow vibrato is heard as a slowing train of separate pulses rather
  // than a pitch.
  addVoice(c, 0.0, 0.55, vib(tone(Wave::Saw, 45, 26, 1.0, Env{0.03, 0.0, 0.08, 0.0}), 5, 5.0));
  // Two copies of the click train. Each is band-passed on its own to imitate two wood resonances,
  // and they are then mixed into `b`, with the higher one at 0.6 weight.
  Buf lo = c, hi = c;
  bandPass(lo.s, 900, 4.0);
  bandPass(hi.s, 1900, 6.0);
  for (size_t i = 0; i < c.s.size(); ++i) b.s[i] += lo.s[i] + 0.6f * hi.s[i];
}
void boxopen02(Buf& b) {  // the lid drops open, a little sparkle rises
  addVoice(b, 0.0, 0.2, tone(Wave::Sine, 160, 70, 0.9, hit(0.06)));
  addNoise(b, 0.0, 0.1, 0.5, hit(0.03), 1200, 300, 0, 51);
  const double notes[4] = {1046.5, 1318.5, 1568.0, 2093.0};
  // A rising four-note arpeggio starting after the thud, 0.06 s apart. The last note starts at
  // 0.26 s and ends at 0.61 s, inside the 0.7 s entry.
  for (int i = 0; i < 4; ++i)
    addVoice(b, 0.08 + 0.06 * i, 0.35, tone(Wave::Triangle, notes[i], 0, 0.35, hit(0.12, 0.03)));
}
void itemget01(Buf& b) {  // coin: counted one per frame, so it stays short
  // The first note is cut after 50 ms and the second starts at 45 ms. The whole coin stays within
  // 0.14 s because it may be triggered every frame.
  addVoice(b, 0.0, 0.05, tone(Wave::Square, 987.8, 0, 0.7, swell(0.002, 0.005), 0.25));
  addVoice(b, 0.045, 0.095, tone(Wave::Square, 1318.5, 0, 0.7, hit(0.05), 0.25));
}
void itemget02(Buf& b) {
  const double notes[4] = {784.0, 987.8, 1174.7, 1568.0};
  for (int i = 0; i < 4; ++i) {
    // The final note of the run is held three times as long (0.3 s) with a longer decay. Starting
    // at 0.18 s, it ends at 0.48 s, inside 0.5 s.
    double d = i == 3 ? 0.3 : 0.1;
    addVoice(b, 0.06 * i, d, tone(Wave::Square, notes[i], 0, 0.5, hit(i == 3 ? 0.12 : 0.05), 0.25));
    addVoice(b, 0.06 * i, d, tone(Wave::Triangle, notes[i] / 2, 0, 0.35, hit(i == 3 ? 0.12 : 0.05)));
  }
}
void fieldicon(Buf& b) {  // soft pop
  addVoice(b, 0.0, 0.08, tone(Wave::Sine, 420, 900, 1.0, Env{0.003, 0.025, 0.02, 0.0}));
  addVoice(b, 0.0, 0.08, tone(Wave::Triangle, 840, 1800, 0.2, Env{0.003, 0.02, 0.02, 0.0}));
}
void warp(Buf& b) {
  // Three harmonics (200, 400 and 600 Hz) each glide eightfold upward under one shared vibrato and
  // swell. The echo afterwards smears them into the warp.
  for (int i = 0; i < 3; ++i)
    addVoice(b, 0.0, 0.9, vib(tone(Wave::Sine, 200.0 * (i + 1), 1600.0 * (i + 1), 0.35, swell(0.05, 0.3)), 8, 0.4));
  addNoise(b, 0.0, 0.9, 0.15, swell(0.05, 0.3), 2000, 8000, 2000, 61);
  echo(b.s, 0.09, 0.35, 0.3);
}
void recovery(Buf& b) {  // healing shimmer: a soft chord under rising pentatonic sparkles
  const double notes[8] = {1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0, 2349.3, 2637.0};
  for (int i = 0; i < 8; ++i) {
    addVoice(b, 0.07 * i, 0.6, tone(Wave::Sine, notes[i], 0, 0.3, hit(0.2, 0.1)));
    // A second copy of each sparkle 0.4% sharp: 1046.5 × 1.004 ≈ 1050.7 Hz, about a 4 Hz beat that
    // makes the shimmer.
    addVoice(b, 0.07 * i, 0.6, tone(Wave::Sine, notes[i] * 1.004, 0, 0.2, hit(0.2, 0.1)));
  }
  addVoice(b, 0.0, 1.2, tone(Wave::Sine, 523.3, 0, 0.2, swell(0.1, 0.5)));
  addVoice(b, 0.0, 1.2, tone(Wave::Sine, 784.0, 0, 0.15, swell(0.1, 0.5)));
  // Grows the buffer to the 1.2 s mark before the echo is applied. The sparkles end by 0.49 + 0.6
  // = 1.09 s and the chord runs to 1.2 s.
  b.grow(b.at(1.2));
  echo(b.s, 0.11, 0.4, 0.35);
}
void shoping(Buf& b) {  // cash register: the drawer's clack, then the bell
  addNoise(b, 0.0, 0.02, 0.7, hit(0.008, 0.005), 12000, 8000, 3000, 71);
  addVoice(b, 0.03, 0.05, tone(Wave::Square, 180, 0, 0.3, hit(0.02)));
  addNoise(b, 0.035, 0.02, 0.4, hit(0.006, 0.005), 10000, 6000, 2000, 72);
  // Two inharmonic bells (ratio 1.41) struck together after the drawer's clicks at 0.08 s. Both
  // end at 0.7 s, the table length.
  addFm(b, 0.08, 0.62, bell(2637.0, 1.41, 2.0, 0.3, 0.5, Env{0.002, 0.18, 0.05, 0.0}));
  addFm(b, 0.08, 0.62, bell(3520.0, 1.41, 1.5, 0.2, 0.35, Env{0.002, 0.15, 0.05, 0.0}));
}
void windowopen(Buf& b) {
  addNoise(b, 0.0, 0.2, 1.0, swell(0.1, 0.09), 500, 7000, 300, 81);
  addVoice(b, 0.0, 0.2, tone(Wave::Sine, 300, 900, 0.15, swell(0.1, 0.09)));
}
void windowclose(Buf& b) {
  // Mirror of `windowopen`: the filter and the sine sweep downward, and a quicker swell (0.02)
  // makes the close sound snappier.
  addNoise(b, 0.0, 0.2, 1.0, swell(0.02, 0.15), 7000, 500, 300, 82);
  addVoice(b, 0.0, 0.2, tone(Wave::Sine, 900, 300, 0.15, swell(0.02, 0.15)));
}

// Blocks and explosions.
void blockbreak(Buf& b) {  // crumble: a thud and falling grains of rubble
  addVoice(b, 0.0, 0.12, tone(Wave::Sine, 150, 60, 0.7, hit(0.05)));
  // Its own generator only varies each grain's filter, so the rubble pattern is the same on every
  // run. The grains' noise layers take separate numbers, 92 to 99.
  Noise r(91);
  const double times[8] = {0.0, 0.03, 0.07, 0.1, 0.15, 0.2, 0.26, 0.33};
  for (int i = 0; i < 8; ++i) {
    double lp = 2000 + 1200 * r.next();
    // The grains grow quieter one by one, from 0.9 down to 0.9 − 0.63 = 0.27 for the eighth. The
    // last one ends at 0.33 + 0.07 = 0.40 s.
    addNoise(b, times[i], 0.07, 0.9 - 0.09 * i, hit(0.015), lp, lp * 0.3, 150, 92 + i);
  }
}
void blast(Buf& b) {
  addNoise(b, 0.0, 0.9, 1.0, Env{0.002, 0.25, 0.1, 0.0}, 9000, 200, 0, 101);
  addVoice(b, 0.0, 0.9, tone(Wave::Sine, 110, 35, 1.0, hit(0.25, 0.1)));
  addVoice(b, 0.0, 0.7, tone(Wave::Noise, 3000, 400, 0.3, hit(0.2)));
}
void blast2(Buf& b) {  // the bigger one: two bursts, a deeper boom and a rumble tail
  addNoise(b, 0.0, 1.3, 1.0, Env{0.005, 0.45, 0.2, 0.0}, 6000, 120, 0, 102);
  addVoice(b, 0.0, 1.3, tone(Wave::Sine, 80, 28, 1.1, hit(0.4, 0.2)));
  // A second, smaller burst starting 0.12 s after the first gives the double crack before the
  // rumble and echo.
  addNoise(b, 0.12, 0.6, 0.6, hit(0.2, 0.1), 4000, 300, 0, 103);
  addVoice(b, 0.0, 1.0, tone(Wave::Noise, 1500, 200, 0.35, hit(0.35, 0.1)));
  echo(b.s, 0.13, 0.3, 0.25);
}
void blockcreate(Buf& b) {
  const double notes[3] = {660, 880, 1320};
  for (int i = 0; i < 3; ++i)
    addVoice(b, 0.04 * i, 0.07, tone(Wave::Square, notes[i], 0, 0.5, hit(0.03), 0.25));
  addVoice(b, 0.0, 0.28, tone(Wave::Sine, 200, 400, 0.5, Env{0.01, 0.08, 0.02, 0.0}));
  addNoise(b, 0.0, 0.2, 0.15, swell(0.05, 0.1), 9000, 9000, 4000, 111);
}
void blockchange(Buf& b) {  // bloop
  addVoice(b, 0.0, 0.16, tone(Wave::Sine, 250, 700, 0.9, Env{0.003, 0.06, 0.02, 0.0}));
  addVoice(b, 0.0, 0.16, tone(Wave::Square, 125, 350, 0.2, Env{0.003, 0.05, 0.02, 0.0}));
}
void bom01(Buf& b) {  // enemy bursts: crunchy held noise over a short boom
  addVoice(b, 0.0, 0.55, tone(Wave::Noise, 4000, 300, 0.8, Env{0.002, 0.15, 0.06, 0.0}));
  addNoise(b, 0.0, 0.4, 0.5, hit(0.12), 5000, 300, 0, 121);
  addVoice(b, 0.0, 0.4, tone(Wave::Sine, 150, 40, 0.8, hit(0.12)));
}

// Fanfares and mechanisms.
void levelup(Buf& b) {
  const double notes[6] = {523.3, 659.3, 784.0, 1046.5, 1318.5, 1568.0};
  for (int i = 0; i < 6; ++i)
    addVoice(b, 0.065 * i, 0.1, tone(Wave::Square, notes[i], 0, 0.45, hit(0.06), 0.5));
  const double chord[3] = {1046.5, 1318.5, 1568.0};
  // Square-wave chord after the six-note run, whose last note starts at 0.325 s. The chord starts
  // at 0.4 s and ends at 1.3 s, which matches the table.
  for (double f : chord)
    addVoice(b, 0.4, 0.9, vib(tone(Wave::Square, f, 0, 0.3, Env{0.005, 0.4, 0.15, 0.0}, 0.25), 6, 0.15));
  addVoice(b, 0.4, 0.9, tone(Wave::Triangle, 261.6, 0, 0.5, Env{0.005, 0.4, 0.15, 0.0}));
}
void keyswitch(Buf& b) {
  addNoise(b, 0.0, 0.01, 0.8, hit(0.005, 0.003), 12000, 8000, 2000, 131);
  addVoice(b, 0.0, 0.15, tone(Wave::Square, 90, 70, 0.5, hit(0.04)));
  addVoice(b, 0.0, 0.2, tone(Wave::Sine, 220, 110, 0.7, hit(0.06)));
  addNoise(b, 0.06, 0.01, 0.5, hit(0.004, 0.003), 10000, 6000, 2000, 132);
  addVoice(b, 0.06, 0.26, tone(Wave::Sine, 880, 0, 0.15, hit(0.08)));
  lowPass1(b.s, 6000);
}
void shopopen(Buf& b) {  // the shop door's little bell, struck three times
  // The same two pitches alternate; start offsets of 0.09 s with lengths shortened to match make
  // all three strikes end at 1.1 s.
  const double notes[3] = {1318.5, 1568.0, 1318.5};  // low enough that the partials stay clean
  for (int i = 0; i < 3; ++i)
    addFm(b, 0.09 * i, 1.1 - 0.09 * i, bell(notes[i], 3.01, 2.0, 0.3, 0.4, Env{0.001, 0.3, 0.1, 0.0}));
}

// One catalogue entry: the file stem, the minimum buffer length in seconds, and the function that
// adds the layers.
struct Effect {
  const char* stem;
  double seconds;  // at least this long; layers may extend it
  void (*make)(Buf&);
};

// Catalogue order.
const Effect kEffects[] = {
    {"se_ok", 0.15, ok},
    {"se_cansel", 0.17, cansel},
    {"se_select", 0.05, select},
    {"se_shot01", 0.12, shot01},
    {"se_shot02", 0.28, shot02},
    {"se_shot03", 0.3, shot03},
    {"se_shot04", 0.35, shot04},
    {"se_shot05", 0.45, shot05},
    {"se_chargeshot", 0.8, chargeshot},
    {"se_change", 0.6, change},
    {"se_sword", 0.22, sword},
    {"se_sword_hit", 0.28, swordHit},
    {"se_jump01", 0.16, jump01},
    {"se_jump02", 0.12, jump02},
    {"se_charge", 1.0, charge},
    {"se_nodamage", 0.22, nodamage},
    {"se_hit01", 0.32, hit01},
    {"se_hit02", 0.14, hit02},
    {"se_enemy_shot01", 0.2, enemyShot},
    {"se_boxopen01", 0.55, boxopen01},
    {"se_boxopen02", 0.7, boxopen02},
    {"se_itemget01", 0.14, itemget01},
    {"se_itemget02", 0.5, itemget02},
    {"se_fieldicon", 0.08, fieldicon},
    {"se_warp", 0.9, warp},
    {"se_recovery", 1.2, recovery},
    {"se_shoping", 0.7, shoping},
    {"se_windowopen", 0.2, windowopen},
    {"se_windowclose", 0.2, windowclose},
    {"se_blockbreak", 0.45, blockbreak},
    {"se_blast", 0.9, blast},
    {"se_blast2", 1.3, blast2},
    {"se_blockcreate", 0.28, blockcreate},
    {"se_blockchange", 0.16, blockchange},
    {"se_bom01", 0.55, bom01},
    {"se_levelup", 1.3, levelup},
    {"se_keyswitch", 0.32, keyswitch},
    {"se_shopopen", 1.1, shopopen},
};
// Keeps the table's length fixed at 38, so adding or removing an effect must also update this
// count.
static_assert(sizeof(kEffects) / sizeof(kEffects[0]) == 38);

}  // namespace

// Renders every table entry in order into `soundDir`/stem.wav. It returns 0 only when all 38 are
// written.
int generateEffects(const std::string& soundDir) {
  for (const Effect& e : kEffects) {
    // The buffer starts at the entry's length; the maker function adds layers into it and may
    // extend it.
    Buf b(e.seconds);
    e.make(b);
    // Scales the mixed layers to the −3 dB peak after all layers and filters, so the layers'
    // amplitudes only set their balance within one effect.
    finish(b.s, kPeak);
    std::string path = soundDir + "/" + e.stem + ".wav";
    // Written as one channel. On the first failed write it reports the path and returns 1 at once.
    // Files already written stay, and later ones are not made.
    if (writeWav(path, b.s, 1) != 0) {
      std::fprintf(stderr, "lumi-content: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace audio
