// The present path: a changed 640 x 480 frame to the window, through SDL's software and
// accelerated renderers, at 1x and in a 1280 x 960 window in each scaling mode (and the 1200 x 900
// sharp fit, which smooths). Needs a display (run under xvfb-run); skipped without one. The display
// server's own work is not in these figures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "platform/platform.h"

namespace {

// Two busy pictures that differ in every row, as frames of play do.
std::vector<uint32_t> frame(int phase) {
  std::vector<uint32_t> p(size_t(plat::kScreenW) * plat::kScreenH);
  uint32_t x = 2463534242u + uint32_t(phase) * 7919u;
  for (uint32_t& c : p) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    c = x & 0x00FFFFFFu;
  }
  return p;
}

void BM_Present(benchmark::State& state, bool software, int ow, int oh, int mode) {
  plat::PresentTrial* t = plat::openPresentTrial(ow, oh, software);
  if (!t) {
    state.SkipWithError("no display or no such renderer (run under xvfb-run)");
    return;
  }
  state.SetLabel(plat::presentTrialRenderer(t));
  const std::vector<uint32_t> a = frame(0), b = frame(1);
  plat::presentTrial(t, a.data(), mode);
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    plat::presentTrial(t, odd ? b.data() : a.data(), mode);
  }
  plat::closePresentTrial(t);
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(BM_Present, software_1x, true, 640, 480, plat::kScaleWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Present, software_1280x960_whole, true, 1280, 960, plat::kScaleWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Present, software_1280x960_sharp, true, 1280, 960, plat::kScaleSharpFit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Present, software_1200x900_sharp, true, 1200, 900, plat::kScaleSharpFit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Present, accelerated_1x, false, 640, 480, plat::kScaleWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Present, accelerated_1280x960_whole, false, 1280, 960, plat::kScaleWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Present, accelerated_1280x960_sharp, false, 1280, 960, plat::kScaleSharpFit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Present, accelerated_1200x900_sharp, false, 1200, 900, plat::kScaleSharpFit)->Unit(benchmark::kMicrosecond);
