// The blend loops on whole spans, in one scalar form and, on x86-64, SSE2 and AVX2 forms picked
// once from the processor's features. Every form gives the scalar form's pixels bit for bit.
#pragma once
#include <algorithm>
#include <cstdint>
#include "platform/internal.h"

namespace plat::detail {

constexpr uint32_t kRgb = 0x00FFFFFF;

// One pixel of mode M: d is the back-buffer pixel, s the source colour.
template <int M>
inline __attribute__((always_inline)) uint32_t blendPx(uint32_t d, uint32_t s, const DrawState& st) {
  if constexpr (M == kBlendNone) {
    return s & kRgb;
  } else {
    const int sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
    const int dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
    int r, g, b;
    if constexpr (M == kBlendAlpha) {
      r = dr + st.diff[sr - dr + 255];
      g = dg + st.diff[sg - dg + 255];
      b = db + st.diff[sb - db + 255];
    } else if constexpr (M == kBlendAdd) {
      r = std::min(255, dr + st.mul[sr]);
      g = std::min(255, dg + st.mul[sg]);
      b = std::min(255, db + st.mul[sb]);
    } else {
      r = std::max(0, dr - st.mul[sr]);
      g = std::max(0, dg - st.mul[sg]);
      b = std::max(0, db - st.mul[sb]);
    }
    return uint32_t(r << 16 | g << 8 | b);
  }
}

// n source pixels from s onto d in the current blend mode; with key, source pixels of the key
// colour leave d as it was.
using SpanFn = void (*)(uint32_t* d, const uint32_t* s, int n, const DrawState& st);

enum BlendPath { kPathScalar = 0, kPathSse2 = 1, kPathAvx2 = 2, kPathCount = 3 };
bool blendPathAvailable(int path);
int blendPath();              // the path in use: the best available unless a test chose another
void setBlendPath(int path);  // ignored when the path is not available here
SpanFn spanFn(int mode, bool key);
// Add or subtract (mode) at full strength, unkeyed: d plus or minus s, saturated per channel. A
// fill colour scaled once by the table goes through it as the table mode would.
SpanFn fullStrengthSpanFn(int mode);

// Add or subtract (mode) at full strength, unkeyed, a source whose pixels are grey: d plus or
// minus (g, g, g), saturated per channel. A grey picture read as bytes is a quarter of the reads.
using GreySpanFn = void (*)(uint32_t* d, const uint8_t* g, int n);
GreySpanFn greySpanFn(int mode);

// Gathers n source pixels of a turned row: pixel i is px[(v_i >> 16) * w + col(u_i >> 16)] with
// u_i = u + i * fu, v_i = v - i * fv, col(c) = mirror ? w - 1 - c : c; every sample lies inside the
// picture.
using TurnedRowFn = void (*)(uint32_t* out, const uint32_t* px, int w, int64_t u, int64_t v, int64_t fu,
                             int64_t fv, bool mirror, int n);
TurnedRowFn turnedRowFn(int w, int h, int64_t fu, int64_t fv);
// out[i] = px[index[i]] for i < n.
using IndexedRowFn = void (*)(uint32_t* out, const uint32_t* px, const uint32_t* index, int n);
IndexedRowFn indexedRowFn();
// out[i] = s[-i] for i < n: a mirrored row.
using ReversedRowFn = void (*)(uint32_t* out, const uint32_t* s, int n);
ReversedRowFn reversedRowFn();

}  // namespace plat::detail
