// Where the picture goes in a window: whole factors letterboxed, or filling the window from the
// whole factor above it.
#include <gtest/gtest.h>

#include "platform/display.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

TEST(PictureRect, WholeFactorsLetterboxAndSharpFitFillsFromTheFactorAbove) {
  struct Case {
    int mode, ow, oh;
    plat::PictureRect want;
  } cases[] = {
      {plat::kScaleWhole, 640, 480, {0, 0, 640, 480, 1}},
      {plat::kScaleWhole, 1200, 900, {280, 210, 640, 480, 1}},  // 1.875 fits only 1 whole
      {plat::kScaleWhole, 1280, 1024, {0, 32, 1280, 960, 2}},
      {plat::kScaleSharpFit, 1200, 900, {0, 0, 1200, 900, 2}},
      {plat::kScaleSharpFit, 1280, 1024, {0, 32, 1280, 960, 2}},  // a whole factor: an exact copy
      {plat::kScaleSharpFit, 1920, 1080, {240, 0, 1440, 1080, 3}},
      {plat::kScaleWhole, 320, 240, {0, 0, 320, 240, 1}},  // smaller than the picture: shrunk
      {plat::kScaleSharpFit, 320, 240, {0, 0, 320, 240, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.ow << "x" << c.oh);
    const plat::PictureRect r = plat::pictureRect(c.mode, c.ow, c.oh);
    EXPECT_EQ(r.x, c.want.x);
    EXPECT_EQ(r.y, c.want.y);
    EXPECT_EQ(r.w, c.want.w);
    EXPECT_EQ(r.h, c.want.h);
    EXPECT_EQ(r.factor, c.want.factor);
  }
}

// Random colours, so a pixel taken from the wrong place shows.
std::vector<uint32_t> noisePicture() {
  std::vector<uint32_t> p(640 * 480);
  uint32_t v = 12345;
  for (uint32_t& c : p) {
    v = v * 1664525u + 1013904223u;
    c = v >> 8;
  }
  return p;
}

TEST(PresentedPicture, WholeFactorsAreExactCopiesInsideBlackBorders) {
  const std::vector<uint32_t> src = noisePicture();
  for (int mode : {plat::kScaleWhole, plat::kScaleSharpFit}) {
    const std::vector<uint32_t> out = plat::presentedPicture(src.data(), mode, 1280, 1024);
    ASSERT_EQ(out.size(), 1280u * 1024u);
    for (int y = 0; y < 1024; ++y)
      for (int x = 0; x < 1280; ++x) {
        const uint32_t want = y < 32 || y >= 992 ? 0 : src[(y - 32) / 2 * 640 + x / 2];
        ASSERT_EQ(out[y * 1280 + x] & 0xFFFFFF, want) << mode << " at " << x << "," << y;
      }
  }
}

// 1200 x 900 is 1.875 times the picture: drawn at 2 and smoothed down, every output pixel mixes
// only the few source pixels under it, and a large part of them are whole source pixels (what
// keeps the pixels crisp; smoothing straight from 1 would mix nearly every one).
TEST(PresentedPicture, SharpFitMixesOnlyNeighbouringSourcePixels) {
  const std::vector<uint32_t> src = noisePicture();
  const int ow = 1200, oh = 900;
  const std::vector<uint32_t> out = plat::presentedPicture(src.data(), plat::kScaleSharpFit, ow, oh);
  ASSERT_EQ(out.size(), size_t(ow) * oh);
  auto span = [](int o, int outSize, int srcSize) {  // source cells around output cell o, with a margin
    const int hi = (o * 2 * srcSize) / outSize;           // in the doubled picture
    return std::pair<int, int>{std::max(0, (hi - 1) / 2), std::min(srcSize - 1, (hi + 2) / 2)};
  };
  int whole = 0;
  for (int y = 0; y < oh; ++y) {
    const auto [y0, y1] = span(y, oh, 480);
    for (int x = 0; x < ow; ++x) {
      const auto [x0, x1] = span(x, ow, 640);
      const uint32_t got = out[y * ow + x] & 0xFFFFFF;
      bool exact = false;
      for (int shift : {0, 8, 16}) {
        int lo = 255, hi = 0;
        for (int sy = y0; sy <= y1; ++sy)
          for (int sx = x0; sx <= x1; ++sx) {
            const int c = (src[sy * 640 + sx] >> shift) & 255;
            lo = std::min(lo, c), hi = std::max(hi, c);
          }
        const int g = (got >> shift) & 255;
        ASSERT_TRUE(g >= lo - 1 && g <= hi + 1) << "at " << x << "," << y;
      }
      for (int sy = y0; sy <= y1 && !exact; ++sy)
        for (int sx = x0; sx <= x1 && !exact; ++sx) exact = src[sy * 640 + sx] == got;
      whole += exact;
    }
  }
  EXPECT_GT(whole, ow * oh / 5) << whole;
  EXPECT_LT(whole, ow * oh * 4 / 5);  // nearest pixels alone would give uneven widths, every pixel whole
}

// A remembered window lands on a display, whole: where it was when it still fits, else moved (and
// made smaller if it must) onto the display it overlapped most.
TEST(PlaceOnDisplays, KeepsAFittingPlaceAndBringsTheRestBack) {
  using plat::WindowPlacement;
  const std::vector<plat::DisplayRect> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const struct {
    WindowPlacement in;
    WindowPlacement want;
    const char* why;
  } cases[] = {
      {{1, 100, 100, 1280, 960, 0}, {1, 100, 100, 1280, 960, 0}, "fits where it is"},
      {{1, 2000, 50, 640, 480, 0}, {1, 2000, 50, 640, 480, 0}, "on the second display"},
      {{1, 1000, 900, 1280, 960, 0}, {1, 640, 120, 1280, 960, 0}, "hanging off the bottom right"},
      {{1, -5000, -5000, 800, 600, 0}, {1, 0, 0, 800, 600, 0}, "off every display"},
      {{1, 2500, 600, 1280, 960, 0}, {1, 1920, 64, 1280, 960, 0}, "mostly on the second"},
      {{1, 100, 100, 4000, 3000, 0}, {1, 0, 0, 1920, 1080, 0}, "larger than the display"},
      {{1, 10, 10, 300, 200, 0}, {1, 10, 10, 640, 480, 0}, "never below the picture's size"},
  };
  for (const auto& c : cases) {
    const WindowPlacement got = plat::placeOnDisplays(c.in, two);
    EXPECT_EQ(got.known, 1) << c.why;
    EXPECT_EQ(got.x, c.want.x) << c.why;
    EXPECT_EQ(got.y, c.want.y) << c.why;
    EXPECT_EQ(got.w, c.want.w) << c.why;
    EXPECT_EQ(got.h, c.want.h) << c.why;
  }
  EXPECT_EQ(plat::placeOnDisplays({1, 0, 0, 640, 480, 0}, {}).known, 0) << "no display";
  EXPECT_EQ(plat::placeOnDisplays({0, 0, 0, 640, 480, 0}, two).known, 0) << "nothing remembered";
}

}  // namespace

// The window shows what presentedPicture makes, through the software renderer of SDL's invisible
// display: at 1x and 2x our own enlargement into the window, letterboxed, and the smoothed sharp fit
// through the renderer; a later frame with a few changed rows sends only those and still shows
// the whole new picture.
TEST(PresentedPicture, TheWindowShowsThePresentedPictureFrameAfterFrame) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const std::vector<uint32_t> first = noisePicture();
  std::vector<uint32_t> second = first;  // then a few rows change
  for (int y : {0, 100, 101, 102, 333, 479})
    for (int x = 0; x < 640; x += 3) second[size_t(y) * 640 + x] ^= 0x00A5C3E1u;
  struct Case {
    int w, h, mode;
  };
  for (const Case c : {Case{640, 480, plat::kScaleWhole}, Case{1280, 960, plat::kScaleWhole},
                       Case{1300, 1000, plat::kScaleWhole}, Case{1280, 960, plat::kScaleSharpFit},
                       Case{1200, 900, plat::kScaleSharpFit}}) {
    plat::PresentTrial* t = plat::openPresentTrial(c.w, c.h, true);
    ASSERT_NE(t, nullptr);
    const std::vector<uint32_t>* frames[] = {&first, &second, &second, &first};
    for (const std::vector<uint32_t>* pic : frames) {
      plat::presentTrial(t, pic->data(), c.mode);
      const std::vector<uint32_t> want = plat::presentedPicture(pic->data(), c.mode, c.w, c.h);
      std::vector<uint32_t> got = plat::presentTrialPixels(t);
      ASSERT_EQ(got.size(), want.size());
      for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i] & 0xFFFFFF, want[i] & 0xFFFFFF) << c.w << "x" << c.h << " mode " << c.mode << " pixel " << i;
    }
    plat::closePresentTrial(t);
  }
}
