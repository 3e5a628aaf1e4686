// Text: CP932 <-> UTF-8 through iconv, glyphs through SDL2_ttf, a 1-pixel edge, and a bounded
// cache of rendered strings so that menus redrawn every frame cost only a blend.
#include <SDL.h>
#include <SDL_ttf.h>
#include <iconv.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_map>
#include "platform/internal.h"

namespace plat {
namespace detail {

namespace {

// Slots are reused in turn, not by last use, so cycling through more than 256 distinct strings
// misses every time.
constexpr const char* kFontPath = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
constexpr int kCacheSlots = 256;

// One rendered string, keyed by its CP932 bytes, size, edge flag and both colours. px and cover
// hold w*h pixels row by row, and used is false for an empty or failed slot.
struct CachedText {
  uint64_t hash = 0;
  std::string bytes;
  int size = 0, edged = 0;
  uint32_t colour = 0, edge = 0;
  int w = 0, h = 0;
  std::vector<uint32_t> px;     // colour of each pixel
  std::vector<uint8_t> cover;   // opacity of each pixel
  bool used = false;
};

struct TextState {
  iconv_t toUtf8 = iconv_t(-1), toCp932 = iconv_t(-1);
  bool ttfUp = false;
  TTF_Font* font = nullptr;
  int size = 18;
  // The size the open font was made at. currentFont reopens the font when this differs from size,
  // so setTextSize takes effect on the next lookup or measurement.
  int openSize = 0;
  int edged = 0;
  std::vector<CachedText> cache;
  // Maps a hash to its slot. When two strings share a hash, the later one takes the entry, and
  // lookup's full comparison turns the earlier one into a miss.
  std::unordered_map<uint64_t, int> index;
  int nextSlot = 0;
};
TextState gText;

// Opens each direction's handle on first use and keeps it until endText. A failed open stays -1
// and is tried again on the next call.
iconv_t converter(bool toUtf8) {
  iconv_t& cd = toUtf8 ? gText.toUtf8 : gText.toCp932;
  if (cd == iconv_t(-1)) cd = toUtf8 ? iconv_open("UTF-8", "CP932") : iconv_open("CP932", "UTF-8");
  return cd;
}

// Length of the UTF-8 sequence a lead byte starts (1 for a stray byte).
size_t utf8Length(unsigned char c) {
  // Lead bytes 0xF0-0xF7 start four bytes, 0xE0-0xEF three and 0xC2-0xDF two. Continuation bytes,
  // 0xC0, 0xC1 and 0xF8 upward all count as 1.
  if (c >= 0xF0 && c < 0xF8) return 4;
  if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
  if (c >= 0xC2) return 2;
  return 1;
}

// Converts, replacing each bad byte (or unconvertible character) with '?'.
std::string convert(const std::string& s, bool toUtf8) {
  iconv_t cd = converter(toUtf8);
  // Without a converter the bytes come back unchanged.
  if (cd == iconv_t(-1)) return s;
  // Three output bytes per input byte cover the common case, such as a two-byte CP932 character
  // becoming three UTF-8 bytes; E2BIG below doubles the buffer otherwise.
  std::string out(s.size() * 3 + 8, '\0');
  char* in = const_cast<char*>(s.data());
  size_t inLeft = s.size();
  char* o = out.data();
  size_t oLeft = out.size();
  // Clears any shift state an earlier call left on this shared handle.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  while (inLeft > 0) {
    // A return other than -1 means all input was consumed.
    if (iconv(cd, &in, &inLeft, &o, &oLeft) != size_t(-1)) break;
    if (errno == E2BIG) {
      // The written length is kept as an offset because resize may move the buffer, which would
      // leave o pointing at freed memory.
      const size_t done = size_t(o - out.data());
      out.resize(out.size() * 2);
      o = out.data() + done;
      oLeft = out.size() - done;
      continue;
    }
    // EILSEQ or EINVAL (a sequence cut short at the end): show a mark and go on.
    const size_t skip = toUtf8 ? 1 : std::min(inLeft, utf8Length(static_cast<unsigned char>(*in)));
    in += skip;
    // A bad CP932 byte is skipped alone, while a bad UTF-8 sequence is skipped whole, capped at
    // the bytes left, so each broken character gives one '?'.
    inLeft -= skip;
    // The mark needs one byte of room, which the input that failed may not have left.
    if (oLeft == 0) {
      const size_t done = size_t(o - out.data());
      out.resize(out.size() * 2);
      o = out.data() + done;
      oLeft = out.size() - done;
    }
    *o++ = '?';
    --oLeft;
    // Clears the state the failed sequence left before converting the rest.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(size_t(o - out.data()));
  return out;
}

// Returns null before initText or when the font file cannot be opened. A size change closes and
// reopens the font, so callers must not keep an earlier pointer.
TTF_Font* currentFont() {
  if (!gText.ttfUp) return nullptr;
  if (gText.font && gText.openSize == gText.size) return gText.font;
  if (gText.font) TTF_CloseFont(gText.font);
  gText.font = TTF_OpenFont(kFontPath, gText.size);
  gText.openSize = gText.size;
  if (gText.font) {
    TTF_SetFontHinting(gText.font, TTF_HINTING_NORMAL);
    TTF_SetFontKerning(gText.font, 0);
  }
  return gText.font;
}

// Each byte is xored in, then multiplied. Size with edge flag, and text colour with edge colour,
// are each folded in as one 64-bit word, so a change in any field changes the key.
uint64_t textHash(const char* s, size_t n, int size, int edged, uint32_t c, uint32_t e) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (size_t i = 0; i < n; ++i) mix(static_cast<unsigned char>(s[i]));
  mix(uint64_t(size) << 32 | uint64_t(edged));
  mix(uint64_t(c) << 32 | e);
  return h;
}

// Renders a string into a cache slot: glyph coverage from SDL2_ttf, then the edge as the 3x3
// spread of that coverage under the glyphs.
bool renderInto(CachedText& e, TTF_Font* font) {
  const std::string utf8 = convert(e.bytes, true);
  // Rendered in white: only the alpha is kept as coverage, and the wanted colour is applied
  // afterwards through px.
  SDL_Surface* raw = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!raw) return false;
  // After conversion each pixel is one 32-bit word with alpha in its top byte, which the >> 24
  // below reads.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return false;
  // One pixel of padding on each side gives the edge room outside the glyphs.
  const int pad = e.edged ? 1 : 0;
  e.w = s->w + 2 * pad;
  e.h = s->h + 2 * pad;
  std::vector<uint8_t> glyph(size_t(e.w) * e.h, 0);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) glyph[size_t(y + pad) * e.w + x + pad] = uint8_t(row[x] >> 24);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  // Unedged text is the text colour everywhere, with coverage as its opacity.
  e.px.assign(glyph.size(), e.colour & 0xFFFFFF);
  e.cover = glyph;
  if (!e.edged) return true;
  const int tr = (e.colour >> 16) & 255, tg = (e.colour >> 8) & 255, tb = e.colour & 255;
  const int er = (e.edge >> 16) & 255, eg = (e.edge >> 8) & 255, eb = e.edge & 255;
  for (int y = 0; y < e.h; ++y)
    for (int x = 0; x < e.w; ++x) {
      int spread = 0;
      // spread is the strongest coverage in the 3x3 neighbourhood, cut off at the borders.
      for (int yy = std::max(0, y - 1); yy <= std::min(e.h - 1, y + 1); ++yy)
        for (int xx = std::max(0, x - 1); xx <= std::min(e.w - 1, x + 1); ++xx)
          spread = std::max<int>(spread, glyph[size_t(yy) * e.w + xx]);
      const int g = glyph[size_t(y) * e.w + x];
      // Glyph over edge: opacity g + spread (1 - g); colour weighted by each layer's share.
      const int o = g + spread * (255 - g) / 255;
      const size_t i = size_t(y) * e.w + x;
      e.cover[i] = uint8_t(o);
      // Fully clear pixels keep the text colour, which is never seen at zero opacity, and skipping
      // them avoids dividing by zero.
      if (o == 0) continue;
      // For example, g = 128 and spread = 255 give o = 128 + 127 = 255 and we = 127, so each
      // channel becomes (text*128 + edge*127) / 255.
      const int we = spread * (255 - g) / 255;
      e.px[i] = uint32_t((tr * g + er * we) / o) << 16 | uint32_t((tg * g + eg * we) / o) << 8 |
                uint32_t((tb * g + eb * we) / o);
    }
  return true;
}

// Returns null for an empty string, without a font, or when rendering fails. An entry it returns
// stays valid until its slot is reused or endText clears the cache.
const CachedText* lookup(const char* s, uint32_t c, uint32_t edge) {
  const size_t n = std::strlen(s);
  if (n == 0) return nullptr;
  const int edged = gText.edged;
  // Unedged text ignores the edge colour, so calls that differ only there share one entry.
  if (!edged) edge = 0;
  const uint64_t h = textHash(s, n, gText.size, edged, c, edge);
  auto it = gText.index.find(h);
  if (it != gText.index.end()) {
    const CachedText& e = gText.cache[it->second];
    // The hash alone may collide, so an entry counts as a hit only when every field and byte
    // match.
    if (e.size == gText.size && e.edged == edged && e.colour == c && e.edge == edge && e.bytes.size() == n &&
        std::memcmp(e.bytes.data(), s, n) == 0)
      return &e;
  }
  TTF_Font* font = currentFont();
  if (!font) return nullptr;
  // The cache grows to full size once and is never resized afterwards, so entry pointers do not
  // move.
  if (gText.cache.size() < size_t(kCacheSlots)) gText.cache.resize(kCacheSlots);
  const int slot = gText.nextSlot;
  // The slot counter advances even when rendering below fails.
  gText.nextSlot = (gText.nextSlot + 1) % kCacheSlots;
  CachedText& e = gText.cache[slot];
  if (e.used) {
    auto old = gText.index.find(e.hash);
    // Drops the old hash only if it still points here, since a colliding string may have taken the
    // entry over.
    if (old != gText.index.end() && old->second == slot) gText.index.erase(old);
  }
  e = CachedText{};
  e.hash = h;
  e.bytes.assign(s, n);
  e.size = gText.size;
  e.edged = edged;
  e.colour = c;
  e.edge = edge;
  if (!renderInto(e, font)) {
    // A failed render leaves an empty, unused slot with no index entry.
    e = CachedText{};
    return nullptr;
  }
  e.used = true;
  gText.index[h] = slot;
  return &e;
}

}  // namespace

// TTF_Init runs only while ttfUp is false. Every call resets the size to 18 and turns edges off,
// and it fails when the font cannot be opened.
int initText() {
  if (!gText.ttfUp) {
    if (TTF_Init() != 0) return -1;
    gText.ttfUp = true;
  }
  gText.size = 18;
  gText.edged = 0;
  return currentFont() ? 0 : -1;
}

void endText() {
  gText.cache.clear();
  gText.index.clear();
  gText.nextSlot = 0;
  if (gText.font) TTF_CloseFont(gText.font);
  gText.font = nullptr;
  gText.openSize = 0;
  if (gText.ttfUp) TTF_Quit();
  gText.ttfUp = false;
  // Both handles are reset to -1 afterwards, so convert and initText reopen everything on demand.
  if (gText.toUtf8 != iconv_t(-1)) iconv_close(gText.toUtf8);
  if (gText.toCp932 != iconv_t(-1)) iconv_close(gText.toCp932);
  gText.toUtf8 = gText.toCp932 = iconv_t(-1);
}

}  // namespace detail

using namespace detail;

std::string cp932ToUtf8(const std::string& s) { return convert(s, true); }
std::string utf8ToCp932(const std::string& s) { return convert(s, false); }

void setFontType(int edged) { gText.edged = edged ? 1 : 0; }


void setTextSize(int size) {
  // Sizes outside 4 to 200 are ignored, and the previous size is kept.
  if (size >= 4 && size <= 200) gText.size = size;
}

void drawText(int x, int y, const char* cp932, uint32_t c, uint32_t edgeColour) {
  if (!cp932) return;
  // Colours are masked to 24 bits so that the top byte never splits one look into two cache
  // entries.
  const CachedText* e = lookup(cp932, c & 0xFFFFFF, edgeColour & 0xFFFFFF);
  if (!e) return;
  const DrawState& st = draw();
  // The edge box starts at (x, y): the glyphs sit one pixel in when edged.
  const int x1 = std::max(x, st.clipX1), x2 = std::min(x + e->w, st.clipX2);
  const int y1 = std::max(y, st.clipY1), y2 = std::min(y + e->h, st.clipY2);
  // Nothing is visible across; an empty vertical range simply skips the loop.
  if (x1 >= x2) return;
  for (int yy = y1; yy < y2; ++yy) {
    // Offset into the cached pixels of the first visible column on this row.
    const size_t off = size_t(yy - y) * e->w + (x1 - x);
    blendCoverageRow(draw().back + yy * kScreenW + x1, e->px.data() + off, e->cover.data() + off, x2 - x1);
  }
}

int textWidth(const char* cp932, int bytes) {
  if (!cp932) return 0;
  // A negative count means up to the NUL; otherwise the count still stops early at a NUL.
  const size_t n = bytes < 0 ? std::strlen(cp932) : strnlen(cp932, size_t(bytes));
  if (n == 0) return 0;
  TTF_Font* font = currentFont();
  if (!font) return 0;
  const std::string utf8 = convert(std::string(cp932, n), true);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
  // This is the glyph width at the current size. Edged drawing covers 2 pixels more because of its
  // padding.
  return w;
}

}  // namespace plat
