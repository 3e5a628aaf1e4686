// Software renderer: the 640x480 back buffer, blending, picture draws and primitives.
// Every draw clips first, then hands whole rows to the span loops of blend_spans.cpp: mirrored,
// stretched and rotated rows are gathered into one row buffer first.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include "platform/blend_spans.h"

namespace plat {
namespace detail {

namespace {
DrawState gDraw;
}

DrawState& draw() { return gDraw; }

namespace {

// The tables of each parameter, made the first time it is used: a frame switches between a few.
struct BlendTables {
  uint8_t mul[256];
  int16_t diff[511];
  bool made = false;
};
BlendTables gTables[256];

void rebuildTables(DrawState& st) {
  const int a = st.blendParam;
  BlendTables& t = gTables[a];
  if (!t.made) {
    for (int v = 0; v < 256; ++v) t.mul[v] = uint8_t(v * a / 255);
    for (int d = -255; d <= 255; ++d) t.diff[d + 255] = int16_t(d * a / 255);  // truncates toward 0
    t.made = true;
  }
  st.mul = t.mul;
  st.diff = t.diff;
}
// Blending works even before the library starts.
const bool gTablesSet = (rebuildTables(gDraw), true);

#define LUMI_INLINE inline __attribute__((always_inline))

// A row of gathered source pixels (mirrored, stretched, rotated or a fill colour) waiting for the
// span loop.
uint32_t gRow[kScreenW];

// A cleared frame is written lazily: clearScreen only marks every pixel blank; a draw that
// overwrites pixels whatever they held unmarks them unwritten, and anything else clears the
// marked pixels it touches first. A field frame covers the whole screen with its background and
// opaque tiles, so its clear is never written at all.
struct BlankMarks {
  int marked = 0;                // marked words left on the screen
  uint8_t words[kScreenH] = {};  // and in each row
  uint64_t bits[kScreenH][kScreenW / 64] = {};
};
BlankMarks gBlank;

// The words of a row that [x1, x2) touches, with the bits it takes of the first and the last.
struct MarkRange {
  int first, last;
  uint64_t firstMask, lastMask;
};
LUMI_INLINE MarkRange markRange(int x1, int x2) {
  const int last = (x2 - 1) >> 6;
  MarkRange r{x1 >> 6, last, ~uint64_t(0) << (x1 & 63), (x2 & 63) ? ~(~uint64_t(0) << (x2 & 63)) : ~uint64_t(0)};
  if (r.first == r.last) r.firstMask = r.lastMask = r.firstMask & r.lastMask;
  return r;
}
constexpr MarkRange kWholeRow{0, kScreenW / 64 - 1, ~uint64_t(0), ~uint64_t(0)};

// Calls fn(word, mask) for the marked bits of row y in the range and unmarks them.
template <class Fn>
LUMI_INLINE void takeMarks(int y, const MarkRange& r, Fn fn) {
  uint64_t* w = gBlank.bits[y];
  for (int i = r.first; i <= r.last; ++i) {
    const uint64_t m = w[i] & (i == r.first ? r.firstMask : i == r.last ? r.lastMask : ~uint64_t(0));
    if (!m) continue;
    fn(i, m);
    w[i] &= ~m;
    if (w[i] == 0) {
      --gBlank.words[y];
      --gBlank.marked;
    }
  }
}

// Row y is about to be read: its marked pixels become black, all at once, so each row pays for
// this at most once a frame.
LUMI_INLINE void settle(int y) {
  if (gBlank.marked == 0 || gBlank.words[y] == 0) return;
  takeMarks(y, kWholeRow, [y](int i, uint64_t m) {
    uint32_t* row = gDraw.back + y * kScreenW + 64 * i;
    if (m == ~uint64_t(0)) {
      std::memset(row, 0, 64 * 4);
      return;
    }
    while (m) {
      const int a = __builtin_ctzll(m);
      const uint64_t rest = ~(m >> a);
      const int n = rest ? __builtin_ctzll(rest) : 64 - a;
      std::memset(row + a, 0, size_t(n) * 4);
      m &= n + a >= 64 ? 0 : ~uint64_t(0) << (a + n);
    }
  });
}

// The range of row y is about to be overwritten whatever it holds.
LUMI_INLINE void cover(int y, const MarkRange& r) {
  if (gBlank.marked == 0 || gBlank.words[y] == 0) return;
  takeMarks(y, r, [](int, uint64_t) {});
}

void settleAll() {
  for (int y = 0; y < kScreenH && gBlank.marked > 0; ++y) settle(y);
}

// Whether the picture has no pixel of the colour key, worked out once per picture and key.
bool opaque(const Image& img, uint32_t key) {
  if (img.opaqueStamp != img.stamp || img.opaqueKey != key) {
    img.opaqueStamp = img.stamp;
    img.opaqueKey = key;
    img.opaque = std::none_of(img.px.begin(), img.px.end(), [key](uint32_t c) { return (c & kRgb) == key; });
  }
  return img.opaque;
}

// n pixels of colour c onto d in the current mode.
void fillSpan(uint32_t* d, int n, uint32_t c, const DrawState& st) {
  if (st.blendMode == kBlendNone) {
    std::fill(d, d + n, c & kRgb);
    return;
  }
  if (n == 1) {
    switch (st.blendMode) {
      case kBlendAlpha: *d = blendPx<kBlendAlpha>(*d, c, st); return;
      case kBlendAdd: *d = blendPx<kBlendAdd>(*d, c, st); return;
      default: *d = blendPx<kBlendSub>(*d, c, st); return;
    }
  }
  // Add and subtract scale the one colour once, then add or take it at full strength.
  const bool scaled = st.blendMode != kBlendAlpha;
  if (scaled) c = uint32_t(st.mul[c >> 16 & 255]) << 16 | uint32_t(st.mul[c >> 8 & 255]) << 8 | uint32_t(st.mul[c & 255]);
  // A row of the fill colour, kept between calls: a filled rectangle asks for the same row again.
  static uint32_t row[kScreenW];
  static uint32_t rowColour = 0;
  static int rowLength = 0;
  if (rowColour != c || rowLength < n) {
    std::fill(row, row + n, c);
    rowColour = c;
    rowLength = n;
  }
  (scaled ? fullStrengthSpanFn(st.blendMode) : spanFn(st.blendMode, false))(d, row, n, st);
}

using FillFn = void (*)(uint32_t*, int, uint32_t, const DrawState&);
FillFn fillFor(int) { return fillSpan; }

// A large picture added or taken away at part strength (the darkness mask) is scaled once and
// kept, then added or taken at full strength: the same pixels for a third of the work, and a grey
// one is kept as one byte a pixel. The scalar path keeps the tables, the reference the vector
// paths are tested against.
constexpr size_t kScaledMinPixels = 64 * 64;
struct ScaledPicture {
  uint64_t stamp = 0;
  int param = -1;
  uint64_t used = 0;
  std::vector<uint32_t> px;  // empty when grey
  std::vector<uint8_t> grey;
};
ScaledPicture gScaled[4];
uint64_t gScaledUses = 0;

const ScaledPicture* scaledPicture(const Image& img, const DrawState& st) {
  if ((st.blendMode != kBlendAdd && st.blendMode != kBlendSub) || st.blendParam >= 255 ||
      blendPath() == kPathScalar || img.px.size() < kScaledMinPixels)
    return nullptr;
  ScaledPicture* slot = &gScaled[0];
  for (ScaledPicture& c : gScaled) {
    if (c.stamp == img.stamp && c.param == st.blendParam) {
      c.used = ++gScaledUses;
      return &c;
    }
    if (c.used < slot->used) slot = &c;
  }
  slot->stamp = img.stamp;
  slot->param = st.blendParam;
  slot->used = ++gScaledUses;
  const bool grey = std::all_of(img.px.begin(), img.px.end(), [](uint32_t c) {
    return (c & 255) == (c >> 8 & 255) && (c & 255) == (c >> 16 & 255);
  });
  slot->px.clear();
  slot->grey.clear();
  if (grey) {
    slot->grey.resize(img.px.size());
    for (size_t i = 0; i < img.px.size(); ++i) slot->grey[i] = st.mul[img.px[i] & 255];
  } else {
    slot->px.resize(img.px.size());
    for (size_t i = 0; i < img.px.size(); ++i) {
      const uint32_t c = img.px[i];
      slot->px[i] = uint32_t(st.mul[c >> 16 & 255]) << 16 | uint32_t(st.mul[c >> 8 & 255]) << 8 | st.mul[c & 255];
    }
  }
  slot->px.shrink_to_fit();
  slot->grey.shrink_to_fit();
  return slot;
}

// Copies a w x h block of img starting at (sx, sy) to (dx, dy); mirror reverses each row.
void blitBlock(int dx, int dy, const Image& img, int sx, int sy, int w, int h, bool mirror, int trans) {
  DrawState& st = gDraw;
  // Keep the source rectangle inside the picture, moving the destination with it.
  if (sx < 0) { if (!mirror) dx -= sx; w += sx; sx = 0; }
  if (sy < 0) { dy -= sy; h += sy; sy = 0; }
  if (sx + w > img.w) { int cut = sx + w - img.w; w -= cut; if (mirror) dx += cut; }
  if (sy + h > img.h) h = img.h - sy;
  if (w <= 0 || h <= 0) return;
  int x1 = std::max(dx, st.clipX1), x2 = std::min(dx + w, st.clipX2);
  int y1 = std::max(dy, st.clipY1), y2 = std::min(dy + h, st.clipY2);
  if (x1 >= x2 || y1 >= y2) return;
  SpanFn span = spanFn(st.blendMode, trans != 0);
  const uint32_t* px = img.px.data();
  const int n = x2 - x1;
  if (const ScaledPicture* scaled = trans == 0 && !mirror ? scaledPicture(img, st) : nullptr) {
    if (!scaled->grey.empty()) {
      const GreySpanFn grey = greySpanFn(st.blendMode);
      for (int y = y1; y < y2; ++y) {
        settle(y);
        grey(st.back + y * kScreenW + x1, scaled->grey.data() + size_t(sy + y - dy) * img.w + sx + (x1 - dx), n);
      }
      return;
    }
    px = scaled->px.data();
    span = fullStrengthSpanFn(st.blendMode);
  }
  const bool overwrites = st.blendMode == kBlendNone && (trans == 0 || opaque(img, st.key));
  if (overwrites) span = spanFn(kBlendNone, false);  // no pixel to leave out: a plain copy
  const MarkRange marks = markRange(x1, x2);
  const ReversedRowFn reverse = reversedRowFn();
  for (int y = y1; y < y2; ++y) {
    if (overwrites) cover(y, marks);
    else settle(y);
    const uint32_t* srow = px + size_t(sy + y - dy) * img.w;
    if (mirror) {
      reverse(gRow, srow + sx + (w - 1 - (x1 - dx)), n);
      span(st.back + y * kScreenW + x1, gRow, n, st);
    } else {
      span(st.back + y * kScreenW + x1, srow + sx + (x1 - dx), n, st);
    }
  }
}

template <bool K>
void stretchT(int x1, int y1, int dw, int dh, bool mx, bool my, const Image& img, const DrawState& st) {
  const int cx1 = std::max(x1, st.clipX1), cx2 = std::min(x1 + dw, st.clipX2);
  const int cy1 = std::max(y1, st.clipY1), cy2 = std::min(y1 + dh, st.clipY2);
  if (cx1 >= cx2 || cy1 >= cy2) return;
  // Column map: the source column under the centre of each destination column.
  uint32_t cols[kScreenW];
  for (int x = cx1; x < cx2; ++x) {
    int i = x - x1;
    int sx = int((int64_t(2 * i + 1) * img.w) / (int64_t(2) * dw));
    cols[x - cx1] = uint32_t(mx ? img.w - 1 - sx : sx);
  }
  const SpanFn span = spanFn(st.blendMode, K);
  const IndexedRowFn gather = indexedRowFn();
  const int n = cx2 - cx1;
  int gathered = -1;  // an enlarged picture repeats each source row: gather it once
  for (int y = cy1; y < cy2; ++y) {
    int j = y - y1;
    int sy = int((int64_t(2 * j + 1) * img.h) / (int64_t(2) * dh));
    if (my) sy = img.h - 1 - sy;
    if (sy != gathered) {
      gather(gRow, img.px.data() + size_t(sy) * img.w, cols, n);
      gathered = sy;
    }
    settle(y);
    span(gDraw.back + y * kScreenW + cx1, gRow, n, st);
  }
}

// A small picture turned by an angle and scale is kept turned, row by row (bullets keep their
// angle for life): the key names the pixels (their stamp), the angle, the scale and the mirror.
struct RotationKey {
  int w, h, mirror;
  int64_t fc, fs;
  uint64_t stamp;
  bool operator==(const RotationKey&) const = default;
};

struct RotationRow {
  int32_t first, count;  // first offset column inside the picture, and how many
  uint32_t start;        // where its pixels begin in pixels
};

struct RotationMap {
  int r = 0;             // rows and columns run over offsets -r..r from the centre
  int bx1 = 0, by1 = 0;  // offsets of the map's first column and row
  int rows = 0, cols = 0;
  int rowLo = 0, rowHi = 0;       // the rows holding pixels: [rowLo, rowHi)
  std::vector<RotationRow> row;
  std::vector<uint32_t> pixels;  // the turned pixels inside the picture, row by row
};

int64_t floorDiv(int64_t a, int64_t b) {  // b > 0
  const int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Narrows [lo, hi) to the steps i where 0 <= a + i * step < limit.
void keepInside(int64_t a, int64_t step, int64_t limit, int& lo, int& hi) {
  int64_t from = lo, to = hi;
  if (step > 0) {
    from = std::max(from, -floorDiv(a, step));
    to = std::min(to, floorDiv(limit - 1 - a, step) + 1);
  } else if (step < 0) {
    from = std::max(from, -floorDiv(limit - 1 - a, -step));
    to = std::min(to, floorDiv(a, -step) + 1);
  } else if (a < 0 || a >= limit) {
    to = from;
  }
  lo = int(std::min<int64_t>(from, hi));
  hi = int(std::max<int64_t>(std::min<int64_t>(to, hi), lo));
}

// The inverse mapping in 16.16 fixed point: source = centre + R(-angle) / scale * (dest - centre).
// For the row at offset oy and columns from offset ox, gives u and v at the first column; the
// source pixel is (u >> 16, v >> 16), and each column adds fc to u and takes fs from v.
void rowStart(const RotationKey& k, int ox, int oy, int64_t& u, int64_t& v) {
  // Offsets of the destination pixel centre, in halves: (2x + 1 - 2cx) / 2.
  const int64_t ry2 = 2 * int64_t(oy) + 1, rx2 = 2 * int64_t(ox) + 1;
  u = (int64_t(k.w) << 15) + ((rx2 * k.fc + ry2 * k.fs) >> 1);
  v = (int64_t(k.h) << 15) + ((ry2 * k.fc - rx2 * k.fs) >> 1);
}

// The columns of a row whose sample falls inside the picture: both coordinates move
// monotonically along a row, so they form one interval [lo, hi) of [0, n).
void insideColumns(const RotationKey& k, int64_t u, int64_t v, int n, int& lo, int& hi) {
  lo = 0;
  hi = n;
  keepInside(u, k.fc, int64_t(k.w) << 16, lo, hi);
  keepInside(v, -k.fs, int64_t(k.h) << 16, lo, hi);
  if (hi < lo) hi = lo;
}

// Samples rows by1..by2 and columns bx1..bx2 (offsets from the centre) of the picture px.
void buildRotation(RotationMap& m, const RotationKey& k, const uint32_t* px, int r, int bx1, int bx2, int by1, int by2) {
  m.r = r;
  m.bx1 = bx1;
  m.by1 = by1;
  m.cols = bx2 - bx1;
  m.rows = by2 - by1;
  m.row.assign(size_t(m.rows), RotationRow{0, 0, 0});
  m.rowLo = m.rows;
  m.rowHi = 0;
  m.pixels.clear();
  const int64_t w = k.w;
  for (int j = 0; j < m.rows; ++j) {
    int64_t u, v;
    rowStart(k, bx1, by1 + j, u, v);
    int lo, hi;
    insideColumns(k, u, v, m.cols, lo, hi);
    m.row[size_t(j)] = RotationRow{lo, hi - lo, uint32_t(m.pixels.size())};
    if (hi > lo) {
      m.rowLo = std::min(m.rowLo, j);
      m.rowHi = j + 1;
    }
    u += lo * k.fc;
    v -= lo * k.fs;
    for (int i = lo; i < hi; ++i, u += k.fc, v -= k.fs) {
      const int64_t su = u >> 16, sv = v >> 16;
      m.pixels.push_back(px[size_t(sv * w + (k.mirror ? w - 1 - su : su))]);
    }
  }
  m.pixels.shrink_to_fit();
}

struct RotationKeyHash {
  size_t operator()(const RotationKey& k) const {
    uint64_t x = uint64_t(k.fc) * 0x9E3779B97F4A7C15ull ^ uint64_t(k.fs) * 0xC2B2AE3D27D4EB4Full;
    x ^= (uint64_t(k.w) << 40) ^ (uint64_t(k.h) << 20) ^ uint64_t(k.mirror) ^ k.stamp * 0x165667B19E3779F9ull;
    return size_t(x ^ (x >> 29));
  }
};

constexpr int64_t kCachedMapMaxCells = 160 * 160;
constexpr size_t kCacheMaxBytes = size_t(12) << 20;
std::unordered_map<RotationKey, RotationMap, RotationKeyHash> gRotations;
size_t gRotationBytes = 0;

// The kept map of a key. Sprites of one picture at one angle come many to a frame (a bullet
// pattern): the last maps found are asked first, before the hash map.
const RotationMap* rotationMap(const RotationKey& key, const uint32_t* px, int r) {
  struct Recent {
    RotationKey key;
    const RotationMap* map;
  };
  static Recent recent[64];
  Recent& slot = recent[RotationKeyHash{}(key) & 63];
  if (slot.map && slot.key == key) return slot.map;
  auto it = gRotations.find(key);
  if (it == gRotations.end()) {
    if (gRotationBytes > kCacheMaxBytes) {
      gRotations.clear();
      gRotationBytes = 0;
      for (Recent& e : recent) e.map = nullptr;  // they pointed into the cleared maps
    }
    it = gRotations.emplace(key, RotationMap{}).first;
    buildRotation(it->second, key, px, r, -r, r + 1, -r, r + 1);
    gRotationBytes += it->second.pixels.size() * 4 + size_t(it->second.rows) * 12 + 64;
  }
  slot = Recent{key, &it->second};
  return slot.map;
}

template <bool K>
void rotateT(int cx, int cy, double scale, double angle, bool mirror, const Image& img, const DrawState& st) {
  const double radius = std::sqrt(double(img.w) * img.w + double(img.h) * img.h) * 0.5 * scale;
  const int r = int(std::ceil(radius)) + 1;
  const int x1 = std::max(cx - r, st.clipX1), x2 = std::min(cx + r + 1, st.clipX2);
  const int y1 = std::max(cy - r, st.clipY1), y2 = std::min(cy + r + 1, st.clipY2);
  if (x1 >= x2 || y1 >= y2) return;
  const double c = std::cos(angle) / scale, s = std::sin(angle) / scale;
  const RotationKey key{img.w, img.h, mirror ? 1 : 0, std::llround(c * 65536.0), std::llround(s * 65536.0), img.stamp};
  // Unturned at full size the mapping is a plain copy whose centre pixel sits at (w+1)/2, (h+1)/2.
  if (key.fc == 65536 && key.fs == 0) {
    blitBlock(cx - (img.w + 1) / 2, cy - (img.h + 1) / 2, img, 0, 0, img.w, img.h, mirror, K ? 1 : 0);
    return;
  }
  if (key.fs == 0 && key.fc > 0) {
    // Unturned but scaled: the column depends on x alone and the row on y alone.
    const int64_t hw = int64_t(img.w) << 15, hh = int64_t(img.h) << 15;
    uint32_t cols[kScreenW];
    int xa = x2, xb = x1;
    for (int x = x1; x < x2; ++x) {
      const int64_t su = (hw + (((2 * int64_t(x - cx) + 1) * key.fc) >> 1)) >> 16;
      if (su < 0 || su >= img.w) continue;
      xa = std::min(xa, x);
      xb = x + 1;
      cols[x - x1] = uint32_t(mirror ? img.w - 1 - su : su);
    }
    if (xa >= xb) return;
    const SpanFn span = spanFn(st.blendMode, K);
    const IndexedRowFn gather = indexedRowFn();
    int64_t gathered = -1;  // enlarged, each source row repeats: gather it once
    for (int y = y1; y < y2; ++y) {
      const int64_t sv = (hh + (((2 * int64_t(y - cy) + 1) * key.fc) >> 1)) >> 16;
      if (sv < 0 || sv >= img.h) continue;
      if (sv != gathered) {
        gather(gRow, img.px.data() + size_t(sv) * img.w, cols + (xa - x1), xb - xa);
        gathered = sv;
      }
      settle(y);
      span(gDraw.back + y * kScreenW + xa, gRow, xb - xa, st);
    }
    return;
  }
  const SpanFn span = spanFn(st.blendMode, K);
  const uint32_t* px = img.px.data();
  if (int64_t(2 * r + 1) * (2 * r + 1) > kCachedMapMaxCells) {
    // Too large to keep: sampled row by row inside the clip area.
    const TurnedRowFn turned = turnedRowFn(img.w, img.h, key.fc, key.fs);
    for (int y = y1; y < y2; ++y) {
      int64_t u, v;
      rowStart(key, x1 - cx, y - cy, u, v);
      int lo, hi;
      insideColumns(key, u, v, x2 - x1, lo, hi);
      if (hi <= lo) continue;
      turned(gRow, px, img.w, u + lo * key.fc, v - lo * key.fs, key.fc, key.fs, mirror, hi - lo);
      settle(y);
      span(gDraw.back + y * kScreenW + x1 + lo, gRow, hi - lo, st);
    }
    return;
  }
  const RotationMap* m = rotationMap(key, px, r);
  const int left = cx + m->bx1;  // the screen column of the map's first column
  for (int y = std::max(y1, cy + m->by1 + m->rowLo), yEnd = std::min(y2, cy + m->by1 + m->rowHi); y < yEnd; ++y) {
    const RotationRow& row = m->row[size_t(y - cy - m->by1)];
    const int xa = std::max(left + row.first, x1), xb = std::min(left + row.first + row.count, x2);
    if (xa >= xb) continue;
    settle(y);
    span(gDraw.back + y * kScreenW + xa, m->pixels.data() + row.start + (xa - left - row.first), xb - xa, st);
  }
}

// Horizontal run [x1, x2] on row y in the current colour and mode, clipped.
LUMI_INLINE void hspan(int x1, int x2, int y, uint32_t c, FillFn fill, const DrawState& st) {
  if (y < st.clipY1 || y >= st.clipY2) return;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, st.clipX1);
  x2 = std::min(x2, st.clipX2 - 1);
  if (x1 > x2) return;
  if (st.blendMode == kBlendNone) cover(y, markRange(x1, x2 + 1));
  else settle(y);
  fill(gDraw.back + y * kScreenW + x1, x2 - x1 + 1, c, st);
}

LUMI_INLINE void dot(int x, int y, uint32_t c, FillFn fill, const DrawState& st) {
  if (x < st.clipX1 || x >= st.clipX2 || y < st.clipY1 || y >= st.clipY2) return;
  settle(y);
  fill(gDraw.back + y * kScreenW + x, 1, c, st);
}

// Bresenham from (x0, y0) towards (x1, y1), the end point left out (it starts the next edge).
void lineOpen(int x0, int y0, int x1, int y1, uint32_t c, FillFn fill, const DrawState& st) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    dot(x0, y0, c, fill, st);
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

int isqrt(int64_t v) {
  if (v <= 0) return 0;
  int64_t r = int64_t(std::sqrt(double(v)));
  while (r * r > v) --r;
  while ((r + 1) * (r + 1) <= v) ++r;
  return int(r);
}

}  // namespace

void resetDraw() {
  DrawState& st = gDraw;
  std::memset(st.back, 0, sizeof st.back);
  gBlank.marked = 0;
  st.blendMode = kBlendNone;
  st.blendParam = 255;
  st.key = 0x00FF00;
  st.clipX1 = 0; st.clipY1 = 0; st.clipX2 = kScreenW; st.clipY2 = kScreenH;
  rebuildTables(st);
}

void blendCoverageRow(uint32_t* dst, const uint32_t* src, const uint8_t* cov, int count) {
  // Coverage scales the blend parameter: the pixel is drawn at opacity cov * param / 255.
  DrawState& st = gDraw;
  if (count > 0) settle(int((dst - st.back) / kScreenW));
  const int mode = st.blendMode;
  const int p = mode == kBlendNone ? 255 : st.blendParam;
  for (int i = 0; i < count; ++i) {
    const int a = cov ? cov[i] * p / 255 : p;
    if (a == 0) continue;
    const uint32_t s = src[i], d = dst[i];
    const int sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
    const int dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
    int r, g, b;
    if (mode == kBlendAdd) {
      r = std::min(255, dr + sr * a / 255); g = std::min(255, dg + sg * a / 255); b = std::min(255, db + sb * a / 255);
    } else if (mode == kBlendSub) {
      r = std::max(0, dr - sr * a / 255); g = std::max(0, dg - sg * a / 255); b = std::max(0, db - sb * a / 255);
    } else {
      r = dr + (sr - dr) * a / 255; g = dg + (sg - dg) * a / 255; b = db + (sb - db) * a / 255;
    }
    dst[i] = uint32_t(r << 16 | g << 8 | b);
  }
}

}  // namespace detail

using namespace detail;

uint32_t* backBuffer() {
  settleAll();
  return gDraw.back;
}

bool imageOpaque(ImageHandle h) {
  const Image* img = image(h);
  return img && opaque(*img, gDraw.key);
}


void setTransparentColour(int r, int g, int b) { gDraw.key = colour(r, g, b); }

// The whole back buffer, whatever the clip area: a frame never starts with leftovers.
void clearScreen() {
  gBlank.marked = kScreenH * kScreenW / 64;
  std::fill(std::begin(gBlank.words), std::end(gBlank.words), uint8_t(kScreenW / 64));
  std::fill(&gBlank.bits[0][0], &gBlank.bits[0][0] + kScreenH * kScreenW / 64, ~uint64_t(0));
}

void setBlendMode(int mode, int param) {
  DrawState& st = gDraw;
  st.blendMode = (mode >= kBlendNone && mode <= kBlendSub) ? mode : kBlendNone;
  st.blendParam = std::clamp(param, 0, 255);
  rebuildTables(st);
}

void setClipArea(int x1, int y1, int x2, int y2) {
  DrawState& st = gDraw;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  st.clipX1 = std::clamp(x1, 0, kScreenW);
  st.clipX2 = std::clamp(x2, 0, kScreenW);
  st.clipY1 = std::clamp(y1, 0, kScreenH);
  st.clipY2 = std::clamp(y2, 0, kScreenH);
}

uint32_t colour(int r, int g, int b) {
  return uint32_t(std::clamp(r, 0, 255) << 16 | std::clamp(g, 0, 255) << 8 | std::clamp(b, 0, 255));
}

void drawImage(int x, int y, ImageHandle h, int trans) {
  if (const Image* img = image(h)) blitBlock(x, y, *img, 0, 0, img->w, img->h, false, trans);
}

void drawImageMirrored(int x, int y, ImageHandle h, int trans) {
  if (const Image* img = image(h)) blitBlock(x, y, *img, 0, 0, img->w, img->h, true, trans);
}

void drawImagePart(int dx, int dy, int sx, int sy, int w, int h, ImageHandle hnd, int trans) {
  if (const Image* img = image(hnd)) blitBlock(dx, dy, *img, sx, sy, w, h, false, trans);
}

void drawImageStretched(int x1, int y1, int x2, int y2, ImageHandle h, int trans) {
  const Image* img = image(h);
  if (!img || img->w <= 0 || img->h <= 0 || x1 == x2 || y1 == y2) return;
  // A reversed rectangle draws the picture flipped along that axis.
  const bool mx = x2 < x1, my = y2 < y1;
  if (mx) std::swap(x1, x2);
  if (my) std::swap(y1, y2);
  if (int64_t(x2) - x1 > 1 << 20 || int64_t(y2) - y1 > 1 << 20) return;
  const DrawState& st = gDraw;
  if (trans) stretchT<true>(x1, y1, x2 - x1, y2 - y1, mx, my, *img, st);
  else stretchT<false>(x1, y1, x2 - x1, y2 - y1, mx, my, *img, st);
}

void drawImageRotated(int cx, int cy, double scale, double angle, ImageHandle h, int trans, int mirror) {
  const Image* img = image(h);
  if (!img || img->w <= 0 || img->h <= 0) return;
  if (!(scale > 1.0 / 4096) || !(scale < 4096) || !std::isfinite(angle)) return;
  const DrawState& st = gDraw;
  if (trans) rotateT<true>(cx, cy, scale, angle, mirror != 0, *img, st);
  else rotateT<false>(cx, cy, scale, angle, mirror != 0, *img, st);
}

void paintPixel(int x, int y, uint32_t c) { dot(x, y, c, fillFor(gDraw.blendMode), gDraw); }

void paintRect(int x1, int y1, int x2, int y2, uint32_t c, int fill) {
  const DrawState& st = gDraw;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  FillFn f = fillFor(st.blendMode);
  if (fill) {
    const int ya = std::max(y1, st.clipY1), yb = std::min(y2, st.clipY2);
    for (int y = ya; y < yb; ++y) hspan(x1, x2 - 1, y, c, f, st);
    return;
  }
  hspan(x1, x2 - 1, y1, c, f, st);
  if (y2 - 1 > y1) hspan(x1, x2 - 1, y2 - 1, c, f, st);
  const int ya = std::max(y1 + 1, st.clipY1), yb = std::min(y2 - 1, st.clipY2);
  for (int y = ya; y < yb; ++y) {
    dot(x1, y, c, f, st);
    if (x2 - 1 > x1) dot(x2 - 1, y, c, f, st);
  }
}

void paintCircle(int cx, int cy, int r, uint32_t c, int fill) {
  const DrawState& st = gDraw;
  if (r < 0) return;
  FillFn f = fillFor(st.blendMode);
  const int ya = std::max(cy - r, st.clipY1), yb = std::min(cy + r + 1, st.clipY2);
  const int64_t rr = int64_t(r) * r, ri = int64_t(r - 1) * (r - 1);
  for (int y = ya; y < yb; ++y) {
    const int64_t dy = y - cy;
    const int outer = isqrt(rr - dy * dy);
    if (fill) {
      hspan(cx - outer, cx + outer, y, c, f, st);
      continue;
    }
    // The ring: pixels inside radius r but outside radius r - 1, each touched once.
    const int inner = (r >= 1 && dy * dy <= ri) ? isqrt(ri - dy * dy) : -1;
    if (inner < 0) {
      hspan(cx - outer, cx + outer, y, c, f, st);
    } else if (outer > inner) {
      hspan(cx - outer, cx - inner - 1, y, c, f, st);
      hspan(cx + inner + 1, cx + outer, y, c, f, st);
    }
  }
}

void paintTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t c, int fill) {
  const DrawState& st = gDraw;
  FillFn f = fillFor(st.blendMode);
  if (!fill) {
    lineOpen(x1, y1, x2, y2, c, f, st);
    lineOpen(x2, y2, x3, y3, c, f, st);
    lineOpen(x3, y3, x1, y1, c, f, st);
    return;
  }
  // Pixels whose centres lie inside: per row, the span between the edge crossings at y + 0.5.
  const int px[3] = {x1, x2, x3}, py[3] = {y1, y2, y3};
  const int ya = std::max(std::min({y1, y2, y3}), st.clipY1);
  const int yb = std::min(std::max({y1, y2, y3}), st.clipY2);
  for (int y = ya; y < yb; ++y) {
    const double yc = y + 0.5;
    double lo = 1e18, hi = -1e18;
    for (int e = 0; e < 3; ++e) {
      const int ax = px[e], ay = py[e], bx = px[(e + 1) % 3], by = py[(e + 1) % 3];
      if (ay == by) continue;
      if (yc < std::min(ay, by) || yc >= std::max(ay, by)) continue;
      const double x = ax + (yc - ay) * double(bx - ax) / double(by - ay);
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    if (lo > hi) continue;
    const int xa = int(std::ceil(lo - 0.5)), xb = int(std::ceil(hi - 0.5)) - 1;
    if (xa <= xb) hspan(xa, xb, y, c, f, st);
  }
}

}  // namespace plat
