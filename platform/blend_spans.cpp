// Span loops of the four blend modes, with and without the colour key. The vector forms work on
// 16-bit lanes: v * a / 255 for v * a <= 65025 is (v * a * 0x8081) >> 23 exactly, and the alpha
// difference is divided as a magnitude with its sign put back, so it truncates toward zero as the
// scalar tables do. An SSE2 span ends in the scalar form, an AVX2 one in one masked step.
#include "platform/blend_spans.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#define LUMI_X86 1
#endif

namespace plat::detail {

namespace {

// Add and subtract at full strength add or take the source bytes as they are.
constexpr int kBlendAddFull = 4, kBlendSubFull = 5;

template <int M>
inline uint32_t fullPx(uint32_t d, uint32_t s) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int dv = int(d >> shift & 255), sv = int(s >> shift & 255);
    out |= uint32_t(M == kBlendAddFull ? std::min(255, dv + sv) : std::max(0, dv - sv)) << shift;
  }
  return out;
}

template <int M, bool K>
void spanScalar(uint32_t* d, const uint32_t* s, int n, const DrawState& st) {
  for (int i = 0; i < n; ++i) {
    if constexpr (K) {
      if ((s[i] & kRgb) == st.key) continue;
    }
    if constexpr (M == kBlendAddFull || M == kBlendSubFull)
      d[i] = fullPx<M>(d[i], s[i]);
    else
      d[i] = blendPx<M>(d[i], s[i], st);
  }
}

template <int M>
void greyScalar(uint32_t* d, const uint8_t* g, int n) {
  for (int i = 0; i < n; ++i) d[i] = fullPx<M>(d[i], uint32_t(g[i]) * 0x010101u);
}

void turnedRowScalar(uint32_t* out, const uint32_t* px, int w, int64_t u, int64_t v, int64_t fu, int64_t fv,
                     bool mirror, int n) {
  for (int i = 0; i < n; ++i, u += fu, v -= fv) {
    const int64_t su = u >> 16, sv = v >> 16;
    out[i] = px[size_t(sv * w + (mirror ? w - 1 - su : su))];
  }
}

void indexedRowScalar(uint32_t* out, const uint32_t* px, const uint32_t* index, int n) {
  for (int i = 0; i < n; ++i) out[i] = px[index[i]];
}

void reversedRowScalar(uint32_t* out, const uint32_t* s, int n) {
  for (int i = 0; i < n; ++i) out[i] = s[-i];
}

#ifdef LUMI_X86

// ---- SSE2: four pixels at a time (the x86-64 baseline) ----

inline __m128i mulDiv255(__m128i v16, __m128i a16) {
  return _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(v16, a16), _mm_set1_epi16(int16_t(0x8081))), 7);
}

inline __m128i alphaHalf(__m128i d16, __m128i s16, __m128i a16) {
  const __m128i diff = _mm_sub_epi16(s16, d16);
  const __m128i neg = _mm_srai_epi16(diff, 15);
  const __m128i mag = _mm_sub_epi16(_mm_xor_si128(diff, neg), neg);
  const __m128i q = mulDiv255(mag, a16);
  return _mm_add_epi16(d16, _mm_sub_epi16(_mm_xor_si128(q, neg), neg));
}

template <int M>
inline __m128i blend4(__m128i d, __m128i s, __m128i a16) {
  if constexpr (M == kBlendNone) {
    return s;
  } else if constexpr (M == kBlendAddFull) {
    return _mm_adds_epu8(d, s);
  } else if constexpr (M == kBlendSubFull) {
    return _mm_subs_epu8(d, s);
  } else {
    const __m128i z = _mm_setzero_si128();
    const __m128i sl = _mm_unpacklo_epi8(s, z), sh = _mm_unpackhi_epi8(s, z);
    if constexpr (M == kBlendAlpha) {
      const __m128i dl = _mm_unpacklo_epi8(d, z), dh = _mm_unpackhi_epi8(d, z);
      return _mm_packus_epi16(alphaHalf(dl, sl, a16), alphaHalf(dh, sh, a16));
    } else {
      const __m128i m = _mm_packus_epi16(mulDiv255(sl, a16), mulDiv255(sh, a16));
      return M == kBlendAdd ? _mm_adds_epu8(d, m) : _mm_subs_epu8(d, m);
    }
  }
}

template <int M, bool K>
void spanSse2(uint32_t* d, const uint32_t* s, int n, const DrawState& st) {
  const __m128i rgb = _mm_set1_epi32(int(kRgb)), key = _mm_set1_epi32(int(st.key));
  const __m128i a16 = _mm_set1_epi16(int16_t(st.blendParam));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    __m128i* dp = reinterpret_cast<__m128i*>(d + i);
    if constexpr (K) {
      const __m128i keyed = _mm_cmpeq_epi32(_mm_and_si128(sv, rgb), key);
      const int km = _mm_movemask_epi8(keyed);
      if (km == 0xFFFF) continue;  // a fully transparent run
      const __m128i dv = _mm_loadu_si128(dp);
      const __m128i out = _mm_and_si128(blend4<M>(dv, sv, a16), rgb);
      _mm_storeu_si128(dp, km == 0 ? out : _mm_or_si128(_mm_and_si128(keyed, dv), _mm_andnot_si128(keyed, out)));
    } else if constexpr (M == kBlendNone) {
      _mm_storeu_si128(dp, _mm_and_si128(sv, rgb));
    } else {
      _mm_storeu_si128(dp, _mm_and_si128(blend4<M>(_mm_loadu_si128(dp), sv, a16), rgb));
    }
  }
  spanScalar<M, K>(d + i, s + i, n - i, st);
}

// Four grey bytes as four pixels (g, g, g) with a zero top byte.
inline __m128i greyPixels4(const uint8_t* g) {
  int32_t v;
  std::memcpy(&v, g, 4);
  const __m128i z = _mm_setzero_si128();
  const __m128i b = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(v), z), z);
  return _mm_or_si128(b, _mm_or_si128(_mm_slli_epi32(b, 8), _mm_slli_epi32(b, 16)));
}

template <int M>
void greySse2(uint32_t* d, const uint8_t* g, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i* dp = reinterpret_cast<__m128i*>(d + i);
    const __m128i out = blend4<M>(_mm_loadu_si128(dp), greyPixels4(g + i), _mm_setzero_si128());
    _mm_storeu_si128(dp, _mm_and_si128(out, _mm_set1_epi32(int(kRgb))));
  }
  greyScalar<M>(d + i, g + i, n - i);
}

// ---- AVX2: eight pixels at a time, chosen at run time ----

#define LUMI_AVX2 __attribute__((target("avx2")))

// v * a / 255 (truncated) for bytes v and a in one high multiply: with v in the high byte of a
// 16-bit lane, (v << 8) * M >> 16 >> k equals it for M = ceil(a * 65536 / 255), k = 8 (a < 255)
// and M = 32768, k = 7 (a = 255); checked for every pair by the path test.
struct ByteScale {
  __m256i m;
  __m128i k;
};
LUMI_AVX2 inline ByteScale byteScale(int a) {
  if (a >= 255) return {_mm256_set1_epi16(int16_t(-32768)), _mm_cvtsi32_si128(7)};
  return {_mm256_set1_epi16(int16_t(uint16_t((a * 65536 + 254) / 255))), _mm_cvtsi32_si128(8)};
}
// Bytes v of one 128-bit lane half (lo or hi) times a / 255, as 16-bit lanes.
LUMI_AVX2 inline __m256i scaleHalf8(__m256i highBytes, const ByteScale& f) {
  return _mm256_srl_epi16(_mm256_mulhi_epu16(highBytes, f.m), f.k);
}
LUMI_AVX2 inline __m256i scaleBytes8(__m256i v, const ByteScale& f) {
  const __m256i z = _mm256_setzero_si256();
  return _mm256_packus_epi16(scaleHalf8(_mm256_unpacklo_epi8(z, v), f), scaleHalf8(_mm256_unpackhi_epi8(z, v), f));
}

// Alpha on bytes: d + (s - d) * a / 255 truncated toward zero is d plus the scaled rise where
// s > d, and d minus the scaled fall elsewhere; neither can leave 0..255.
// Unpacking and packing both stay inside each 128-bit lane, so the pixels come back in order.
template <int M>
LUMI_AVX2 inline __m256i blend8(__m256i d, __m256i s, const ByteScale& f) {
  if constexpr (M == kBlendNone) {
    return s;
  } else if constexpr (M == kBlendAddFull) {
    return _mm256_adds_epu8(d, s);
  } else if constexpr (M == kBlendSubFull) {
    return _mm256_subs_epu8(d, s);
  } else if constexpr (M == kBlendAlpha) {
    const __m256i rise = _mm256_subs_epu8(s, d), fall = _mm256_subs_epu8(d, s);
    const __m256i q = scaleBytes8(_mm256_or_si256(rise, fall), f);
    const __m256i falling = _mm256_cmpeq_epi8(rise, _mm256_setzero_si256());
    return _mm256_blendv_epi8(_mm256_adds_epu8(d, q), _mm256_subs_epu8(d, q), falling);
  } else {
    const __m256i m = scaleBytes8(s, f);
    return M == kBlendAdd ? _mm256_adds_epu8(d, m) : _mm256_subs_epu8(d, m);
  }
}

// The lanes below n (0 < n < 8) set: a span's last pixels go through one masked step, as a busy
// frame's spans are mostly short and a tail loop would cost more than the span.
LUMI_AVX2 inline __m256i firstLanes(int n) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

template <int M, bool K>
LUMI_AVX2 void spanAvx2(uint32_t* d, const uint32_t* s, int n, const DrawState& st) {
  const __m256i rgb = _mm256_set1_epi32(int(kRgb)), key = _mm256_set1_epi32(int(st.key));
  const ByteScale scale = byteScale(st.blendParam);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    __m256i* dp = reinterpret_cast<__m256i*>(d + i);
    if constexpr (K) {
      const __m256i keyed = _mm256_cmpeq_epi32(_mm256_and_si256(sv, rgb), key);
      const int km = _mm256_movemask_epi8(keyed);
      if (km == -1) continue;  // a fully transparent run
      const __m256i dv = _mm256_loadu_si256(dp);
      const __m256i out = _mm256_and_si256(blend8<M>(dv, sv, scale), rgb);
      _mm256_storeu_si256(dp, km == 0 ? out : _mm256_blendv_epi8(out, dv, keyed));
    } else if constexpr (M == kBlendNone) {
      _mm256_storeu_si256(dp, _mm256_and_si256(sv, rgb));
    } else {
      _mm256_storeu_si256(dp, _mm256_and_si256(blend8<M>(_mm256_loadu_si256(dp), sv, scale), rgb));
    }
  }
  if (i < n) {
    // Lanes past the end are neither read nor written.
    const __m256i lanes = firstLanes(n - i);
    int* dp = reinterpret_cast<int*>(d + i);
    const __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), lanes);
    __m256i store = lanes;
    if constexpr (K) store = _mm256_andnot_si256(_mm256_cmpeq_epi32(_mm256_and_si256(sv, rgb), key), lanes);
    const __m256i dv = M == kBlendNone ? sv : _mm256_maskload_epi32(dp, lanes);
    _mm256_maskstore_epi32(dp, store, _mm256_and_si256(blend8<M>(dv, sv, scale), rgb));
  }
  _mm256_zeroupper();
}

template <int M>
LUMI_AVX2 void greyAvx2(uint32_t* d, const uint8_t* g, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i b = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(g + i)));
    const __m256i s = _mm256_or_si256(b, _mm256_or_si256(_mm256_slli_epi32(b, 8), _mm256_slli_epi32(b, 16)));
    __m256i* dp = reinterpret_cast<__m256i*>(d + i);
    _mm256_storeu_si256(dp, _mm256_and_si256(blend8<M>(_mm256_loadu_si256(dp), s, ByteScale{}),
                                             _mm256_set1_epi32(int(kRgb))));
  }
  _mm256_zeroupper();
  greySse2<M>(d + i, g + i, n - i);
}

// Inside the picture u < w << 16 and v < h << 16, so 32-bit lanes hold them for pictures under
// 32768 pixels a side; the last few pixels go through the scalar form.
LUMI_AVX2 void turnedRowAvx2(uint32_t* out, const uint32_t* px, int w, int64_t u, int64_t v, int64_t fu, int64_t fv,
                             bool mirror, int n) {
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i uu = _mm256_add_epi32(_mm256_set1_epi32(int32_t(u)), _mm256_mullo_epi32(lane, _mm256_set1_epi32(int32_t(fu))));
  __m256i vv = _mm256_sub_epi32(_mm256_set1_epi32(int32_t(v)), _mm256_mullo_epi32(lane, _mm256_set1_epi32(int32_t(fv))));
  const __m256i du = _mm256_set1_epi32(int32_t(8 * fu)), dv = _mm256_set1_epi32(int32_t(8 * fv));
  const __m256i wv = _mm256_set1_epi32(w), last = _mm256_set1_epi32(w - 1);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i su = _mm256_srai_epi32(uu, 16), sv = _mm256_srai_epi32(vv, 16);
    const __m256i col = mirror ? _mm256_sub_epi32(last, su) : su;
    const __m256i idx = _mm256_add_epi32(_mm256_mullo_epi32(sv, wv), col);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                        _mm256_i32gather_epi32(reinterpret_cast<const int*>(px), idx, 4));
    uu = _mm256_add_epi32(uu, du);
    vv = _mm256_sub_epi32(vv, dv);
  }
  if (i < n) {
    // Lanes past the end gather nothing (their samples may lie outside the picture).
    const __m256i lanes = firstLanes(n - i);
    const __m256i su = _mm256_srai_epi32(uu, 16), sv = _mm256_srai_epi32(vv, 16);
    const __m256i col = mirror ? _mm256_sub_epi32(last, su) : su;
    const __m256i idx = _mm256_and_si256(_mm256_add_epi32(_mm256_mullo_epi32(sv, wv), col), lanes);
    const __m256i got = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(px), idx, lanes, 4);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(out + i), lanes, got);
  }
  _mm256_zeroupper();
}

LUMI_AVX2 void indexedRowAvx2(uint32_t* out, const uint32_t* px, const uint32_t* index, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i idx = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(index + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                        _mm256_i32gather_epi32(reinterpret_cast<const int*>(px), idx, 4));
  }
  if (i < n) {
    const __m256i lanes = firstLanes(n - i);
    const __m256i idx = _mm256_maskload_epi32(reinterpret_cast<const int*>(index + i), lanes);
    const __m256i got = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(px), idx, lanes, 4);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(out + i), lanes, got);
  }
  _mm256_zeroupper();
}

// out[i] = s[-i]: eight pixels read forwards and turned round in one permute.
LUMI_AVX2 void reversedRowAvx2(uint32_t* out, const uint32_t* s, int n) {
  const __m256i back = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s - i - 7));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_permutevar8x32_epi32(v, back));
  }
  _mm256_zeroupper();
  reversedRowScalar(out + i, s - i, n - i);
}

#endif  // LUMI_X86

#define LUMI_SPAN_TABLE(FN)                                                                     \
  { FN<0, false>, FN<0, true>, FN<1, false>, FN<1, true>, FN<2, false>, FN<2, true>, FN<3, false>, \
    FN<3, true>, FN<4, false>, FN<4, true>, FN<5, false>, FN<5, true> }

constexpr SpanFn kScalar[12] = LUMI_SPAN_TABLE(spanScalar);
#ifdef LUMI_X86
constexpr SpanFn kSse2[12] = LUMI_SPAN_TABLE(spanSse2);
constexpr SpanFn kAvx2[12] = LUMI_SPAN_TABLE(spanAvx2);
#endif

int bestPath() {
#ifdef LUMI_X86
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? kPathAvx2 : kPathSse2;
#else
  return kPathScalar;
#endif
}

const int gBest = bestPath();
int gPath = gBest;

SpanFn pathSpan(int i) {
#ifdef LUMI_X86
  if (gPath == kPathAvx2) return kAvx2[i];
  if (gPath == kPathSse2) return kSse2[i];
#endif
  return kScalar[i];
}

}  // namespace

bool blendPathAvailable(int path) { return path >= kPathScalar && path <= gBest; }

int blendPath() { return gPath; }

void setBlendPath(int path) {
  if (blendPathAvailable(path)) gPath = path;
}

SpanFn spanFn(int mode, bool key) {
  // At full strength alpha is a copy, and add and subtract skip their multiply (the scalar path
  // keeps the tables, the reference the others are tested against).
  if (gPath != kPathScalar && draw().blendParam >= 255 && mode != kBlendNone)
    mode = mode == kBlendAlpha ? kBlendNone : mode == kBlendAdd ? kBlendAddFull : kBlendSubFull;
  return pathSpan(mode * 2 + (key ? 1 : 0));
}

SpanFn fullStrengthSpanFn(int mode) { return pathSpan((mode == kBlendAdd ? kBlendAddFull : kBlendSubFull) * 2); }

GreySpanFn greySpanFn(int mode) {
  const bool add = mode == kBlendAdd;
#ifdef LUMI_X86
  if (gPath == kPathAvx2) return add ? greyAvx2<kBlendAddFull> : greyAvx2<kBlendSubFull>;
  if (gPath == kPathSse2) return add ? greySse2<kBlendAddFull> : greySse2<kBlendSubFull>;
#endif
  return add ? greyScalar<kBlendAddFull> : greyScalar<kBlendSubFull>;
}

TurnedRowFn turnedRowFn(int w, int h, int64_t fu, int64_t fv) {
#ifdef LUMI_X86
  constexpr int64_t kLane = int64_t(1) << 27;
  if (gPath == kPathAvx2 && w < 32768 && h < 32768 && fu > -kLane && fu < kLane && fv > -kLane && fv < kLane)
    return turnedRowAvx2;
#endif
  (void)w, (void)h, (void)fu, (void)fv;
  return turnedRowScalar;
}

IndexedRowFn indexedRowFn() {
#ifdef LUMI_X86
  if (gPath == kPathAvx2) return indexedRowAvx2;
#endif
  return indexedRowScalar;
}

ReversedRowFn reversedRowFn() {
#ifdef LUMI_X86
  if (gPath == kPathAvx2) return reversedRowAvx2;
#endif
  return reversedRowScalar;
}

}  // namespace plat::detail
