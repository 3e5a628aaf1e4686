// Input scripts, the scripted pad, the virtual clock, chance and headless sound timing.
#include <set>

#include "tests/test_platform_support.h"

namespace {

using namespace plattest;

// Repeated frames and several lines may name the same frame; keys on one frame combine into one
// bit mask, and frames no line names stay 0.
TEST(InputScript, ParsesRangesKeysAndComments) {
  std::vector<uint32_t> pad;
  const std::string script =
      "# walk right, then jump\n"
      "0-2 right\r\n"
      "\n"
      "2 Z+up   # jump on the last frame\n"
      "4 b9+ESC+space\n"
      "   5-5 down+left+b0+b1+b2+b3+b4+b5+b6+b7+b8+x+c+a+s+d+q+w\n";
  ASSERT_EQ(plat::parseInputScript(script, pad), "");
  // Frame 2 is both in "0-2 right" and "2 Z+up", so its bits OR together (0x4 | 0x10 | 0x8)
  // instead of the later line replacing the earlier. Frame 3 is never named and reads 0. The
  // vector ends at frame 5, the last frame any line names.
  const std::vector<uint32_t> want = {0x4, 0x4, 0x4 | 0x10 | 0x8, 0, 0x2000 | 0x1000, 0x1FF3};
  EXPECT_EQ(pad, want);
  // The empty script must leave pad empty even though it held six frames, so parsing replaces the
  // vector's contents rather than appending.
  ASSERT_EQ(plat::parseInputScript("", pad), "");
  EXPECT_TRUE(pad.empty());
}

TEST(InputScript, ErrorsNameTheLine) {
  struct Case { const char* text; const char* want; };
  const Case cases[] = {
      {"0 z\n1 jump\n", "input script line 2: unknown key 'jump'"},
      {"# c\n\n5-3 z\n", "input script line 3: frame range '5-3' ends before it starts"},
      {"-1 z\n", "input script line 1: bad frame range '-1'"},
      {"1-x z\n", "input script line 1: bad frame range '1-x'"},
      {"99999999999 z\n", "input script line 1: bad frame range '99999999999'"},
      {"3\n", "input script line 1: expected FIRST[-LAST] KEY[+KEY...]"},
      {"3 z+\n", "input script line 1: unknown key ''"},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> pad = {1};
    EXPECT_EQ(plat::parseInputScript(c.text, pad), c.want) << c.text;
  }
}

class Scripted : public Headless {};

// Before any flip the pad reads the script's first frame; each presented frame moves one entry on,
// and once the script runs out the pad reads 0.
TEST_F(Scripted, PadFollowsPresentedFramesAndEscActsAsTheKey) {
  plat::RunOptions o = plat::runOptions();
  o.scripted = true;
  o.scriptedPad = {0x10, 0x1000 | 0x1};
  plat::setRunOptions(o);
  EXPECT_EQ(plat::padState(), 0x10);
  EXPECT_EQ(plat::keyDown(plat::kKeyEsc), 0);
  plat::flipScreen();
  EXPECT_EQ(plat::padState(), 0x1001);
  // Bit 0x1000 in the scripted pad is what makes keyDown report Esc.
  EXPECT_EQ(plat::keyDown(plat::kKeyEsc), 1);
  plat::flipScreen();
  EXPECT_EQ(plat::padState(), 0);
  EXPECT_EQ(plat::keyDown(plat::kKeyEsc), 0);
}

// Headless time starts at 0 and moves only through waits; a presented frame adds nothing. 400 ms
// waited, then waiting until 416 lands exactly there.
TEST_F(Scripted, VirtualClockMovesOnlyWhenTold) {
  EXPECT_EQ(plat::nowMs(), 0);
  plat::flipScreen();
  EXPECT_EQ(plat::nowMs(), 0);
  plat::waitMs(400);
  plat::waitUntil(416);
  EXPECT_EQ(plat::nowMs(), 416);
  plat::waitUntil(100);  // never backwards
  EXPECT_EQ(plat::tickCount(), 416u);
}

TEST(Random, SeededAndInRange) {
  plat::seedRandom(1);
  std::vector<int> a;
  for (int i = 0; i < 8; ++i) a.push_back(plat::random(99));
  // The generator is ours, so these are the same on every machine: replays depend on it.
  EXPECT_EQ(a, (std::vector<int>{99, 46, 8, 95, 14, 8, 49, 10}));
  plat::seedRandom(1);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(plat::random(99), a[size_t(i)]);
  plat::seedRandom(2);
  std::vector<int> b;
  for (int i = 0; i < 8; ++i) b.push_back(plat::random(99));
  EXPECT_NE(a, b);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    const int v = plat::random(3);
    ASSERT_TRUE(v >= 0 && v <= 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 4u);
  // Bounds of zero or below give 0; the largest int bound still gives no negative value.
  EXPECT_EQ(plat::random(0), 0);
  EXPECT_EQ(plat::random(-5), 0);
  const int big = plat::random(2147483647);
  EXPECT_GE(big, 0);
}

class Sound : public Headless {
 protected:
  // A mono 8-bit WAV of ms milliseconds at 8000 Hz.
  std::string wav(const char* name, int ms) {
    // Mono 8-bit at 8000 Hz is 8000 bytes a second, so 8 bytes per millisecond: 250 ms gives 2000
    // bytes of data.
    const uint32_t data = uint32_t(8 * ms);
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    // The RIFF size counts everything after itself: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data chunk's header make 36, plus the samples. Bytes of 0x80 are the midpoint of
    // unsigned 8-bit samples.
    std::string b = "RIFF" + u32(36 + data) + "WAVE" + "fmt " + u32(16) + std::string("\x01\x00\x01\x00", 4) +
                    u32(8000) + u32(8000) + std::string("\x01\x00\x08\x00", 4) + "data" + u32(data) +
                    std::string(data, '\x80');
    writeAll(dir / name, b);
    return gamePath(name);
  }
};

TEST_F(Sound, HeadlessPlaysLastTheirLengthInGameTime) {
  const plat::SoundHandle se = plat::loadSound(wav("se.wav", 250).c_str());
  ASSERT_GT(se, 0);
  EXPECT_EQ(plat::soundPlaying(se), 0);
  plat::playSound(se, 1);
  // A 250 ms sound is still playing at 249 ms and stops exactly at 250.
  plat::waitMs(249);
  EXPECT_EQ(plat::soundPlaying(se), 1);
  plat::waitMs(1);
  EXPECT_EQ(plat::soundPlaying(se), 0);
  plat::playSound(se, 3);  // looping lasts until stopped
  plat::waitMs(10000);
  EXPECT_EQ(plat::soundPlaying(se), 1);
  plat::stopSound(se);
  EXPECT_EQ(plat::soundPlaying(se), 0);

  plat::setSoundVolume(se, 204);
  EXPECT_EQ(plat::soundVolume(se), 204);
  // Volumes above 255 are clamped, and a deleted or unknown handle reads -1.
  plat::setSoundVolume(se, 999);
  EXPECT_EQ(plat::soundVolume(se), 255);
  plat::deleteSound(se);
  EXPECT_EQ(plat::soundVolume(se), -1);

  EXPECT_EQ(plat::loadSound(gamePath("none.wav").c_str()), -1);
  plat::setSoundLoadMode(3);
  EXPECT_EQ(plat::loadSound(gamePath("none.mp3").c_str()), -1);
  plat::playSound(-1, 1);
  EXPECT_EQ(plat::soundPlaying(-1), 0);
  EXPECT_EQ(plat::soundVolume(-1), -1);
}

TEST_F(Sound, OneMusicTrackAtATime) {
  // Two streamed tracks: starting the second ends the first.
  plat::setSoundLoadMode(3);
  const plat::SoundHandle a = plat::loadSound(wav("a.wav", 100).c_str());
  const plat::SoundHandle b = plat::loadSound(wav("b.wav", 100).c_str());
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  plat::playSound(a, 3);
  EXPECT_EQ(plat::soundPlaying(a), 1);
  plat::playSound(b, 3);
  EXPECT_EQ(plat::soundPlaying(a), 0);
  EXPECT_EQ(plat::soundPlaying(b), 1);
}

}  // namespace
