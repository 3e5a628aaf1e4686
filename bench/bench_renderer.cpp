// Renderer throughput: items are destination pixels, so the rate reads as pixels per second.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/blend_spans.h"
#include "platform/platform.h"

namespace {

// Starts the library headless once per process; `up` is set only when initLibrary returns 0, so a
// failed start is tried again by the next benchmark that calls this.
void startHeadless() {
  static bool up = false;
  if (up) return;
  plat::RunOptions o;
  o.headless = true;
  plat::setRunOptions(o);
  up = plat::initLibrary() == 0;
}

// A w x h picture of varied colours with a keyed border, like a sprite.
plat::ImageHandle picture(int w, int h) {
  // Border pixels all get one fixed colour and the inside is opaque with channels from the
  // position, e.g. (3, 2) gives 0xFF150A05 from red 3*7=21, green 2*5=10 and blue 3+2=5.
  std::vector<uint32_t> p(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      p[size_t(y) * w + x] = edge ? 0xFF00FF00u : 0xFF000000u | uint32_t((x * 7) & 255) << 16 |
                                                      uint32_t((y * 5) & 255) << 8 | uint32_t((x + y) & 255);
    }
  return plat::createImageFromPixels(p.data(), w, h);
}

// Each iteration draws a screen-sized picture at the origin, so every back-buffer pixel is written
// once; items and bytes count those pixels at 4 bytes each.
void fullScreen(benchmark::State& state, int mode, int param, int trans) {
  startHeadless();
  const plat::ImageHandle img = picture(plat::kScreenW, plat::kScreenH);
  plat::setBlendMode(mode, param);
  for (auto _ : state) {
    plat::drawImage(0, 0, img, trans);
    // Reading a back-buffer pixel through DoNotOptimize keeps the compiler from dropping the draw
    // as unused work.
    benchmark::DoNotOptimize(plat::backBuffer()[1234]);
  }
  // Back to no blending, so the next benchmark does not start in this one's mode.
  plat::setBlendMode(plat::kBlendNone, 255);
  plat::deleteImage(img);
  const int64_t pixels = int64_t(plat::kScreenW) * plat::kScreenH;
  state.SetItemsProcessed(state.iterations() * pixels);
  state.SetBytesProcessed(state.iterations() * pixels * 4);
}

void BM_FullScreenOpaque(benchmark::State& s) { fullScreen(s, plat::kBlendNone, 255, 0); }
void BM_FullScreenAlpha(benchmark::State& s) { fullScreen(s, plat::kBlendAlpha, 128, 0); }
// Additive and subtractive pass 1 as the last drawImage argument, the opaque and alpha runs pass
// 0.
void BM_FullScreenAdditive(benchmark::State& s) { fullScreen(s, plat::kBlendAdd, 200, 1); }
void BM_FullScreenSubtractive(benchmark::State& s) { fullScreen(s, plat::kBlendSub, 200, 1); }

// The alpha blend through one path: 0 scalar, 1 SSE2, 2 AVX2 (the default picks the best there is).
void BM_FullScreenAlphaByPath(benchmark::State& s) {
  startHeadless();
  // The current path is kept so it can be put back at the end; the check below skips before
  // anything is changed.
  const int best = plat::detail::blendPath();
  // range(0) comes from DenseRange(0, 2), one run per path.
  if (!plat::detail::blendPathAvailable(int(s.range(0)))) {
    s.SkipWithError("this processor lacks that path");
    return;
  }
  plat::detail::setBlendPath(int(s.range(0)));
  fullScreen(s, plat::kBlendAlpha, 128, 0);
  plat::detail::setBlendPath(best);
}

void BM_SubtractiveMask480(benchmark::State& state) {
  startHeadless();
  const plat::ImageHandle mask = picture(480, 480);
  // Subtractive at full strength with a 480 x 480 picture at x 80, counted as 480 * 480 pixels per
  // draw.
  plat::setBlendMode(plat::kBlendSub, 255);
  for (auto _ : state) {
    plat::drawImage(80, 0, mask, 1);
    benchmark::DoNotOptimize(plat::backBuffer()[1234]);
  }
  plat::setBlendMode(plat::kBlendNone, 255);
  plat::deleteImage(mask);
  state.SetItemsProcessed(state.iterations() * 480 * 480);
  state.SetBytesProcessed(state.iterations() * 480 * 480 * 4);
}

void BM_Rotated1000Sprites24(benchmark::State& state) {
  startHeadless();
  const plat::ImageHandle spr = picture(24, 24);
  for (auto _ : state) {
    // Spreads the sprites with x 20..619 and y 20..459, the angle growing 0.0137 per sprite; e.g.
    // i = 10 lands at (390, 110) at 0.137. Items count 24 * 24 pixels per sprite whatever the
    // rotation.
    for (int i = 0; i < 1000; ++i)
      plat::drawImageRotated(20 + (i * 37) % 600, 20 + (i * 53) % 440, 1.0, i * 0.0137, spr, 1);
    benchmark::DoNotOptimize(plat::backBuffer()[1234]);
  }
  plat::deleteImage(spr);
  state.SetItemsProcessed(state.iterations() * 1000 * 24 * 24);
  state.SetBytesProcessed(state.iterations() * 1000 * 24 * 24 * 4);
}

void BM_CachedEdgedText(benchmark::State& state) {
  startHeadless();
  plat::setFontType(1);
  // The string is turned into code page 932 bytes before measuring and drawing, as the text calls
  // take it.
  const std::string s = plat::utf8ToCp932("扉には鍵がかかっています。");
  // The counted area per draw is the measured width plus 2, by 20 rows.
  const int w = plat::textWidth(s.c_str()) + 2;
  for (auto _ : state) {
    plat::drawText(40, 40, s.c_str(), plat::colour(255, 255, 255), 0);
    benchmark::DoNotOptimize(plat::backBuffer()[1234]);
  }
  state.SetItemsProcessed(state.iterations() * w * 20);
}

BENCHMARK(BM_FullScreenOpaque);
BENCHMARK(BM_FullScreenAlpha);
BENCHMARK(BM_FullScreenAlphaByPath)->DenseRange(0, 2);
BENCHMARK(BM_FullScreenAdditive);
BENCHMARK(BM_FullScreenSubtractive);
BENCHMARK(BM_SubtractiveMask480);
BENCHMARK(BM_Rotated1000Sprites24);
BENCHMARK(BM_CachedEdgedText);

}  // namespace
