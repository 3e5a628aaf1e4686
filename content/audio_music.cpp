// The music tracks: a tiny composer (chord progressions, motif-based melodies, bass, arpeggio,
// pad and drum patterns) over the synthesiser, rendered in stereo and encoded with lame.
// Looping tracks are an exact whole number of bars; whatever rings past the last bar (releases,
// echoes) is folded back onto the start, so the end runs into the beginning without a seam.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "content/audio_parts.h"
#include "content/audio_synth.h"

// Handed to posix_spawnp in Encoder::start, so each lame process gets this process's environment.
extern char** environ;

namespace audio {

namespace {

// interleave uses this as the limit of its soft clipper. Above the 0.45 knee, tanh bends samples
// toward this value without letting them reach it.
constexpr double kMusicPeak = 0.63;  // -4 dBFS ceiling: room for the encoder and for effects on top
// Target RMS that interleave scales each track to, measured over both channels together.
constexpr double kMusicRms = 0.14;   // about -17 dBFS
// renderTrack allocates this many extra seconds of samples past the loop's end, and foldTail then
// adds them back onto the start.
constexpr double kTail = 3.0;        // seconds rendered past the end for releases and echoes

// Scales as semitone offsets of the seven steps.
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
// Harmonic minor is the natural minor with the last step raised from 10 to 11.
const int kHarmonic[7] = {0, 2, 3, 5, 7, 8, 11};
const int kDorian[7] = {0, 2, 3, 5, 7, 9, 10};
const int kPhrygian[7] = {0, 1, 3, 5, 7, 8, 10};
const int kLydian[7] = {0, 2, 4, 6, 7, 9, 11};
const int kPhrygDom[7] = {0, 1, 4, 5, 7, 8, 10};

// Each value selects one branch in playNote, and None plays nothing. renderTrack skips composing
// the counter, pad and arp parts when they are None.
enum class Ins { None, Pulse12, Pulse25, Pulse50, Tri, Flute, FmPiano, FmBell, FmBrass, Pluck, Pad, Organ };

// Drum patterns on a sixteenth grid, one bar each ('x' hit, 'g' soft hit, 'o' open hat).
struct Kit {
  // renderDrums reads each pattern one sixteenth at a time. Positions past the end of a string
  // count as rests, so "" silences that drum. Patterns are 16 cells for four beats and 12 for
  // three. kick and tom react only to 'x', snare and hat to 'x' and 'g', and only hat to 'o'.
  const char* kick;
  const char* snare;
  const char* hat;
  const char* tom;
};
// With an empty snare pattern, renderDrums also adds no fill at section ends, so this kit renders
// nothing.
const Kit kNoDrums{"", "", "", ""};
const Kit kRock{"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", ""};
const Kit kBouncy{"x.....x.x.......", "....x.......x..g", "..x...x...x...o.", ""};
const Kit kMarch{"x.......x.......", "....x.gg....x.gx", "x...x...x...x...", ""};
const Kit kDrive{"x.x...x.x.x...x.", "....x.......x...", "xgxgxgxgxgxgxgxg", ""};
const Kit kSoft{"x.........x.....", "", "..g...g...g...g.", ""};
const Kit kTribal{"x..x..x...x.....", "", "g...g...g...g...", "......x.......xx"};
const Kit kWaltz{"x...........", "....g...g...", "g.g.g.g.g.g.", ""};
const Kit kHeart{"x.x.............", "", "", "........x......."};
const Kit kTrap{"x..x..x...x..x..", "....x.......x...", "x.xgx.xgx.xgx.xg", ""};

// One row of kTracks. layout, the compose functions and renderTrack read these fields and nothing
// else.
struct Track {
  const char* file;
  double bpm;
  // Chooses kCells3 or kCells4, sets the drum grid to beats*4 sixteenths, and gives beats*2
  // eighths per melody bar.
  int beats;         // per bar: 3 or 4
  // The melody is built on root. The arp and pad sound one octave lower (root-12) and the bass two
  // octaves lower (root-24).
  int root;          // MIDI note of the key's tonic, lead octave
  const int* mode;
  // One character per bar. layout subtracts '1', so "64156425" becomes eight bars on degrees
  // 5,3,0,4,5,3,1,4.
  const char* progA;  // chord degree (1..7) per bar
  const char* progB;
  // Each letter must be 'A' or 'B': layout indexes seen[*f - 'A'] and composeMelody indexes motifs
  // the same way.
  const char* form;   // sections, e.g. "AAB"
  Ins lead, counter, bass, pad, arp;
  // The string's length splits the bar into equal cells. "r-------" is one root held for the whole
  // bar, and "r.o.f.o." gives four short notes.
  const char* bassPat;  // per bar: r root, f fifth, o octave, t third, - hold, . rest
  const char* arpPat;   // per bar: 0 1 2 chord tones, 3 4 an octave up, - hold, . rest
  const Kit* kit;
  int density;          // melody rhythm: 0 calm, 1 flowing, 2 busy
  // renderPart multiplies every melody and counter note length by this value before playing it.
  double legato;        // share of each melody note that sounds
  double echo;          // echo send of the melody (0 = dry)
  double leadLp;        // low-pass of the melody part in Hz (0 = open)
  // Feeds the melody motifs' Rng, and renderPart offsets it per part (+1..+4).
  unsigned seed;
  bool loop = true;
};

// generateMusic renders these rows in order. Values are given positionally in Track's field order,
// and loop keeps its default. For the first row, form "AB" with two 8-bar progressions gives 16
// bars. At 84 bpm in 4/4 a bar lasts 2.857 s, so the loop is about 45.7 s.
const Track kTracks[] = {
    {"BGM_Title.mp3", 84, 4, 62, kMajor, "64156425", "45364511", "AB", Ins::Flute, Ins::Pulse50,
     Ins::Tri, Ins::Pad, Ins::FmPiano, "r-------", "0120312031203120", &kNoDrums, 0, 0.95, 0.35, 0, 11},
    {"BGM_Main.mp3", 112, 4, 62, kDorian, "17141735", "34173455", "AAB", Ins::Pulse25, Ins::Pulse50,
     Ins::Tri, Ins::Pad, Ins::Pulse12, "r-r-o-r-", "0123012301230123", &kRock, 1, 0.85, 0.25, 0, 12},
    {"BGM_Home.mp3", 76, 3, 65, kMajor, "14156451", "45362511", "AB", Ins::Flute, Ins::FmPiano,
     Ins::Tri, Ins::Pad, Ins::Pluck, "r-----", "012321", &kNoDrums, 0, 0.95, 0.3, 0, 13},
    {"BGM_Shop.mp3", 132, 4, 67, kMajor, "16451625", "44113625", "AAB", Ins::Pulse12, Ins::FmPiano,
     Ins::Tri, Ins::None, Ins::FmBell, "r.o.f.o.", "0.2.1.3.", &kBouncy, 2, 0.55, 0.15, 0, 14},
    {"BGM_GameOver.mp3", 72, 4, 62, kHarmonic, "1645", "", "A", Ins::FmPiano, Ins::Flute, Ins::Tri,
     Ins::Pad, Ins::None, "r-------", "", &kNoDrums, 0, 0.95, 0.4, 0, 15},
    {"BGM_Ending.mp3", 100, 4, 60, kMajor, "15634145", "45362511", "ABA", Ins::FmBrass, Ins::Flute,
     Ins::Tri, Ins::Pad, Ins::Pluck, "r---f---", "0120312031203120", &kSoft, 1, 0.9, 0.3, 3500, 16},
    {"BGM_Surface.mp3", 100, 4, 69, kMajor, "14564125", "62514515", "AB", Ins::Pulse50, Ins::Flute,
     Ins::Tri, Ins::Pad, Ins::Pluck, "r---f-r-", "0120312031203120", &kSoft, 1, 0.9, 0.25, 0, 17},
    {"BGM_Practice.mp3", 120, 4, 60, kMajor, "15461545", "44156625", "AAB", Ins::Pulse25, Ins::Pulse12,
     Ins::Tri, Ins::None, Ins::Pulse12, "r-f-r-f-", "0.1.2.1.", &kRock, 1, 0.75, 0.15, 0, 18},
    {"BGM_Slime.mp3", 126, 4, 65, kMajor, "15461725", "44552235", "AAB", Ins::Pulse12, Ins::FmBell,
     Ins::Tri, Ins::None, Ins::FmPiano, "r.f.o.f.", "0..2..1.", &kBouncy, 2, 0.5, 0.15, 0, 19},
    {"BGM_Castle.mp3", 108, 4, 60, kHarmonic, "16451645", "46156415", "ABA", Ins::FmBrass, Ins::Pulse25,
     Ins::Tri, Ins::Organ, Ins::None, "r-r-f-r-", "", &kMarch, 1, 0.85, 0.2, 3000, 20},
    {"BGM_Trap.mp3", 140, 4, 64, kPhrygian, "12121712", "66771212", "AABB", Ins::Pulse25, Ins::Pulse12,
     Ins::Tri, Ins::None, Ins::Pulse12, "rrrrrrro", "0101202101012021", &kTrap, 2, 0.7, 0.2, 0, 21},
    {"BGM_Inertia.mp3", 90, 4, 71, kLydian, "12121253", "62621215", "AB", Ins::FmBell, Ins::Flute,
     Ins::Tri, Ins::Pad, Ins::FmBell, "r-------", "0.2.4.3.", &kSoft, 0, 0.95, 0.45, 0, 22},
    {"BGM_Relic.mp3", 96, 4, 57, kPhrygDom, "12171215", "46451215", "AB", Ins::Organ, Ins::Flute,
     Ins::Tri, Ins::Pad, Ins::Pluck, "r--r--r-", "0.2.1.2.", &kTribal, 1, 0.9, 0.35, 2500, 23},
    {"BGM_Labyrinth.mp3", 104, 4, 66, kMinor, "16371645", "46153445", "AAB", Ins::Pulse50, Ins::FmPiano,
     Ins::Tri, Ins::Pad, Ins::FmBell, "r-r-r-o-", "0120312031203120", &kRock, 1, 0.85, 0.3, 0, 24},
    {"BGM_Hidden.mp3", 72, 4, 61, kPhrygian, "11221176", "66551121", "AB", Ins::Organ, Ins::None,
     Ins::Tri, Ins::Pad, Ins::FmBell, "r-------", "0...1...2...1...", &kHeart, 0, 0.95, 0.45, 1800, 25},
    {"BGM_Boss.mp3", 150, 4, 62, kHarmonic, "11671165", "44551165", "AABB", Ins::Pulse25, Ins::FmBrass,
     Ins::Tri, Ins::None, Ins::Pulse12, "rrorrfro", "0120312031203120", &kDrive, 2, 0.8, 0.15, 0, 26},
};

// Deterministic choices of the composer.
struct Rng {
  // xorshift32 state. The same seed always gives the same sequence, so a track's composition is
  // identical on every run.
  uint32_t s;
  // The odd multiplier spreads nearby seeds apart. The +1 turns seed 0 into state 1, because a
  // zero state would stay zero forever under xorshift.
  explicit Rng(uint32_t seed) : s(seed * 2654435761u + 1u) {}
  uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  // n must be positive; callers pass 4, 6 or 14. The result lies in 0..n-1.
  int below(int n) { return int(next() % uint32_t(n)); }
};

struct NoteEv {
  double start, len;  // seconds
  // MIDI note number, passed through noteHz in playNote.
  int midi;
  // Scales each instrument's amplitude in playNote. Strong beats use 1.0 and the rest 0.8.
  float vel;
};

// Divides the step by 7 with floor rounding so negative steps fall into the octave below. Step 9
// gives oct 1, idx 2: 62+12+4 = 78 in kMajor. Step -1 gives oct -1, idx 6: root-12+mode[6].
int stepToMidi(const int* mode, int root, int step) {
  int oct = step >= 0 ? step / 7 : -((-step + 6) / 7);
  int idx = step - oct * 7;
  return root + 12 * oct + mode[idx];
}

// Rhythm cells, one bar on an eighth grid: 'x' onset, '-' hold, '.' rest.
const char* const kCells4[3][6] = {
    {"x---x---", "x-----x-", "x--x--x-", "x---x-x-", "x-x-x---", "x--x-x--"},
    {"x-x-x-x-", "x--xx-x-", "x-xx-x--", "x.xx-x-x", "x--x--x-", "xx-x-x--"},
    {"xxx-x-xx", "x-xxx-x-", "xx-xx-x-", "x-x-xxxx", "x.xxx.x-", "xx.xx-xx"},
};
// The 3/4 cells have six eighths per bar. Rows are density 0..2, like kCells4.
const char* const kCells3[3][4] = {
    {"x-----", "x---x-", "x-x---", "x---xx"},
    {"x-xx-x", "x-x-x-", "xx-x-x", "x--xx-"},
    {"xxx-xx", "x-xxxx", "xx-xxx", "x-xx-x"},
};

struct Motif {
  // Index 0 is used for the first bar of a two-bar phrase and index 1 for the second.
  std::string rhythm[2];  // two bars
  // Sixteen moves, read cyclically by composeMelody's onset counter. The second bar starts reading
  // at index 8.
  std::vector<int> moves;  // scale-step movement per onset
};

// Draws the two rhythm cells first and the moves after, so the order of r calls fixes every later
// choice for a given seed. same counts drawn zero moves in a row. From the second such zero on,
// the move is swapped for +1 or -1 by the parity of i, so no pitch is held for more than two notes
// in a row.
Motif makeMotif(Rng& r, int beats, int density) {
  Motif m;
  for (auto& bar : m.rhythm)
    bar = beats == 3 ? kCells3[density][r.below(4)] : kCells4[density][r.below(6)];
  static const int kMoves[14] = {-2, -1, -1, 0, 1, 1, 2, 3, -3, 2, -2, 4, -4, 1};
  int same = 0;
  for (int i = 0; i < 16; ++i) {
    int mv = kMoves[r.below(14)];
    same = mv == 0 ? same + 1 : 0;
    if (same > 1) mv = (i % 2) ? 1 : -1;  // a note repeated three times sounds stuck
    m.moves.push_back(mv);
  }
  return m;
}

// Keeps a reference to its Track, which must outlive it. At 120 bpm in 4/4, barSec is 2 s, eighth
// 0.25 s and sixteenth 0.125 s.
struct Song {
  const Track& t;
  double barSec, eighth, sixteenth;
  int bars;
  std::vector<int> chords;  // degree per bar, 0-based
  std::vector<char> section;  // section letter per bar
  // For form "AAB" with eight-bar progressions, bars 0–7 get 0, bars 8–15 get 1, and bars 16–23
  // (the first B) get 0.
  std::vector<int> occurrence;  // how many times this section letter came before
};

// Expands form into per-bar arrays by appending progA or progB once for each letter. seen counts
// earlier plays of each letter.
Song layout(const Track& t) {
  Song s{t, 60.0 / t.bpm * t.beats, 30.0 / t.bpm, 15.0 / t.bpm, 0, {}, {}, {}};
  int seen[2] = {0, 0};
  for (const char* f = t.form; *f; ++f) {
    const char* prog = *f == 'A' ? t.progA : t.progB;
    for (const char* c = prog; *c; ++c) {
      s.chords.push_back(*c - '1');
      s.section.push_back(*f);
      s.occurrence.push_back(seen[*f - 'A']);
    }
    ++seen[*f - 'A'];
  }
  s.bars = int(s.chords.size());
  return s;
}

// True when step is the root, third or fifth of the triad on degree, in any octave. Step 10 on
// degree 3 gives d = 0, a chord tone; step 9 gives d = 6, not one.
bool isChordTone(int step, int degree) {
  int d = ((step - degree) % 7 + 7) % 7;
  return d == 0 || d == 2 || d == 4;
}

// Returns step when it already fits. Otherwise it tries one step in the prefer direction before
// the other way. Step 8 on degree 0 becomes 9 with prefer +1 and 7 with prefer -1.
int nearestChordTone(int step, int degree, int prefer) {
  if (isChordTone(step, degree)) return step;
  if (isChordTone(step + prefer, degree)) return step + prefer;
  if (isChordTone(step - prefer, degree)) return step - prefer;
  return step + 2 * prefer;
}

// Melody in scale steps above the tonic (7 = an octave up): phrases of two bars. In an
// eight-bar section the phrases run A, A (on the new chords), B, A ending on the chord root.
std::vector<NoteEv> composeMelody(const Song& s, std::vector<int>& stepsOut) {
  const Track& t = s.t;
  std::vector<NoteEv> out;
  // Per section letter there are two motifs: kind 0 for A phrases and kind 1 for the B phrase.
  Motif motifs[2][2];  // [section][phrase kind A/B]
  for (int sec = 0; sec < 2; ++sec) {
    // Each section gets its own Rng, so B's motifs do not depend on how many numbers A consumed.
    Rng r(t.seed * 31 + sec * 7 + 1);
    motifs[sec][0] = makeMotif(r, t.beats, t.density);
    motifs[sec][1] = makeMotif(r, t.beats, t.density);
  }
  // 8 eighths per bar in 4/4 and 6 in 3/4. Rhythm strings are read only up to this index.
  int eighths = t.beats * 2;
  // Step 9 is the third above the tonic one octave up, in the middle of the 5..14 range kept
  // below.
  int cur = 9;
  for (int bar = 0; bar < s.bars; ++bar) {
    int secIdx = s.section[bar] - 'A';
    // Walks back to the first bar of this play of the section. A run of the same letter with a
    // different occurrence counts as a separate play.
    int secStart = bar;
    while (secStart > 0 && s.section[secStart - 1] == s.section[bar] &&
           s.occurrence[secStart - 1] == s.occurrence[bar])
      --secStart;
    int inSec = bar - secStart;
    // Counts the bars of this play, which are 8 for the eight-character progressions in kTracks.
    int secLen = 0;
    while (secStart + secLen < s.bars && s.section[secStart + secLen] == s.section[bar] &&
           s.occurrence[secStart + secLen] == s.occurrence[bar])
      ++secLen;
    int phrase = inSec / 2, half = inSec % 2;
    // True in the section's last two bars, which get the cadence below.
    bool lastPhrase = inSec >= secLen - 2;
    // Only the third phrase (bars 4–5) of a section of eight or more bars takes motif B, giving A
    // A B A.
    int kind = (secLen >= 8 && phrase == 2) ? 1 : 0;
    const Motif& m = motifs[secIdx][kind];
    std::string rhythm = m.rhythm[half];
    // The last bar of each section uses a fixed rhythm whose final onset holds to the bar's end,
    // so the section closes on a long note.
    if (lastPhrase && half == 1) rhythm = eighths == 6 ? "x-x---" : "x---x---";
    // Resetting to step 9 makes each A phrase restart on the same pitch. The B phrase carries on
    // from where the previous phrase ended.
    if (inSec == 0 || (phrase > 0 && half == 0 && kind == 0)) cur = 9;  // the motif restarts
    int degree = s.chords[bar];
    // onset selects the move. It starts at 8 in a phrase's second bar, so the two bars use
    // different halves of the moves.
    int onset = half * 8;
    for (int p = 0; p < eighths; ++p) {
      if (rhythm[p] != 'x') continue;
      // A note lasts through the '-' cells after it. A '.' or the bar's end stops it.
      int len = 1;
      while (p + len < eighths && rhythm[p + len] == '-') ++len;
      int move = m.moves[size_t(onset++ % m.moves.size())];
      int next = cur + move;
      // One correction of three steps pulls a wandering melody back toward the 5..14 range.
      if (next > 14) next -= 3;
      if (next < 5) next += 3;
      // Downbeats, and beat three in 4/4, are snapped to chord tones in the direction the melody
      // was moving.
      bool strong = p == 0 || (eighths == 8 && p == 4);
      if (strong) next = nearestChordTone(next, degree, move >= 0 ? 1 : -1);
      // The last note of a section, which must reach the bar's end.
      bool final = lastPhrase && half == 1 && p + len >= eighths;
      if (final) {
        // Moves the chord root by octaves to within three steps of the current pitch. With degree
        // 4 and next 10, it becomes 11.
        int rootStep = degree;
        while (rootStep < next - 3) rootStep += 7;
        while (rootStep > next + 3) rootStep -= 7;
        next = rootStep;
      }
      cur = next;
      double start = bar * s.barSec + p * s.eighth;
      out.push_back({start, len * s.eighth, stepToMidi(t.mode, t.root, cur), strong ? 1.0f : 0.8f});
      // steps stays index-aligned with out. composeCounter reads steps[i] for melody[i].
      stepsOut.push_back(cur);
    }
  }
  return out;
}

// Second voice: long chord tones the first time a section plays, then the melody a third below.
std::vector<NoteEv> composeCounter(const Song& s, const std::vector<NoteEv>& melody,
                                   const std::vector<int>& steps) {
  const Track& t = s.t;
  std::vector<NoteEv> out;
  for (size_t i = 0; i < melody.size(); ++i) {
    // The 1e-9 keeps a note that starts exactly on a bar line from being placed in the previous
    // bar by rounding.
    int bar = int(melody[i].start / s.barSec + 1e-9);
    // On a section's first play the counter skips the melody here and plays the sustained tones
    // from the second loop instead.
    if (s.occurrence[bar] == 0) continue;
    // Two steps below is a third under the melody, snapped downward to a chord tone of the bar.
    int st = nearestChordTone(steps[i] - 2, s.chords[bar], -1);
    out.push_back({melody[i].start, melody[i].len, stepToMidi(t.mode, t.root, st), melody[i].vel * 0.8f});
  }
  for (int bar = 0; bar < s.bars; ++bar) {
    if (s.occurrence[bar] != 0) continue;
    int deg = s.chords[bar];
    // Adding 7 keeps the third within steps 5..11, near the melody. Degree 0 gives step 9.
    int st = deg + 2 < 5 ? deg + 2 + 7 : deg + 2;  // the chord's third, near the melody
    double half = s.barSec / 2;
    out.push_back({bar * s.barSec, half, stepToMidi(t.mode, t.root, st), 0.7f});
    // The second half-bar moves up two steps on odd bars and down one on even bars. For degree 0
    // that gives 11 or 8.
    out.push_back({bar * s.barSec + half, half, stepToMidi(t.mode, t.root, st + (bar % 2 ? 2 : -1)), 0.6f});
  }
  return out;
}

std::vector<NoteEv> composeBass(const Song& s) {
  const Track& t = s.t;
  std::vector<NoteEv> out;
  // The pattern's length sets the grid. Eight characters in a 2 s bar give 0.25 s cells.
  int n = int(std::strlen(t.bassPat));
  double cell = s.barSec / n;
  for (int bar = 0; bar < s.bars; ++bar) {
    int deg = s.chords[bar];
    for (int p = 0; p < n; ++p) {
      char c = t.bassPat[p];
      int add;
      switch (c) {
        case 'r': add = 0; break;
        case 'f': add = 4; break;
        case 'o': add = 7; break;
        case 't': add = 2; break;
        // '-', '.' and any other character add no note; holds are counted from the onset that
        // comes before them.
        default: continue;
      }
      int len = 1;
      while (p + len < n && t.bassPat[p + len] == '-') ++len;
      int midi = stepToMidi(t.mode, t.root - 24, deg + add);
      // With root 62 the base is 38. A fifth on degree 4 is step 8, which is 52. That is above 47,
      // so it drops to 40.
      if (midi > t.root - 24 + 9) midi -= 12;  // keep the bass low
      // The bar's first cell is accented.
      out.push_back({bar * s.barSec + p * cell, len * cell, midi, p == 0 ? 1.0f : 0.85f});
    }
  }
  return out;
}

std::vector<NoteEv> composeArp(const Song& s) {
  const Track& t = s.t;
  std::vector<NoteEv> out;
  int n = int(std::strlen(t.arpPat));
  // An empty arpPat yields no notes.
  if (!n) return out;
  double cell = s.barSec / n;
  for (int bar = 0; bar < s.bars; ++bar) {
    int deg = s.chords[bar];
    for (int p = 0; p < n; ++p) {
      char c = t.arpPat[p];
      if (c < '0' || c > '4') continue;
      int idx = c - '0';
      // Digits 0,1,2 give root, third and fifth. Digits 3 and 4 give the root and third an octave
      // up. Degree 1 with digit '4' is step 10.
      int step = deg + (idx % 3) * 2 + (idx >= 3 ? 7 : 0);
      int len = 1;
      while (p + len < n && t.arpPat[p + len] == '-') ++len;
      // Every fourth cell is accented.
      out.push_back({bar * s.barSec + p * cell, len * cell, stepToMidi(t.mode, t.root - 12, step),
                     p % 4 == 0 ? 0.9f : 0.7f});
    }
  }
  return out;
}

std::vector<NoteEv> composePad(const Song& s) {
  const Track& t = s.t;
  std::vector<NoteEv> out;
  for (int bar = 0; bar < s.bars; ++bar) {
    int deg = s.chords[bar];
    for (int k = 0; k < 3; ++k)
      out.push_back({bar * s.barSec, s.barSec + 0.15, stepToMidi(t.mode, t.root - 12, deg + 2 * k), 0.8f});
  }
  return out;
}

// Turns one note into synth calls on b. seed matters only for Pluck.
void playNote(Buf& b, Ins ins, const NoteEv& n, uint32_t seed) {
  double f = noteHz(n.midi);
  double v = n.vel;
  auto pulse = [&](double duty) {
    Voice x;
    x.wave = Wave::Square;
    x.duty = duty;
    x.f0 = f;
    x.amp = 0.5 * v;
    x.vibRate = 5.5;
    // Only notes longer than 0.3 s get vibrato, so short notes keep a steady pitch.
    x.vibDepth = n.len > 0.3 ? 0.08 : 0.0;
    x.env = Env{0.005, 0.25, std::min(0.04, n.len * 0.3), 0.6};
    addVoice(b, n.start, n.len, x);
  };
  switch (ins) {
    case Ins::None: break;
    case Ins::Pulse12: pulse(0.125); break;
    case Ins::Pulse25: pulse(0.25); break;
    case Ins::Pulse50: pulse(0.5); break;
    case Ins::Tri: {
      Voice x;
      x.wave = Wave::Triangle;
      x.f0 = f;
      x.amp = 0.9 * v;
      x.env = Env{0.004, 0.0, std::min(0.03, n.len * 0.3), 0.0};
      addVoice(b, n.start, n.len, x);
      break;
    }
    case Ins::Flute: {
      Voice x;
      x.wave = Wave::Sine;
      x.f0 = f;
      x.amp = 0.6 * v;
      x.vibRate = 5.0;
      x.vibDepth = 0.12;
      x.env = Env{0.04, 0.6, std::min(0.06, n.len * 0.4), 0.75};
      addVoice(b, n.start, n.len, x);
      // A quiet triangle an octave up is layered over the sine, reusing the same envelope and
      // vibrato.
      x.wave = Wave::Triangle;
      x.f0 = f * 2;
      x.amp = 0.08 * v;
      addVoice(b, n.start, n.len, x);
      break;
    }
    case Ins::FmPiano: {
      FmVoice x;
      x.freq = f;
      x.ratio = 1.0;
      x.i0 = 2.2;
      x.i1 = 0.3;
      x.indexTime = 0.6;
      x.amp = 0.55 * v;
      x.env = Env{0.002, 0.5, std::min(0.08, n.len * 0.4), 0.15};
      addFm(b, n.start, n.len + 0.08, x);
      break;
    }
    case Ins::FmBell: {
      FmVoice x;
      x.freq = f;
      x.ratio = 3.5;
      x.i0 = 2.5;
      x.i1 = 0.2;
      x.indexTime = 0.5;
      x.amp = 0.4 * v;
      x.env = Env{0.001, 0.6, 0.1, 0.0};
      // Bells ring at least 0.5 s plus another 0.5 s past the note.
      addFm(b, n.start, std::max(n.len, 0.5) + 0.5, x);
      break;
    }
    case Ins::FmBrass: {
      FmVoice x;
      x.freq = f;
      x.ratio = 1.0;
      x.i0 = 0.6;
      x.i1 = 2.8;
      x.indexTime = 0.07;
      x.amp = 0.5 * v;
      x.env = Env{0.03, 0.4, std::min(0.06, n.len * 0.3), 0.7};
      addFm(b, n.start, n.len, x);
      break;
    }
    case Ins::Pluck: addPluck(b, n.start, std::max(n.len, 0.6), f, 0.5 * v, 0.5, seed); break;
    case Ins::Pad: {
      Voice x;
      x.wave = Wave::Saw;
      x.amp = 0.18 * v;
      x.env = Env{0.35, 0.0, 0.3, 0.0};
      // Two saws tuned 0.3% apart (about 5 cents) beat slowly against each other.
      x.f0 = f * 1.003;
      addVoice(b, n.start, n.len + 0.3, x);
      x.f0 = f / 1.003;
      addVoice(b, n.start, n.len + 0.3, x);
      break;
    }
    case Ins::Organ: {
      Voice x;
      x.wave = Wave::Sine;
      x.env = Env{0.02, 0.0, std::min(0.05, n.len * 0.3), 0.0};
      x.vibRate = 6.0;
      x.vibDepth = 0.05;
      // Three sine partials at 1, 2 and 3 times the pitch, each quieter than the last.
      const double mult[3] = {1.0, 2.0, 3.0}, amp[3] = {0.4, 0.2, 0.12};
      for (int k = 0; k < 3; ++k) {
        x.f0 = f * mult[k];
        x.amp = amp[k] * v;
        addVoice(b, n.start, n.len, x);
      }
      break;
    }
  }
}

void renderPart(Buf& b, Ins ins, const std::vector<NoteEv>& notes, double legato, uint32_t seed) {
  uint32_t k = 0;
  // Takes each note by value, so legato shortens only the copy and the caller's vector is
  // unchanged.
  for (NoteEv n : notes) {
    n.len *= legato;
    // Each note gets its own seed (seed+97, seed+194, …), so repeated plucks do not sound
    // identical.
    playNote(b, ins, n, seed + 97 * ++k);
  }
}

void renderDrums(Buf& b, const Song& s) {
  const Kit& kit = *s.t.kit;
  int cells = s.t.beats * 4;
  for (int bar = 0; bar < s.bars; ++bar) {
    // Fills happen in the last bar of each section play and in the song's final bar.
    // Short-circuiting keeps bar+1 in range.
    bool fill = bar + 1 == s.bars || s.section[bar + 1] != s.section[bar] ||
                s.occurrence[bar + 1] != s.occurrence[bar];
    for (int p = 0; p < cells; ++p) {
      double t0 = bar * s.barSec + p * s.sixteenth;
      uint32_t seed = uint32_t(bar * 64 + p + 1);
      // Drum positions past a pattern's end read as rests.
      auto at = [&](const char* pat) { return int(std::strlen(pat)) > p ? pat[p] : '.'; };
      if (at(kit.kick) == 'x')
        addVoice(b, t0, 0.25, Voice{Wave::Sine, 150, 45, 0.06, 0.5, 0, 0, 1.0, Env{0.001, 0.12, 0.02, 0}, 1});
      char sn = at(kit.snare);
      // Every sixteenth of the bar's last beat plays a full snare hit, but only in kits that have
      // a snare.
      bool fillHit = fill && *kit.snare && p >= cells - 4;
      if (sn == 'x' || sn == 'g' || fillHit) {
        double a = (sn == 'x' || fillHit) ? 0.6 : 0.25;
        addNoise(b, t0, 0.18, a, Env{0.001, 0.06, 0.02, 0}, 8000, 2500, 400, seed);
        addVoice(b, t0, 0.1, Voice{Wave::Triangle, 210, 160, 0, 0.5, 0, 0, a * 0.6, Env{0.001, 0.04, 0.02, 0}, 1});
      }
      char h = at(kit.hat);
      if (h == 'x' || h == 'g')
        addNoise(b, t0, 0.05, h == 'x' ? 0.22 : 0.13, Env{0.001, 0.015, 0.01, 0}, 16000, 16000, 7000, seed + 7);
      else if (h == 'o')
        addNoise(b, t0, 0.2, 0.2, Env{0.001, 0.08, 0.03, 0}, 16000, 16000, 6000, seed + 9);
      if (at(kit.tom) == 'x')
        addVoice(b, t0, 0.3, Voice{Wave::Sine, 190, 90, 0.15, 0.5, 0, 0, 0.7, Env{0.001, 0.14, 0.03, 0}, 1});
    }
  }
}

struct Stereo {
  std::vector<float> l, r;
};

// Constant-power pan: pan 0 gives each side gain·0.707, and pan -1 sends everything left. Samples
// past the stereo buffer's length are dropped.
void mixIn(Stereo& st, const Buf& b, double gain, double pan) {  // pan -1 left .. 1 right
  double gl = gain * std::sqrt(0.5 * (1.0 - pan)), gr = gain * std::sqrt(0.5 * (1.0 + pan));
  size_t n = std::min(b.s.size(), st.l.size());
  for (size_t i = 0; i < n; ++i) {
    st.l[i] += float(b.s[i] * gl);
    st.r[i] += float(b.s[i] * gr);
  }
}

// Makes the first `len` samples one period of the loop: the tail is added onto the start.
void foldTail(std::vector<float>& s, size_t len) {
  // For a loop of 100 samples and a buffer of 130, samples 100..129 are added onto 0..29. A tail
  // longer than the loop wraps more than once.
  for (size_t i = len; i < s.size(); ++i) s[i % len] += s[i];
  s.resize(len);
}

// Brings a track to a common loudness: scaled to the target RMS, then peaks above the knee are
// rounded off smoothly below the ceiling, so a lone drum hit does not make the whole track quiet.
std::vector<float> interleave(Stereo& st, double rmsTarget) {
  double sum = 0.0;
  for (size_t i = 0; i < st.l.size(); ++i) sum += double(st.l[i]) * st.l[i] + double(st.r[i]) * st.r[i];
  // The max of 1 avoids dividing by zero on an empty buffer, and silence keeps gain 1.
  double rms = std::sqrt(sum / double(std::max<size_t>(1, 2 * st.l.size())));
  double g = rms > 0.0 ? rmsTarget / rms : 1.0;
  const double knee = 0.45, room = kMusicPeak - knee;
  auto shape = [&](float x) {
    double y = x * g, m = std::fabs(y);
    // For example, y = 0.6 becomes 0.45 + 0.18·tanh(0.833) ≈ 0.573.
    if (m > knee) m = knee + room * std::tanh((m - knee) / room);
    return float(y < 0 ? -m : m);
  };
  std::vector<float> out(st.l.size() * 2);
  for (size_t i = 0; i < st.l.size(); ++i) {
    out[2 * i] = shape(st.l[i]);
    out[2 * i + 1] = shape(st.r[i]);
  }
  return out;
}

// Buffers reused from track to track: fresh multi-megabyte buffers per track cost more in
// page faults than the synthesis itself.
struct Workspace {
  // Every buffer is reset to zeros of the new length by assign in renderTrack, which reuses its
  // capacity.
  Stereo st;
  Buf lead, counter, bass, pad, arp, drums;
};

std::vector<float> renderTrack(const Track& t, Workspace& w) {
  Song s = layout(t);
  double total = s.bars * s.barSec;
  // The loop length is rounded to whole samples. The extra kTail samples catch releases and
  // echoes.
  size_t loopLen = size_t(std::lround(total * kRate));
  size_t full = loopLen + size_t(kTail * kRate);
  Stereo& st = w.st;
  st.l.assign(full, 0.0f);
  st.r.assign(full, 0.0f);
  Buf &lead = w.lead, &counter = w.counter, &bass = w.bass, &pad = w.pad, &arp = w.arp, &drums = w.drums;
  for (Buf* b : {&lead, &counter, &bass, &pad, &arp, &drums}) b->s.assign(full, 0.0f);

  std::vector<int> steps;
  std::vector<NoteEv> melody = composeMelody(s, steps);
  renderPart(lead, t.lead, melody, t.legato, t.seed);
  if (t.leadLp > 0) lowPass1(lead.s, t.leadLp);
  // The delay is always a dotted eighth: three sixteenths of a 4/4 bar, or barSec/4 in 3/4.
  if (t.echo > 0) echo(lead.s, s.barSec * 3.0 / 16.0 * (t.beats == 3 ? 4.0 / 3.0 : 1.0), 0.35, t.echo);
  // composeCounter depends on melody and steps, so it must run after composeMelody.
  if (t.counter != Ins::None) renderPart(counter, t.counter, composeCounter(s, melody, steps), t.legato, t.seed + 1);
  renderPart(bass, t.bass, composeBass(s), 0.9, t.seed + 2);
  if (t.pad != Ins::None) {
    renderPart(pad, t.pad, composePad(s), 1.0, t.seed + 3);
    // The pad is low-passed as a whole after all its notes are rendered.
    lowPass1(pad.s, 1800);
  }
  if (t.arp != Ins::None) {
    renderPart(arp, t.arp, composeArp(s), 0.8, t.seed + 4);
    if (t.echo > 0) echo(arp.s, s.barSec / 4.0, 0.3, t.echo * 0.6);
  }
  renderDrums(drums, s);

  mixIn(st, lead, 1.0, 0.05);
  mixIn(st, counter, 0.55, 0.35);
  mixIn(st, bass, 0.8, 0.0);
  mixIn(st, pad, 0.5, -0.1);
  mixIn(st, arp, 0.45, -0.35);
  mixIn(st, drums, 0.7, 0.0);
  // Folding happens before interleave, so the loudness is measured on the final looped signal.
  foldTail(st.l, loopLen);
  foldTail(st.r, loopLen);
  return interleave(st, kMusicRms);
}

// The item fanfare plays once to its end: a triplet call, a rising run and a held chord.
std::vector<float> renderFanfare() {
  // Note times and lengths below are in beats of 0.6 s.
  const double beat = 0.6;
  const int kC = 72;
  struct N {
    double b, len;
    int midi;
  };
  const N lead[] = {{0, 1 / 3.0, kC - 5}, {1 / 3.0, 1 / 3.0, kC - 5}, {2 / 3.0, 1 / 3.0, kC - 5},
                    {1, 1, kC},          {2, 0.5, kC - 5},         {2.5, 0.5, kC},
                    {3, 0.5, kC + 4},    {3.5, 0.5, kC + 7},       {4, 3, kC + 12}};
  const N harmony[] = {{1, 1, kC - 8}, {2, 1, kC - 7}, {3, 1, kC - 5}, {4, 3, kC + 7}, {4, 3, kC + 4}};
  const N low[] = {{1, 1, kC - 24}, {2, 1, kC - 19}, {3, 1, kC - 17}, {4, 3, kC - 24}};
  // Seven beats plus 0.9 s, about 5.1 s, leave room for the held chord and the cymbal.
  double total = 7 * beat + 0.9;
  Buf a(total), h(total), bs(total), dr(total);
  // The lead is doubled: brass at full velocity plus a quieter pulse wave.
  for (const N& n : lead) playNote(a, Ins::FmBrass, {n.b * beat, n.len * beat * 0.92, n.midi, 1.0f}, 1);
  for (const N& n : lead) playNote(a, Ins::Pulse25, {n.b * beat, n.len * beat * 0.9, n.midi, 0.5f}, 1);
  for (const N& n : harmony) playNote(h, Ins::FmBrass, {n.b * beat, n.len * beat * 0.92, n.midi, 0.8f}, 2);
  for (const N& n : low) playNote(bs, Ins::Tri, {n.b * beat, n.len * beat * 0.95, n.midi, 1.0f}, 3);
  for (int i = 0; i < 6; ++i)  // snare roll into the first note
    addNoise(dr, i * beat / 6, 0.12, 0.25 + 0.06 * i, Env{0.001, 0.05, 0.02, 0}, 8000, 2500, 400, 300 + i);
  addNoise(dr, 4 * beat, 2.5, 0.5, Env{0.002, 0.6, 0.5, 0}, 14000, 5000, 3000, 320);  // cymbal
  addVoice(dr, 4 * beat, 0.5, Voice{Wave::Sine, 120, 45, 0.1, 0.5, 0, 0, 1.0, Env{0.001, 0.2, 0.05, 0}, 1});
  echo(a.s, beat / 2, 0.3, 0.25);
  size_t n = a.at(total);
  Stereo st{std::vector<float>(n, 0.0f), std::vector<float>(n, 0.0f)};
  mixIn(st, a, 1.0, 0.05);
  mixIn(st, h, 0.6, -0.3);
  mixIn(st, bs, 0.8, 0.0);
  mixIn(st, dr, 0.6, 0.0);
  // Let it ring out smoothly rather than stop at the buffer's end.
  size_t fade = size_t(0.4 * kRate);
  for (size_t i = 0; i < fade; ++i) {
    float g = float(i) / float(fade);
    st.l[n - 1 - i] *= g;
    st.r[n - 1 - i] *= g;
  }
  return interleave(st, kMusicRms);
}

// lame jobs run in the background, at most two at once.
struct Encoder {
  struct Job {
    pid_t pid;
    std::string wav, mp3;
  };
  std::vector<Job> running;
  int failures = 0;

  // Waits for the oldest job first. With all false it stops once fewer than two are running. The
  // temporary WAV is removed whether or not lame succeeded.
  void reap(bool all) {
    while (!running.empty() && (all || running.size() >= 2)) {
      Job j = running.front();
      running.erase(running.begin());
      int status = 0;
      if (waitpid(j.pid, &status, 0) != j.pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "lumi-content: lame failed on %s\n", j.mp3.c_str());
        ++failures;
      }
      std::error_code ec;
      std::filesystem::remove(j.wav, ec);
    }
  }

  // Reaping first keeps at most two lame processes running. argv needs writable char*, so each
  // argument is held in a std::string.
  void start(const std::string& wav, const std::string& mp3) {
    reap(false);
    std::string a0 = "lame", a1 = "--quiet", a2 = "-b", a3 = "128", a4 = "--noreplaygain";
    std::string a5 = wav, a6 = mp3;
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), a5.data(), a6.data(), nullptr};
    pid_t pid;
    // If lame cannot start, the failure is counted and the WAV is deleted right away.
    if (posix_spawnp(&pid, "lame", nullptr, nullptr, argv, environ) != 0) {
      std::fprintf(stderr, "lumi-content: cannot run lame (install the lame package)\n");
      ++failures;
      std::error_code ec;
      std::filesystem::remove(wav, ec);
      return;
    }
    running.push_back({pid, wav, mp3});
  }
};

}  // namespace

int generateMusic(const std::string& soundDir) {
  Encoder enc;
  Workspace w;
  // Writes PCM to <mp3>.tmp.wav and starts lame on it in the background. Rendering the next track
  // overlaps with encoding.
  auto encode = [&](const char* file, const std::vector<float>& pcm) {
    std::string mp3 = soundDir + "/" + file;
    std::string wav = mp3 + ".tmp.wav";
    if (writeWav(wav, pcm, 2) != 0) {
      std::fprintf(stderr, "lumi-content: cannot write %s\n", wav.c_str());
      ++enc.failures;
      return;
    }
    enc.start(wav, mp3);
  };
  for (const Track& t : kTracks) {
    // The first failure stops rendering the remaining tracks and the fanfare.
    if (enc.failures) break;
    encode(t.file, renderTrack(t, w));
  }
  if (!enc.failures) encode("BGM_StoneGet.mp3", renderFanfare());
  // Waits for every job still running, so the MP3s are complete before this returns 1 on any
  // failure or 0 otherwise.
  enc.reap(true);
  return enc.failures ? 1 : 0;
}

}  // namespace audio
