// Every vector form of the blend loops draws exactly what the scalar form draws: random scenes of
// every draw kind, blend mode, parameter, colour key and clip area, pixel for pixel. And a cleared
// frame, blackened only where it is first drawn on, ends as a frame of zeros would.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "platform/blend_spans.h"
#include "tests/test_platform_support.h"

namespace {

using namespace plattest;
namespace pd = plat::detail;

// A picture with runs of the key colour (whole rows, long runs, single pixels) among random
// colours; one in four has none.
plat::ImageHandle randomPicture(std::mt19937& rng, uint32_t key) {
  const int w = 1 + int(rng() % 70), h = 1 + int(rng() % 70);
  const bool opaque = rng() % 4 == 0;
  std::vector<uint32_t> p(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const int rowKind = int(rng() % 6);
    for (int x = 0; x < w; ++x) {
      uint32_t c = rng() | 0xFF000000u;
      if ((c & 0xFFFFFF) == key) c ^= 1;
      if (!opaque && (rowKind == 0 || (rowKind == 1 && (x / 5) % 2 == 0) || rng() % 9 == 0)) c = key | 0xFF000000u;
      p[size_t(y) * w + x] = c;
    }
  }
  return plat::createImageFromPixels(p.data(), w, h);
}

int pick(std::mt19937& rng, int lo, int hi) { return lo + int(rng() % uint32_t(hi - lo + 1)); }

enum class Start { kRandom, kCleared, kZeroed };

// Black the way the game blacks a frame, or by writing zeros into the back buffer.
void blacken(Start start) {
  if (start == Start::kCleared) plat::clearScreen();
  else std::fill(plat::backBuffer(), plat::backBuffer() + 640 * 480, 0u);
}

// Draws one random scene from seed onto a random or black back buffer, blackened again now and
// then between draws.
void drawScene(uint32_t seed, Start start = Start::kRandom) {
  std::mt19937 rng(seed);
  if (start == Start::kRandom) {
    uint32_t* back = plat::backBuffer();
    for (int i = 0; i < 640 * 480; ++i) back[i] = rng() & 0xFFFFFF;
  } else {
    blacken(start);
  }
  std::vector<plat::ImageHandle> pics;
  for (int op = 0; op < 40; ++op) {
    if (start != Start::kRandom && rng() % 12 == 0) blacken(start);
    if (rng() % 4 == 0) {
      const int r = rng() % 2 ? 0 : pick(rng, 0, 255), g = rng() % 2 ? 255 : pick(rng, 0, 255);
      plat::setTransparentColour(r, g, rng() % 2 ? 0 : pick(rng, 0, 255));
    }
    if (rng() % 3 == 0) {
      const int x1 = pick(rng, -20, 400), y1 = pick(rng, -20, 300);
      plat::setClipArea(x1, y1, x1 + pick(rng, 0, 500), y1 + pick(rng, 0, 400));
    } else {
      plat::setClipArea(0, 0, 640, 480);
    }
    const int params[] = {0, 1, 127, 128, 254, 255, pick(rng, 0, 255)};
    plat::setBlendMode(pick(rng, 0, 3), params[rng() % 7]);
    const uint32_t key = plat::detail::draw().key;
    const plat::ImageHandle img = randomPicture(rng, key);
    pics.push_back(img);
    const int trans = int(rng() % 2);
    const int x = pick(rng, -80, 660), y = pick(rng, -80, 500);
    switch (rng() % 9) {
      case 0: plat::drawImage(x, y, img, trans); break;
      case 1: plat::drawImageMirrored(x, y, img, trans); break;
      case 2: plat::drawImagePart(x, y, pick(rng, -10, 40), pick(rng, -10, 40), pick(rng, 0, 80), pick(rng, 0, 80), img, trans); break;
      case 3: plat::drawImageStretched(x, y, x + pick(rng, -200, 300), y + pick(rng, -200, 300), img, trans); break;
      case 4: {
        const double angles[] = {0.0, std::acos(-1.0) / 2, std::acos(-1.0), (rng() % 10000) * 0.001 - 5.0};
        const double scales[] = {1.0, 1.0, 2.0, 5.0, 0.5 + (rng() % 300) * 0.01};
        plat::drawImageRotated(x, y, scales[rng() % 5], angles[rng() % 4], img, trans, int(rng() % 2));
        break;
      }
      case 5: plat::paintRect(x, y, x + pick(rng, -300, 300), y + pick(rng, -300, 300), rng(), int(rng() % 2)); break;
      case 6: plat::paintCircle(x, y, pick(rng, 0, 120), rng(), int(rng() % 2)); break;
      case 7:
        plat::paintTriangle(x, y, pick(rng, -50, 690), pick(rng, -50, 530), pick(rng, -50, 690), pick(rng, -50, 530),
                            rng(), int(rng() % 2));
        break;
      default: plat::paintPixel(x / 2 + 160, y / 2 + 120, rng()); break;
    }
  }
  for (plat::ImageHandle h : pics) plat::deleteImage(h);
  plat::setBlendMode(plat::kBlendNone, 255);
  plat::setClipArea(0, 0, 640, 480);
  plat::setTransparentColour(0, 255, 0);
}

class BlendPaths : public Headless {
 protected:
  void TearDown() override {
    pd::setBlendPath(kBest);
    Headless::TearDown();
  }
  const int kBest = pd::blendPath();
};

TEST_F(BlendPaths, EveryPathDrawsTheScalarPixels) {
  ASSERT_TRUE(pd::blendPathAvailable(pd::kPathScalar));
  int compared = 0;
  for (int path = pd::kPathScalar + 1; path < pd::kPathCount; ++path) {
    if (!pd::blendPathAvailable(path)) continue;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE(testing::Message() << "path " << path << " seed " << seed);
      pd::setBlendPath(pd::kPathScalar);
      drawScene(seed);
      const std::vector<uint32_t> want(plat::backBuffer(), plat::backBuffer() + 640 * 480);
      pd::setBlendPath(path);
      ASSERT_EQ(pd::blendPath(), path);
      drawScene(seed);
      int first = -1;
      for (int i = 0; i < 640 * 480 && first < 0; ++i)
        if (plat::backBuffer()[i] != want[size_t(i)]) first = i;
      ASSERT_EQ(first, -1) << "first difference at (" << first % 640 << ", " << first / 640 << "): got "
                           << std::hex << plat::backBuffer()[first] << ", scalar " << want[size_t(first)];
      ++compared;
    }
  }
#if defined(__x86_64__)
  EXPECT_GT(compared, 0) << "SSE2 is always there on x86-64";
#endif
}

// clearScreen blackens lazily (what is overwritten first is never written black); every draw
// kind over a cleared frame shows what it shows over a frame of zeros.
TEST_F(BlendPaths, AClearedFrameDrawsAsAZeroedOne) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    drawScene(seed, Start::kZeroed);
    const std::vector<uint32_t> want(plat::backBuffer(), plat::backBuffer() + 640 * 480);
    drawScene(seed, Start::kCleared);
    int first = -1;
    for (int i = 0; i < 640 * 480 && first < 0; ++i)
      if (plat::backBuffer()[i] != want[size_t(i)]) first = i;
    ASSERT_EQ(first, -1) << "first difference at (" << first % 640 << ", " << first / 640 << ")";
  }
}

// Large pictures added or taken away at part strength are scaled once and kept (grey ones as
// bytes): the kept copy follows every change of the picture, and a freed handle given to a new one.
TEST_F(BlendPaths, KeptScaledPicturesFollowChanges) {
  auto scene = [](uint32_t seed) {
    std::mt19937 rng(seed);
    uint32_t* back = plat::backBuffer();
    for (int i = 0; i < 640 * 480; ++i) back[i] = rng() & 0xFFFFFF;
    for (int round = 0; round < 12; ++round) {
      const int w = 64 + int(rng() % 3) * 40, h = 64 + int(rng() % 2) * 30;
      const bool grey = rng() % 2 == 0;  // kept as bytes until an edit adds colour
      std::vector<uint32_t> p(size_t(w) * h);
      for (uint32_t& c : p) c = grey ? (rng() & 255) * 0x010101u : rng() | 0xFF000000u;
      const plat::ImageHandle img = plat::createImageFromPixels(p.data(), w, h);
      const int params[] = {1, 128, 236, 254};
      for (int draw = 0; draw < 4; ++draw) {
        plat::setBlendMode(rng() % 2 ? plat::kBlendAdd : plat::kBlendSub, params[rng() % 4]);
        plat::drawImage(pick(rng, -40, 600), pick(rng, -40, 440), img, 0);
        if (draw % 2 == 1) {
          uint32_t* q = plat::imagePixels(img, nullptr, nullptr, nullptr);
          const bool colour = rng() % 3 == 0;
          for (int k = 0; k < 50; ++k) q[rng() % p.size()] = colour ? rng() : (rng() & 255) * 0x010101u;
        }
      }
      plat::deleteImage(img);
    }
    plat::setBlendMode(plat::kBlendNone, 255);
  };
  for (int path = pd::kPathScalar + 1; path < pd::kPathCount; ++path) {
    if (!pd::blendPathAvailable(path)) continue;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
      pd::setBlendPath(pd::kPathScalar);
      scene(seed);
      const std::vector<uint32_t> want(plat::backBuffer(), plat::backBuffer() + 640 * 480);
      pd::setBlendPath(path);
      scene(seed);
      ASSERT_TRUE(std::equal(want.begin(), want.end(), plat::backBuffer())) << "path " << path << " seed " << seed;
    }
  }
}

// The vector loops on every (destination, source, parameter) channel value: a span of 256 pixels
// per destination value walks every source value at once.
TEST_F(BlendPaths, EveryChannelValueBlendsAsScalar) {
  std::vector<uint32_t> src(256), want(256), got(256);
  for (int v = 0; v < 256; ++v) src[size_t(v)] = 0xFF000000u | uint32_t(v) << 16 | uint32_t(255 - v) << 8 | uint32_t(v * 7 & 255);
  for (int path = pd::kPathScalar + 1; path < pd::kPathCount; ++path) {
    if (!pd::blendPathAvailable(path)) continue;
    for (int mode = plat::kBlendAlpha; mode <= plat::kBlendSub; ++mode)
      for (int a = 0; a <= 255; ++a) {
        plat::setBlendMode(mode, a);
        for (int d = 0; d < 256; ++d) {
          const uint32_t dc = uint32_t(d) << 16 | uint32_t(d * 3 & 255) << 8 | uint32_t(255 - d);
          want.assign(256, dc);
          got.assign(256, dc);
          pd::setBlendPath(pd::kPathScalar);
          pd::spanFn(mode, false)(want.data(), src.data(), 256, pd::draw());
          pd::setBlendPath(path);
          pd::spanFn(mode, false)(got.data(), src.data(), 256, pd::draw());
          ASSERT_EQ(got, want) << "path " << path << " mode " << mode << " param " << a << " dest " << d;
        }
      }
  }
}

// Rotated draws, whichever shortcut they take (plain copy, scaled rows, kept turned pictures, row
// by row), put every pixel where sampling each destination pixel centre through the inverse turn
// puts it; drawn again after the picture changes, they show the change.
TEST_F(BlendPaths, RotatedDrawsSampleEachPixelCentre) {
  std::mt19937 rng(5);
  const double pi = std::acos(-1.0);
  std::vector<uint32_t> want(640 * 480);
  for (int round = 0; round < 300; ++round) {
    const plat::ImageHandle img = randomPicture(rng, 0x00FF00);
    int w = 0, h = 0;
    plat::imageSize(img, &w, &h);
    const double angles[] = {0.0, pi / 2, pi, -pi / 2, 2 * pi, (rng() % 20000) * 0.001 - 10.0};
    const double scales[] = {1.0, 2.0, 5.0, 0.5 + (rng() % 500) * 0.01};
    const double angle = angles[rng() % 6], scale = scales[rng() % 4];
    const int cx = pick(rng, -100, 740), cy = pick(rng, -100, 580), trans = int(rng() % 2), mirror = int(rng() % 2);
    SCOPED_TRACE(testing::Message() << "round " << round << " " << w << "x" << h << " angle " << angle
                                    << " scale " << scale << " mirror " << mirror << " at " << cx << "," << cy);
    for (int pass = 0; pass < 2; ++pass) {
      uint32_t* src = plat::imagePixels(img, nullptr, nullptr, nullptr);
      if (pass == 1)
        for (int k = 0; k < 20; ++k) src[rng() % uint32_t(w * h)] = rng() | 0xFF000000u;
      std::fill(plat::backBuffer(), plat::backBuffer() + 640 * 480, 0x123456u);
      plat::drawImageRotated(cx, cy, scale, angle, img, trans, mirror);
      std::fill(want.begin(), want.end(), 0x123456u);
      const int64_t fc = std::llround(std::cos(angle) / scale * 65536.0), fs = std::llround(std::sin(angle) / scale * 65536.0);
      const int r = int(std::ceil(std::sqrt(double(w) * w + double(h) * h) * 0.5 * scale)) + 1;
      for (int y = std::max(cy - r, 0); y < std::min(cy + r + 1, 480); ++y)
        for (int x = std::max(cx - r, 0); x < std::min(cx + r + 1, 640); ++x) {
          const int64_t rx2 = 2 * int64_t(x - cx) + 1, ry2 = 2 * int64_t(y - cy) + 1;
          const int64_t su = ((int64_t(w) << 15) + ((rx2 * fc + ry2 * fs) >> 1)) >> 16;
          const int64_t sv = ((int64_t(h) << 15) + ((ry2 * fc - rx2 * fs) >> 1)) >> 16;
          if (su < 0 || sv < 0 || su >= w || sv >= h) continue;
          const uint32_t c = src[sv * w + (mirror ? w - 1 - su : su)];
          if (trans && (c & 0xFFFFFF) == 0x00FF00) continue;
          want[size_t(y) * 640 + x] = c & 0xFFFFFF;
        }
      int first = -1;
      for (int i = 0; i < 640 * 480 && first < 0; ++i)
        if (plat::backBuffer()[i] != want[size_t(i)]) first = i;
      ASSERT_EQ(first, -1) << "pass " << pass << ": first difference at (" << first % 640 << ", " << first / 640 << ")";
    }
    plat::deleteImage(img);
  }
}

}  // namespace
