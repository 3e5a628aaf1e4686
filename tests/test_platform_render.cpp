// The software renderer: blend arithmetic, colour key and each kind of draw on tiny pictures.
#include <cmath>
#include <numbers>
#include <vector>

#include "tests/test_platform_support.h"

namespace {

using namespace plattest;
using plat::colour;

class Render : public Headless {
 protected:
  // Fills the back buffer with one colour.
  static void fillBack(uint32_t c) { std::fill(plat::backBuffer(), plat::backBuffer() + 640 * 480, c); }
  static int countNot(uint32_t c) {
    int n = 0;
    for (int i = 0; i < 640 * 480; ++i) n += plat::backBuffer()[i] != c;
    return n;
  }
};

TEST_F(Render, BlendModesFollowTheirArithmetic) {
  struct Case { int mode, param; uint32_t dst, src, want; };
  const Case cases[] = {
      {plat::kBlendNone, 7, colour(100, 200, 50), colour(200, 40, 250), colour(200, 40, 250)},
      {plat::kBlendAlpha, 128, colour(100, 200, 50), colour(200, 40, 250), colour(150, 120, 150)},
      {plat::kBlendAlpha, 0, colour(100, 200, 50), colour(200, 40, 250), colour(100, 200, 50)},
      {plat::kBlendAlpha, 255, colour(100, 200, 50), colour(200, 40, 250), colour(200, 40, 250)},
      {plat::kBlendAdd, 128, colour(100, 200, 50), colour(200, 40, 250), colour(200, 220, 175)},
      {plat::kBlendAdd, 255, colour(100, 200, 50), colour(200, 40, 250), colour(255, 240, 255)},
      {plat::kBlendSub, 128, colour(100, 200, 50), colour(200, 40, 250), colour(0, 180, 0)},
      {plat::kBlendSub, 255, colour(100, 200, 50), colour(20, 40, 10), colour(80, 160, 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " param " << c.param);
    const uint32_t src = c.src | 0xFF000000u;
    const plat::ImageHandle img = plat::createImageFromPixels(&src, 1, 1);
    plat::setBlendMode(plat::kBlendNone, 255);
    fillBack(c.dst);
    plat::setBlendMode(c.mode, c.param);
    plat::drawImage(3, 4, img, 1);
    EXPECT_EQ(px(3, 4), c.want);
    // Rectangles go through the same arithmetic.
    plat::setBlendMode(plat::kBlendNone, 255);
    fillBack(c.dst);
    plat::setBlendMode(c.mode, c.param);
    plat::paintRect(5, 5, 6, 6, c.src, 1);
    EXPECT_EQ(px(5, 5), c.want);
    EXPECT_EQ(px(6, 5), c.dst);
    plat::deleteImage(img);
  }
}

TEST_F(Render, ColourKeySkipsPureGreenOnlyWhenAsked) {
  const uint32_t pic[3] = {0xFF00FF00u, 0xFFFF0000u, 0xFF00FE00u};
  const plat::ImageHandle img = plat::createImageFromPixels(pic, 3, 1);
  fillBack(colour(1, 2, 3));
  plat::drawImage(0, 0, img, 1);
  EXPECT_EQ(px(0, 0), colour(1, 2, 3));
  EXPECT_EQ(px(1, 0), colour(255, 0, 0));
  EXPECT_EQ(px(2, 0), colour(0, 254, 0));
  plat::drawImage(0, 1, img, 0);
  EXPECT_EQ(px(0, 1), colour(0, 255, 0));
}

// A w x h picture whose pixel (x, y) is colour(x, y, 77).
plat::ImageHandle coordPicture(int w, int h) {
  std::vector<uint32_t> p(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p[size_t(y) * w + x] = colour(x, y, 77);
  return plat::createImageFromPixels(p.data(), w, h);
}

TEST_F(Render, MirroredPartAndStretchedDrawsPickTheRightPixels) {
  const plat::ImageHandle img = coordPicture(4, 3);
  plat::drawImageMirrored(10, 20, img, 0);  // same top-left, columns reversed
  for (int x = 0; x < 4; ++x) EXPECT_EQ(px(10 + x, 21), colour(3 - x, 1, 77)) << x;
  EXPECT_EQ(px(14, 21), 0u);

  plat::clearScreen();
  plat::drawImagePart(50, 60, 1, 2, 2, 1, img, 0);
  EXPECT_EQ(px(50, 60), colour(1, 2, 77));
  EXPECT_EQ(px(51, 60), colour(2, 2, 77));
  EXPECT_EQ(countNot(0), 2);

  plat::clearScreen();
  plat::drawImageStretched(100, 100, 108, 106, img, 0);  // twice as wide and as tall
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(px(100 + x, 100 + y), colour(x / 2, y / 2, 77)) << x << "," << y;
  EXPECT_EQ(countNot(0), 48);
}

TEST_F(Render, RotatedQuarterTurnMapsEveryPixelOnce) {
  // 4x2 picture centred on (10, 10): a quarter turn clockwise sends (x, y) to (10 - y, 8 + x).
  const plat::ImageHandle img = coordPicture(4, 2);
  plat::drawImageRotated(10, 10, 1.0, std::numbers::pi / 2, img, 0);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(px(10 - y, 8 + x), colour(x, y, 77)) << x << "," << y;
  EXPECT_EQ(countNot(0), 8);
  // Unrotated at scale 2 it covers [6, 14) x [8, 12).
  plat::clearScreen();
  plat::drawImageRotated(10, 10, 2.0, 0.0, img, 0);
  EXPECT_EQ(px(6, 8), colour(0, 0, 77));
  EXPECT_EQ(px(13, 11), colour(3, 1, 77));
  EXPECT_EQ(countNot(0), 32);
}

TEST_F(Render, ClipAreaBoundsEveryDraw) {
  const plat::ImageHandle img = coordPicture(8, 8);
  plat::setClipArea(2, 3, 5, 4);
  plat::drawImage(0, 0, img, 0);
  plat::paintRect(0, 0, 20, 20, colour(9, 9, 9), 1);
  plat::drawImageRotated(4, 4, 3.0, 0.3, img, 0);
  plat::paintCircle(3, 3, 10, colour(1, 1, 1), 1);
  plat::drawImageStretched(0, 0, 100, 100, img, 0);
  plat::drawText(0, 0, "WWW", colour(255, 255, 255));
  EXPECT_EQ(countNot(0), 3);
  plat::clearScreen();  // the whole frame, not just the clip area
  plat::setClipArea(0, 0, 640, 480);
  EXPECT_EQ(countNot(0), 0);
  plat::drawImage(636, 476, img, 0);  // hangs off the corner: cut, no crash
  EXPECT_EQ(px(639, 479), colour(3, 3, 77));
}

TEST_F(Render, BadHandlesDrawNothing) {
  const plat::ImageHandle img = coordPicture(2, 2);
  plat::deleteImage(img);
  for (plat::ImageHandle h : {-1, 0, img, 12345}) {
    plat::drawImage(0, 0, h, 1);
    plat::drawImageMirrored(0, 0, h, 1);
    plat::drawImageStretched(0, 0, 30, 30, h, 1);
    plat::drawImagePart(0, 0, 0, 0, 2, 2, h, 1);
    plat::drawImageRotated(5, 5, 1.0, 1.0, h, 1);
    EXPECT_EQ(plat::imageSize(h, nullptr, nullptr), -1);
    EXPECT_EQ(plat::captureScreen(0, 0, 640, 480, h), -1);
  }
  EXPECT_EQ(countNot(0), 0);
}

TEST_F(Render, OutlinesTouchEachPixelOnce) {
  // Additive 1-level colour: a pixel hit twice would read 2.
  plat::setBlendMode(plat::kBlendAdd, 255);
  plat::paintCircle(100, 100, 17, colour(1, 1, 1), 0);
  plat::paintTriangle(200, 10, 260, 90, 150, 70, colour(1, 1, 1), 0);
  plat::paintRect(300, 300, 340, 320, colour(1, 1, 1), 0);
  // Two triangles sharing a diagonal fill the square exactly once.
  plat::paintTriangle(400, 400, 430, 400, 430, 430, colour(1, 1, 1), 1);
  plat::paintTriangle(400, 400, 430, 430, 400, 430, colour(1, 1, 1), 1);
  int touched = 0;
  for (int i = 0; i < 640 * 480; ++i) {
    ASSERT_LE(plat::backBuffer()[i], colour(1, 1, 1)) << "pixel " << i % 640 << "," << i / 640;
    touched += plat::backBuffer()[i] != 0;
  }
  int square = 0;
  for (int y = 400; y < 430; ++y)
    for (int x = 400; x < 430; ++x) square += px(x, y) == colour(1, 1, 1);
  EXPECT_EQ(square, 900);
  EXPECT_EQ(px(430, 415), 0u);
  // Rectangle outline: 2 * 40 + 2 * 18 pixels.
  int rect = 0;
  for (int y = 300; y < 320; ++y)
    for (int x = 300; x < 340; ++x) rect += px(x, y) != 0;
  EXPECT_EQ(rect, 116);
  EXPECT_GT(touched, 116 + 900 + 100);
}

TEST_F(Render, FilledCircleSpansFollowTheRadius) {
  plat::paintCircle(50, 50, 2, colour(5, 5, 5), 1);
  EXPECT_EQ(countNot(0), 13);
  EXPECT_EQ(px(48, 50), colour(5, 5, 5));
  EXPECT_EQ(px(48, 49), 0u);
  EXPECT_EQ(px(50, 48), colour(5, 5, 5));
}

TEST_F(Render, SurfacesStartBlackAndCaptureTheBackBuffer) {
  const plat::ImageHandle s = plat::createSurface(4, 4);
  int w = 0, h = 0, pitch = 0;
  uint32_t* p = plat::imagePixels(s, &w, &h, &pitch);
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i] & 0xFFFFFF, 0u);
  plat::paintPixel(11, 21, colour(1, 2, 3));
  ASSERT_EQ(plat::captureScreen(10, 20, 14, 24, s), 0);
  EXPECT_EQ(p[1 * pitch + 1] & 0xFFFFFF, colour(1, 2, 3));
  plat::clearScreen();
  plat::drawImage(0, 0, s, 0);
  EXPECT_EQ(px(1, 1), colour(1, 2, 3));
  plat::deleteAllImages();
  EXPECT_EQ(plat::imageSize(s, &w, &h), -1);
}

TEST_F(Render, ImageStripCutsCellsRowByRow) {
  // A 3 x 2 grid of 2 x 3 cells, each cell one colour; only 4 cells are cut.
  std::vector<uint32_t> sheet(6 * 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) sheet[size_t(y) * 6 + x] = colour(10 * (x / 2 + 3 * (y / 3)), 0, 0);
  const std::string file = (dir / "sheet.png").string();
  ASSERT_EQ(plat::savePng(file.c_str(), sheet.data(), 6, 6), 0);
  plat::ImageHandle cells[4];
  ASSERT_EQ(plat::loadImageStrip(gamePath("sheet.png").c_str(), 4, 3, 2, 2, 3, cells), 0);
  for (int i = 0; i < 4; ++i) {
    int w = 0, h = 0;
    ASSERT_EQ(plat::imageSize(cells[i], &w, &h), 0);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 3);
    uint32_t* p = plat::imagePixels(cells[i], nullptr, nullptr, nullptr);
    EXPECT_EQ(p[0] & 0xFFFFFF, colour(10 * i, 0, 0)) << "cell " << i;
    EXPECT_EQ(p[5] & 0xFFFFFF, colour(10 * i, 0, 0)) << "cell " << i;
  }
  plat::ImageHandle missing[3] = {7, 7, 7};
  EXPECT_EQ(plat::loadImageStrip(gamePath("nothing.png").c_str(), 3, 3, 1, 2, 2, missing), -1);
  for (plat::ImageHandle h : missing) EXPECT_EQ(h, -1);
}

TEST_F(Render, SavedPngReadsBackExactlyAndRepeatsByteForByte) {
  for (int i = 0; i < 640 * 480; ++i) plat::backBuffer()[i] = uint32_t(i * 2654435761u) & 0xFFFFFF;
  const std::string a = (dir / "a.png").string(), b = (dir / "b.png").string();
  ASSERT_EQ(plat::savePng(a.c_str(), plat::backBuffer(), 640, 480), 0);
  ASSERT_EQ(plat::savePng(b.c_str(), plat::backBuffer(), 640, 480), 0);
  EXPECT_EQ(readAll(a), readAll(b));
  const plat::ImageHandle img = plat::loadImage(gamePath("a.png").c_str());
  int w = 0, h = 0, pitch = 0;
  const uint32_t* p = plat::imagePixels(img, &w, &h, &pitch);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 480);
  int wrong = 0;
  for (int i = 0; i < 640 * 480; ++i) {
    const uint32_t want = plat::backBuffer()[i];
    wrong += (p[i] & 0xFFFFFF) != want && want != 0x00FF00;
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(Render, ScreenshotsAreWrittenRightAfterTheirFrame) {
  const fs::path shot = dir / "two.png";
  plat::RunOptions o = plat::runOptions();
  o.shots = {{2, shot.string()}};
  plat::setRunOptions(o);
  plat::flipScreen();
  EXPECT_FALSE(fs::exists(shot));
  plat::paintPixel(0, 0, colour(255, 255, 255));
  plat::flipScreen();
  EXPECT_EQ(plat::presentedFrames(), 2);
  ASSERT_TRUE(fs::exists(shot));
  const plat::ImageHandle img = plat::loadImage(plat::utf8ToCp932(shot.string()).c_str());
  EXPECT_EQ(plat::imagePixels(img, nullptr, nullptr, nullptr)[0] & 0xFFFFFF, colour(255, 255, 255));
}

}  // namespace
