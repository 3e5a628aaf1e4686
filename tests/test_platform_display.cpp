// Where the picture goes in a window: whole factors letterboxed, or filling the window from the
// whole factor above it.
#include <gtest/gtest.h>

#include "platform/display.h"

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

}  // namespace
